/*
 * Packs each string behind a two-byte little-endian length into 1 MiB blocks, opening a new block
 * whenever the current one lacks room, so no string spans two blocks; the offset is the block
 * number times the block size plus the place in the block, which At splits back.
 */
#include "listing/byte_arena.h"

#include <cstring>

namespace quorvel {

// Each string is stored as its length in two bytes, then its bytes.
std::uint32_t ByteArena::Add(std::string_view bytes) {
    const std::uint32_t room = static_cast<std::uint32_t>(bytes.size()) + 2;
    if (used_ + room > kBlockSize) {
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(kBlockSize));
        used_ = 0;
    }
    unsigned char* at = blocks_.back().get() + used_;
    at[0] = static_cast<unsigned char>(bytes.size());
    at[1] = static_cast<unsigned char>(bytes.size() >> 8);
    std::memcpy(at + 2, bytes.data(), bytes.size());
    // For example, block 2 at byte 100 gives 2 * 1048576 + 100 = 2097252.
    const std::uint32_t offset = static_cast<std::uint32_t>(blocks_.size() - 1) * kBlockSize + used_;
    used_ += room;
    return offset;
}

std::string_view ByteArena::At(std::uint32_t offset) const {
    const unsigned char* at = blocks_[offset / kBlockSize].get() + offset % kBlockSize;
    return {reinterpret_cast<const char*>(at + 2), static_cast<std::size_t>(at[0] | (at[1] << 8))};
}

}  // namespace quorvel
