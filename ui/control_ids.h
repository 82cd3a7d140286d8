#pragma once
// The controls' identifiers, by which tests and tools find them in the windows. None is 1
// or 2: the dialog keys turn Enter and Esc into commands with those ids (IDOK, IDCANCEL),
// which must never reach a control.

namespace quorvel {

enum ControlId : int {
    kIdDCBox = 101,
    kIdDLBox = 102,
    kIdREditFList = 103,
    kIdCBoxFSize = 104,
    kIdLabCount = 105,
    kIdLabDrive = 106,
    kIdLabDir = 107,
    kIdLabFile = 108,
    kIdSButCopy = 111,
    kIdSButSave = 112,
    kIdSButHelp = 113,
    kIdSButClose = 114,

    kIdMemo1 = 201,
    kIdPanInfo = 202,
    kIdLabPName = 203,
    kIdLabTownDate = 204,
    kIdLabSite = 205,
    kIdLabPost = 206,
};

}  // namespace quorvel
