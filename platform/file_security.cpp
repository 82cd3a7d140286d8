#include "platform/file_security.h"

#include <aclapi.h>

#include <optional>
#include <vector>

namespace quorvel {
namespace {

struct OwnerAndRights {
    std::vector<BYTE> owner, rights;
    bool operator==(const OwnerAndRights&) const = default;
};

std::optional<OwnerAndRights> Read(HANDLE file) {
    PSID owner = nullptr;
    PACL rights = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &owner, nullptr,
                        &rights, nullptr, &descriptor) != ERROR_SUCCESS)
        return std::nullopt;
    OwnerAndRights read;
    if (owner) {
        const BYTE* sid = static_cast<const BYTE*>(owner);
        read.owner.assign(sid, sid + GetLengthSid(owner));
    }
    if (rights) {  // none at all (everyone may do anything) stays empty
        const BYTE* acl = reinterpret_cast<const BYTE*>(rights);
        read.rights.assign(acl, acl + rights->AclSize);
    }
    LocalFree(descriptor);
    return read;
}

}  // namespace

bool SameOwnerAndRights(HANDLE a, HANDLE b) { return Read(a) == Read(b); }

}  // namespace quorvel
