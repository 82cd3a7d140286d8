#pragma once
// What the folder scan takes from the system.

#include "platform/file_system.h"
#include "platform/heartbeat.h"
#include "platform/locale_text.h"
#include "platform/mouse_pointer.h"

namespace quorvel {

struct Services {
    FileSystem& files;
    const LocaleText& text;
    MousePointer& pointer;
    Heartbeat& heartbeat;
};

}  // namespace quorvel
