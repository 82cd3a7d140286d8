#include "platform/system_services.h"

#include "platform/windows_file_system.h"
#include "platform/windows_locale_text.h"

namespace quorvel {
namespace {

// Leaving the pointer alone also spares a run without windows loading their libraries.
class NoPointer : public MousePointer {
public:
    Shape Current() const override { return 0; }
    void Set(Shape) override {}
    void ShowHourglass() override {}
};

}  // namespace

Services& SystemServices() {
    static WindowsFileSystem files;
    static WindowsLocaleText text;
    static NoPointer pointer;
    static Progress unwatched;
    static Services services{files, text, pointer, unwatched};
    return services;
}

}  // namespace quorvel
