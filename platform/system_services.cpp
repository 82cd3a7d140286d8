#include "platform/system_services.h"

#include <windows.h>

#include "platform/windows_file_system.h"
#include "platform/windows_locale_text.h"

namespace quorvel {
namespace {

class WindowsMousePointer : public MousePointer {
public:
    Shape Current() const override { return reinterpret_cast<Shape>(GetCursor()); }
    void Set(Shape shape) override { SetCursor(reinterpret_cast<HCURSOR>(shape)); }
    void ShowHourglass() override { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
};

// The system takes a window whose thread has not looked at its messages for five seconds
// for hung. A look that removes nothing is enough, and runs none of the user's input.
class MessageQueueHeartbeat : public Heartbeat {
public:
    void Beat() override {
        const DWORD now = GetTickCount();
        if (now - last_ < kInterval) return;
        last_ = now;
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }

private:
    static constexpr DWORD kInterval = 200;  // milliseconds
    DWORD last_ = GetTickCount();
};

// Without a window there is no pointer to change and no window to keep answering; leaving
// them alone also spares such a run loading the libraries of the windows.
class NoPointer : public MousePointer {
public:
    Shape Current() const override { return 0; }
    void Set(Shape) override {}
    void ShowHourglass() override {}
};

class NoHeartbeat : public Heartbeat {
public:
    void Beat() override {}
};

WindowsLocaleText text;

}  // namespace

Services& SystemServices() {
    static WindowsMousePointer pointer;
    static MessageQueueHeartbeat heartbeat;
    static WindowsFileSystem files(&heartbeat);
    static Services services{files, text, pointer, heartbeat};
    return services;
}

Services& WindowlessServices() {
    static NoPointer pointer;
    static NoHeartbeat heartbeat;
    static WindowsFileSystem files;
    static Services services{files, text, pointer, heartbeat};
    return services;
}

}  // namespace quorvel
