#pragma once
// The owner and the rights of files, as the system reports and sets them.

#include <windows.h>

#include <vector>

namespace quorvel {

// Whether the two files have the same owner and the same access control list. Files
// whose security cannot be read (a file system without it) count as alike only with
// each other.
bool SameOwnerAndRights(HANDLE a, HANDLE b);

// Gives the file open as `to` (with WRITE_DAC) the access control list of the file open
// as `from` (with READ_CONTROL). Whether it took, SameOwnerAndRights tells.
void GiveRights(HANDLE from, HANDLE to);

// Whether a file's security descriptor is all its rights, so that a new file given the
// descriptor of another has that file's rights. Not under Wine: there a file's rights are
// its Unix mode, which the descriptor shows only in part (neither the group's rights nor
// the execute bits: modes 600, 640 and 700 show as one, as do 644 and 755) and which a
// descriptor sets only coarsely (that of a file of mode 600 makes a new file 770).
bool DescriptorHoldsAllRights();

// Security attributes for a new file that only the user who runs the program may read,
// write or delete: for a copy of content that may be private.
class OwnerOnlyRights {
public:
    OwnerOnlyRights();
    OwnerOnlyRights(const OwnerOnlyRights&) = delete;
    OwnerOnlyRights& operator=(const OwnerOnlyRights&) = delete;

    // Null when the user cannot be told.
    SECURITY_ATTRIBUTES* Attributes() { return made_ ? &attributes_ : nullptr; }

private:
    std::vector<BYTE> user_, list_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool made_ = false;
};

}  // namespace quorvel
