#include "ui/error_display.h"

#include "platform/message_box.h"
#include "ui/controls/modal_scope.h"
#include "ui/error_text.h"

namespace quorvel {

bool ErrorDisplay::Guard(const std::function<void()>& action) const noexcept {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        try {
            Show(error);
        } catch (...) {
            // No box could be shown either (no memory left for one): the action still ends.
        }
        return false;
    }
}

void ErrorDisplay::Show(const std::exception& error) const {
    const std::wstring text = ErrorBoxText(MessageOf(error));
    const ModalScope modal;
    ShowMessageBox(owner_(), text, caption_, MB_OK | MB_ICONERROR);
}

}  // namespace quorvel
