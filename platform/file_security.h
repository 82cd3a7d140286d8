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

// Security attributes for a new file that no one but its owner may open: for a copy of
// content that may be private. On Windows the owner is the user who runs the program, and
// the one entry of its access list is theirs. Under Wine a file's rights are its Unix
// mode, and an entry for any SID of the process's own, the user's included, sets the
// group's bits of the mode as well as the owner's (the user's read and write made a copy
// of a private file 660, and the umask 640); only an entry for the descriptor's own owner,
// when that owner is none of the process's SIDs, sets the owner's bits alone. So there the
// descriptor names OWNER RIGHTS as its owner and gives it the entry: the file is made mode
// 600, owned by the user, as Wine makes every file.
class OwnerOnlyRights {
public:
    OwnerOnlyRights();
    OwnerOnlyRights(const OwnerOnlyRights&) = delete;
    OwnerOnlyRights& operator=(const OwnerOnlyRights&) = delete;

    // Null when the user cannot be told.
    SECURITY_ATTRIBUTES* Attributes() { return made_ ? &attributes_ : nullptr; }

private:
    std::vector<BYTE> owner_, list_;
    SECURITY_DESCRIPTOR descriptor_{};
    SECURITY_ATTRIBUTES attributes_{};
    bool made_ = false;
};

}  // namespace quorvel
