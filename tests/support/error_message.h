#pragma once
// The message of the program error an action raises, for tests that check it.

#include <functional>
#include <string>

#include "platform/error.h"

namespace quorvel::testing {

inline std::wstring ErrorMessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.Message();
    }
    return L"(no error)";
}

}  // namespace quorvel::testing
