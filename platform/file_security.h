#pragma once
// The owner and the rights of open files, as the system reports them.

#include <windows.h>

namespace quorvel {

// Whether the two files have the same owner and the same access control list. Files
// whose security cannot be read (a file system without it) count as alike only with
// each other.
bool SameOwnerAndRights(HANDLE a, HANDLE b);

}  // namespace quorvel
