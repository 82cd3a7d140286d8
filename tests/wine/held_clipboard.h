#pragma once
// Another program that holds the clipboard open for as long as this object lives.

#include <windows.h>

namespace quorvel::testing {

class HeldClipboard {
public:
    HeldClipboard();
    ~HeldClipboard();
    HeldClipboard(const HeldClipboard&) = delete;
    HeldClipboard& operator=(const HeldClipboard&) = delete;

private:
    HANDLE held_;
    HANDLE release_;
    PROCESS_INFORMATION holder_{};
};

}  // namespace quorvel::testing
