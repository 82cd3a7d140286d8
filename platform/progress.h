#pragma once
// Long work, such as reading a folder of a million files, counts its steps here, so that
// whoever waits for it can show how far it got, and may call it off. Work that nobody
// watches takes the plain Progress, which counts nothing and is never called off.

#include <cstddef>

namespace quorvel {

// Raised at a step of work that has been called off; the work unwinds and yields nothing.
class WorkStopped {};

enum class WorkStage { ReadingFolder, Sorting, LookingUpSizes, MakingText };

class Progress {
public:
    virtual ~Progress() = default;
    // A new stage begins, of so many steps (0 when they are not known beforehand).
    virtual void Begin(WorkStage, std::size_t /*steps*/) {}
    // Some steps of the stage are done. Cheap enough for every entry of a folder, and
    // callable from any thread of the work. Throws WorkStopped once the work is called off.
    virtual void Advance(std::size_t /*steps*/) {}
    void Step() { Advance(1); }
    // For a wait that no step ends, such as the system opening a listing: whether the
    // work can be called off at all, and a check that throws WorkStopped once it is.
    virtual bool MayStop() const { return false; }
    virtual void ThrowIfStopped() {}
};

}  // namespace quorvel
