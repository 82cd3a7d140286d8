/*
 * Reads, compares and sets the owners and access lists of files. Read copies a file's owner SID
 * and access list out of the descriptor the system allocates, so that SameOwnerAndRights compares
 * plain bytes; a failed read gives nothing, which equals only another failed read. GiveRights
 * copies the access list of one open object onto another. OwnerOnlyRights builds, once when
 * constructed, a descriptor whose owner is the current user, or OWNER RIGHTS where the descriptor
 * does not hold all rights; it has one entry allowing that SID to read, write and delete, and it
 * does not inherit from the folder.
 */
#include "platform/file_security.h"

#include <aclapi.h>

#include <optional>

#include "platform/handles.h"

namespace quorvel {
namespace {

constexpr SECURITY_INFORMATION kOwnerAndRights = OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;

struct OwnerAndRights {
    std::vector<BYTE> owner, rights;
    bool operator==(const OwnerAndRights&) const = default;
};

std::optional<OwnerAndRights> Read(HANDLE file) {
    PSID owner = nullptr;
    PACL rights = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(file, SE_FILE_OBJECT, kOwnerAndRights, &owner, nullptr, &rights, nullptr, &descriptor) !=
        ERROR_SUCCESS)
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
    // Freed only after the copies are taken: owner and rights point into this descriptor.
    LocalFree(descriptor);
    return read;
}

// The user the process runs as, a copy of the SID; empty when it cannot be told.
std::vector<BYTE> CurrentUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
    const FileHandle owned(token);  // a token closes as a file does
    DWORD length = 0;
    // The first call, with no buffer, only learns the size needed; its failure is expected, and a
    // length of 0 means the user cannot be told.
    GetTokenInformation(token, TokenUser, nullptr, 0, &length);
    std::vector<BYTE> information(length);
    if (length == 0 || !GetTokenInformation(token, TokenUser, information.data(), length, &length)) return {};
    const PSID sid = reinterpret_cast<const TOKEN_USER*>(information.data())->User.Sid;
    std::vector<BYTE> user(GetLengthSid(sid));
    return CopySid(static_cast<DWORD>(user.size()), user.data(), sid) ? user : std::vector<BYTE>();
}

// OWNER RIGHTS (S-1-3-4): whoever owns the file.
std::vector<BYTE> OwnerRights() {
    SID_IDENTIFIER_AUTHORITY creator = SECURITY_CREATOR_SID_AUTHORITY;
    std::vector<BYTE> sid(GetSidLengthRequired(1));
    if (!InitializeSid(sid.data(), &creator, 1)) return {};
    *GetSidSubAuthority(sid.data(), 0) = SECURITY_CREATOR_OWNER_RIGHTS_RID;
    return sid;
}

}  // namespace

bool SameOwnerAndRights(HANDLE a, HANDLE b) { return Read(a) == Read(b); }

void GiveRights(HANDLE from, HANDLE to) {
    DWORD length = 0;
    GetKernelObjectSecurity(from, DACL_SECURITY_INFORMATION, nullptr, 0, &length);
    std::vector<BYTE> descriptor(length);
    if (length != 0 && GetKernelObjectSecurity(from, DACL_SECURITY_INFORMATION, descriptor.data(), length, &length))
        SetKernelObjectSecurity(to, DACL_SECURITY_INFORMATION, descriptor.data());
}

bool DescriptorHoldsAllRights() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr;
}

OwnerOnlyRights::OwnerOnlyRights() : owner_(DescriptorHoldsAllRights() ? CurrentUser() : OwnerRights()) {
    // No SID, no descriptor: made_ stays false and Attributes gives null.
    if (owner_.empty()) return;
    // Room for the list's header, one allowing entry and the owner's SID, which the single entry
    // added below needs.
    list_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + owner_.size());
    const auto list = reinterpret_cast<PACL>(list_.data());
    made_ = InitializeAcl(list, static_cast<DWORD>(list_.size()), ACL_REVISION) &&
            AddAccessAllowedAce(list, ACL_REVISION, FILE_GENERIC_READ | FILE_GENERIC_WRITE | DELETE, owner_.data()) &&
            InitializeSecurityDescriptor(&descriptor_, SECURITY_DESCRIPTOR_REVISION) &&
            SetSecurityDescriptorOwner(&descriptor_, owner_.data(), FALSE) &&
            SetSecurityDescriptorDacl(&descriptor_, TRUE, list, FALSE) &&
            // Not widened by what the folder passes on to new files.
            SetSecurityDescriptorControl(&descriptor_, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    // The attributes point at descriptor_, which points into owner_ and list_: all of them live in
    // this object, which is why it cannot be copied.
    attributes_ = {sizeof attributes_, &descriptor_, FALSE};
}

}  // namespace quorvel
