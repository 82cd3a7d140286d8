#pragma once
// The mouse pointer shape, which a long scan turns into the hourglass.

#include <cstdint>

namespace quorvel {

class MousePointer {
public:
    using Shape = std::uintptr_t;
    virtual ~MousePointer() = default;
    virtual Shape Current() const = 0;
    virtual void Set(Shape shape) = 0;
    virtual void ShowHourglass() = 0;
};

// Puts the pointer back as it was, also when the work in between throws.
class PointerRestorer {
public:
    explicit PointerRestorer(MousePointer& pointer) : pointer_(pointer), saved_(pointer.Current()) {}
    ~PointerRestorer() { pointer_.Set(saved_); }
    PointerRestorer(const PointerRestorer&) = delete;
    PointerRestorer& operator=(const PointerRestorer&) = delete;

private:
    MousePointer& pointer_;
    MousePointer::Shape saved_;
};

}  // namespace quorvel
