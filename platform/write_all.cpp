#include "platform/write_all.h"

#include <algorithm>

namespace quorvel {
namespace {

// Large writes go in pieces that every file system and network redirector takes.
constexpr std::size_t kLargestWrite = 32u << 20;

}  // namespace

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) return GetLastError();
        // A write may report success having written less: count what arrived. One that
        // takes nothing has found the disk full.
        if (written == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(written);
    }
    return 0;
}

}  // namespace quorvel
