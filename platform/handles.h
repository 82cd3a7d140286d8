/*
 * Move-only owners of system handles: each owner holds one handle and closes it through its traits
 * when it is reset, replaced or destroyed. A moved-from owner holds the invalid value, so only one
 * owner closes a given handle. The traits supply both the type's invalid value and the call that
 * closes it.
 */
#pragma once
// Owners of Windows handles: each is closed once, by its owner, however the owner's
// scope ends.

#include <windows.h>

namespace quorvel {

template <typename Traits>
class UniqueHandle {
public:
    using Handle = decltype(Traits::Invalid());

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    // Takes the other's handle before closing its own, so assigning an owner to itself keeps its
    // handle open.
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    explicit operator bool() const { return handle_ != Traits::Invalid(); }
    Handle get() const { return handle_; }
    Handle release() {
        Handle handle = handle_;
        handle_ = Traits::Invalid();
        return handle;
    }
    void reset(Handle handle = Traits::Invalid()) {
        if (handle_ != Traits::Invalid()) Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Traits::Invalid();
};

struct FileTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
struct FindTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { FindClose(h); }
};
// Global memory marks an absent handle with null, unlike file and find handles.
struct GlobalTraits {
    static HGLOBAL Invalid() { return nullptr; }
    static void Close(HGLOBAL h) { GlobalFree(h); }
};

using FileHandle = UniqueHandle<FileTraits>;
using FindHandle = UniqueHandle<FindTraits>;
using GlobalMemory = UniqueHandle<GlobalTraits>;

}  // namespace quorvel
