#pragma once
// The folder scan's services as the running system provides them.

#include "platform/services.h"

namespace quorvel {

Services& SystemServices();

}  // namespace quorvel
