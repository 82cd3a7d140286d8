#pragma once
// The folder scan's services as the running system provides them.

#include "platform/services.h"

namespace quorvel {

// For work on the calling thread: nobody watches it, and no pointer shows it. Work that
// is watched, or shows the hourglass, brings its own progress and pointer.
Services& SystemServices();

}  // namespace quorvel
