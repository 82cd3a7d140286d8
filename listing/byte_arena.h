#pragma once
// Short byte strings kept in large blocks: a million of them accumulate without the
// copying and the spare room of a growing buffer, each found again by a 32-bit offset.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quorvel {

class ByteArena {
public:
    // Strings shorter than 64 KiB; the offset stays valid for the arena's life.
    std::uint32_t Add(std::string_view bytes);
    std::string_view At(std::uint32_t offset) const;
    // Where the string at the offset lies, for asking the memory for it ahead of need.
    const void* Locate(std::uint32_t offset) const { return blocks_[offset / kBlockSize].get() + offset % kBlockSize; }

private:
    static constexpr std::uint32_t kBlockSize = 1u << 20;
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::uint32_t used_ = kBlockSize;  // in the last block
};

}  // namespace quorvel
