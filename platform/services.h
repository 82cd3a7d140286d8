#pragma once
// What the folder scan takes from the system, and from whoever waits for its work.

#include "platform/file_system.h"
#include "platform/locale_text.h"
#include "platform/mouse_pointer.h"
#include "platform/progress.h"

namespace quorvel {

struct Services {
    FileSystem& files;
    const LocaleText& text;
    MousePointer& pointer;
    Progress& progress;
};

}  // namespace quorvel
