#pragma once
// The controls' identifiers, by which tests and tools find them in the windows. None is 1
// or 2: the dialog keys turn Enter and Esc into commands with those ids (IDOK, IDCANCEL),
// which must never reach a control.

namespace quorvel {

enum ControlId : int {
    kIdDriveList = 101,
    kIdFolderView = 102,
    kIdListPanel = 103,
    kIdSizeBox = 104,
    kIdCountLabel = 105,
    kIdDriveLabel = 106,
    kIdFolderLabel = 107,
    kIdFilesLabel = 108,
    kIdCopyButton = 111,
    kIdSaveButton = 112,
    kIdHelpButton = 113,
    kIdExitButton = 114,

    kIdUsageText = 201,
    kIdInfoPanel = 202,
    kIdProductNameLabel = 203,
    kIdTownDateLabel = 204,
    kIdSiteLink = 205,
    kIdMailLink = 206,
};

}  // namespace quorvel
