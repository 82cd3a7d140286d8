#pragma once
// The program's failures: an operation that meets one throws it, and only the error
// display at the top of a handler or of the command-line run catches it.

#include <stdexcept>
#include <string>

namespace quorvel {

class Error : public std::runtime_error {
public:
    explicit Error(std::wstring message) : std::runtime_error("quorvel::Error"), message_(std::move(message)) {}
    const std::wstring& Message() const { return message_; }

private:
    std::wstring message_;
};

}  // namespace quorvel
