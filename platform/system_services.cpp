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

}  // namespace

Services& SystemServices() {
    static WindowsFileSystem files;
    static WindowsLocaleText text;
    static WindowsMousePointer pointer;
    static Services services{files, text, pointer};
    return services;
}

}  // namespace quorvel
