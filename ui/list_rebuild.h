#pragma once
// The main window's rebuilds of the list: a change asks for one, the long work runs on the
// rebuild worker's thread, the panel tells how far it got, and the finished list is shown.
// The user keeps the window meanwhile: a change of folder, of drive or of the size box
// calls off the running rebuild and starts the one it asks for, so that the window ends
// with what the same acts would give had each list been shown in between. Only the list's
// own controls (the panel, Copy, Save) wait for a list to act on.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listing/folder_scan.h"
#include "ui/controls/control.h"
#include "ui/rebuild_worker.h"
#include "ui/text_view/list_panel.h"

namespace quorvel {

class ListRebuild {
public:
    // Messages and the timer of the window, which hands them to HandleMessage.
    static constexpr UINT kStartMessage = WM_APP + 10;  // the change that asked is over
    static constexpr UINT kReadyMessage = WM_APP + 11;  // the worker has something to take
    static constexpr UINT_PTR kProgressTimer = 1;

    struct Parts {
        HWND window;
        FolderScan& scan;
        ListPanel& panel;
        Label& count;
        CheckBox& sizeBox;
        std::vector<HWND> listControls;  // wait for a list: the panel, Copy, Save
    };
    // The worker may already run the first list, started before the window was made.
    ListRebuild(RebuildWorker& worker, Parts parts);
    ~ListRebuild();
    ListRebuild(const ListRebuild&) = delete;
    ListRebuild& operator=(const ListRebuild&) = delete;

    // The list of the folder the folder view holds, with the sizes while the box is ticked,
    // made once the change that asks for it is over. Requests made meanwhile are one.
    void Request();
    // Calls off the running rebuild, for good: the window closes.
    void Stop() { worker_.Stop(); }
    // The list text of the list shown: every line ended by CR LF. Shared, so that a save
    // under way keeps it whatever the window shows meanwhile.
    const std::shared_ptr<const std::string>& ListText() const { return listText_; }
    bool Running() const { return wanted_ || worker_.Running(); }
    // The folder of the list shown, and its lines; none while no list is shown.
    const std::wstring& ListedFolder() const { return listedFolder_; }
    std::size_t ListedLines() const { return listedLines_; }

    // Input meant for the list's controls while there is no list to act on.
    bool RefusesInput(const MSG& message) const;
    // The window's messages that are the rebuild's: true when handled.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    void StartWanted();
    void TakeReady();
    void ShowProgress();
    void LetTheShownListGo();
    void End();
    void ShowPointer() const;

    RebuildWorker& worker_;
    Parts parts_;
    bool wanted_ = false;    // asked for, not started yet
    bool started_ = false;   // the window started a rebuild, or took on the one that ran
    bool timing_ = false;    // the progress timer runs
    bool progressShown_ = false;
    bool hourglass_ = false;
    // The list shown, or held until the progress line takes its place.
    std::shared_ptr<const std::string> listText_ = std::make_shared<const std::string>();
    std::wstring countCaption_;
    std::wstring listedFolder_;
    std::size_t listedLines_ = 0;
    // Where the reader was in the list of the folder that the running rebuild makes again.
    std::optional<ListPanel::Place> keptPlace_;
    std::wstring keptFolder_;
};

}  // namespace quorvel
