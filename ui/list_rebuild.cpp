#include "ui/list_rebuild.h"

#include <utility>

#include "platform/text_codec.h"
#include "ui/held_input.h"
#include "ui/progress_text.h"

namespace quorvel {
namespace {
// How often the panel tells how far a rebuild got; a rebuild quicker than that shows none,
// and the list it replaces stays in view until then.
constexpr UINT kProgressInterval = 250;  // milliseconds
// About 100,000 files.
constexpr std::size_t kLargeList = 4 << 20;  // bytes
}  // namespace

ListRebuild::ListRebuild(RebuildWorker& worker, Parts parts) : worker_(worker), parts_(std::move(parts)) {
    const HWND window = parts_.window;
    worker_.SetReady([window] { PostMessageW(window, kReadyMessage, 0, 0); });
}

ListRebuild::~ListRebuild() {
    worker_.Stop();
    worker_.SetReady(nullptr);
}

void ListRebuild::Request() {
    if (!wanted_) PostMessageW(parts_.window, kStartMessage, 0, 0);
    wanted_ = true;
}

// Requests made while a change goes on are one rebuild, which reads what the change left.
void ListRebuild::StartWanted() {
    if (!wanted_) return;
    wanted_ = false;
    ListJob job;
    try {
        // A folder that cannot be read fails here, and leaves the list as it was, or as
        // the running rebuild makes it.
        job = parts_.scan.PrepareList(parts_.sizeBox.Checked());
    } catch (...) {
        if (!started_) worker_.Stop();  // the first list, started ahead, was of another folder
        if (!worker_.Running()) End();
        throw;
    }
    started_ = true;
    if (!worker_.Running()) {
        keptFolder_ = listedFolder_;
        keptPlace_ = job.folderPath == listedFolder_ ? std::optional(parts_.panel.CurrentPlace()) : std::nullopt;
    } else if (job.folderPath != keptFolder_) {
        keptPlace_.reset();  // another folder came between: the list starts at its top
    }
    if (!worker_.Runs(job)) worker_.Start(std::move(job));
    if (!timing_) SetTimer(parts_.window, kProgressTimer, kProgressInterval, nullptr);
    timing_ = true;
    // A large list gives way to the progress line at once: kept in view, it would share
    // memory with the new one, which a list made from names already read has in well under
    // a quarter second.
    if (listText_->size() >= kLargeList) ShowProgress();
}

void ListRebuild::TakeReady() {
    if (std::optional<Subfolders> subfolders = worker_.TakeSubfolders()) parts_.scan.TakeSubfolders(*subfolders);
    std::optional<RebuiltList> rebuilt;
    try {
        rebuilt = worker_.TakeResult();
    } catch (...) {
        End();
        throw;
    }
    // A newer request takes its place, or it was called off.
    if (!rebuilt || wanted_) return;
    const std::wstring folder = rebuilt->list.folderPath;
    listedLines_ = rebuilt->lines.Count();
    ListDocument document = parts_.scan.TakeList(std::move(rebuilt->list));
    // The list it replaces goes once the panel has let go of it.
    const std::shared_ptr<const std::string> replaced =
        std::exchange(listText_, std::make_shared<const std::string>(std::move(document.text)));
    parts_.panel.SetListText(*listText_, std::move(rebuilt->lines), std::exchange(keptPlace_, std::nullopt));
    listedFolder_ = folder;
    countCaption_ = FromCp1251(document.countCaption);
    End();
    // The list is drawn with the count, not after it: a frame with the new count and the
    // old progress line was seen.
    UpdateWindow(parts_.panel.Handle());
}

// While a rebuild lasts, the panel tells how far it got, in place of the list, and the
// count waits for the new list.
void ListRebuild::ShowProgress() {
    if (!worker_.Running()) return;
    const RebuildProgress progress = worker_.Progress();
    parts_.panel.SetProgressLine(ProgressLine(progress));
    if (!progressShown_) LetTheShownListGo();
    progressShown_ = true;
    if (progress.hourglass != hourglass_) {
        hourglass_ = progress.hourglass;
        ShowPointer();
    }
}

// The panel lets go of the list before the list goes, and the list goes before the new one
// is made, so that the two lists of a large folder never share memory.
void ListRebuild::LetTheShownListGo() {
    parts_.panel.SetListText({}, TextLines{});
    listText_ = std::make_shared<const std::string>();
    listedFolder_.clear();
    listedLines_ = 0;
    countCaption_.clear();
    parts_.count.SetText(L"");
}

void ListRebuild::End() {
    KillTimer(parts_.window, kProgressTimer);
    timing_ = false;
    if (progressShown_) parts_.panel.SetProgressLine({});
    progressShown_ = false;
    parts_.count.SetText(countCaption_);
    if (hourglass_) {
        hourglass_ = false;
        ShowPointer();
    }
}

// The pointer shows the window's state at once, not at the next move of the mouse.
void ListRebuild::ShowPointer() const {
    POINT at;
    GetCursorPos(&at);
    const HWND window = parts_.window;
    const HWND under = WindowFromPoint(at);
    if (!under || (under != window && !IsChild(window, under))) return;
    const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

// Until a list is shown, the list's controls take no input: there is nothing for them to
// act on.
bool ListRebuild::RefusesInput(const MSG& message) const {
    return Running() && IsInputFor(message, parts_.listControls);
}

bool ListRebuild::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
        case kStartMessage: StartWanted(); return true;
        case kReadyMessage: TakeReady(); return true;
        case WM_TIMER:
            if (wParam != kProgressTimer) return false;
            ShowProgress();
            return true;
        case WM_SETCURSOR:
            if (!hourglass_ || LOWORD(lParam) != HTCLIENT) return false;
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            result = TRUE;
            return true;
    }
    return false;
}

}  // namespace quorvel
