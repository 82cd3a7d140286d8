#pragma once
// The folder scan's services as the running system provides them.

#include "platform/services.h"

namespace quorvel {

// For the windows: the pointer shows a long scan, which keeps the windows answering.
Services& SystemServices();
// For a run without windows, which has no pointer to show and no window to keep answering.
Services& WindowlessServices();

}  // namespace quorvel
