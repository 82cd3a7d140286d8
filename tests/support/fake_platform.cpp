/*
 * Models a file system in memory: each mount, keyed by an upper-cased drive such as "C:" or a
 * share root, holds a volume description and a tree of nodes with name, attributes, size and an
 * optional entry error. Queries pass a path through Absolute, which applies the current or
 * remembered directory, then through Resolve, which walks the tree to a node or an error code. The
 * builders walk with Make using exact names instead. List and Volume count their calls, and the
 * locale text folds case by fixed code ranges.
 */
#include "tests/support/fake_platform.h"

#include <new>
#include <stdexcept>

#include "listing/folder_path.h"

namespace quorvel::testing {
namespace {

// Splits on backslashes only and drops empty parts, so leading, doubled and trailing separators
// vanish: "\a\\b\" gives {"a", "b"}, and an empty view gives nothing.
std::vector<std::wstring> Split(std::wstring_view path) {
    std::vector<std::wstring> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t end = path.find(L'\\', from);
        if (end == std::wstring_view::npos) end = path.size();
        if (end > from) parts.emplace_back(path.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

// Folds by code ranges alone: A–Z and 0x410–0x42F move up by 0x20, 0x401 becomes 0x451, and every
// other character is kept. Lower, Compare and AppendSortKey all go through it.
wchar_t Fold(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c == 0x401) return 0x451;
    return c;
}

}  // namespace

// Upper-cases only a–z, and every mount key is built with it.
wchar_t FakeFileSystem::Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - 0x20 : c; }

void FakeFileSystem::AddDrive(wchar_t letter, FakeVolume volume) {
    // operator[] creates the mount when missing; adding the same drive again replaces its volume
    // but keeps its tree.
    mounts_[std::wstring{Upper(letter), L':'}].volume = std::move(volume);
}

void FakeFileSystem::AddShare(const std::wstring& root, FakeVolume volume) {
    std::wstring key;
    for (wchar_t c : root) key += Upper(c);
    mounts_[key].volume = std::move(volume);
}

void FakeFileSystem::AddFolder(const std::wstring& path, std::uint32_t attributes) { Make(path, attributes); }

void FakeFileSystem::AddFile(const std::wstring& path, std::uint64_t size, std::uint32_t attributes) {
    Make(path, attributes)->size = size;
}

void FakeFileSystem::Remove(const std::wstring& path) {
    // The parent is resolved like any query, but the child's name must match exactly, so removing
    // "f1" would leave an "F1" in place.
    Found parent = Resolve(Absolute(path.substr(0, path.rfind(L'\\'))));
    const std::wstring name = path.substr(path.rfind(L'\\') + 1);
    std::erase_if(parent.node->children, [&](const std::unique_ptr<Node>& n) { return n->name == name; });
}

void FakeFileSystem::SetSize(const std::wstring& path, std::uint64_t size) { Resolve(Absolute(path)).node->size = size; }

void FakeFileSystem::DenyEntry(const std::wstring& path, std::uint32_t code) {
    Resolve(Absolute(path)).node->entryError = code;
}

int FakeFileSystem::ListingsOf(const std::wstring& pattern) const {
    auto found = listings_.find(pattern);
    return found == listings_.end() ? 0 : found->second;
}

// Walks from the drive's root matching names exactly and creates each missing part. Only the last
// part takes the given attributes, so parts created on the way keep Node's defaults and existing
// ones keep theirs. The path must start with a drive already added: mounts_.at throws otherwise,
// and no current directory is applied.
FakeFileSystem::Node* FakeFileSystem::Make(const std::wstring& path, std::uint32_t attributes) {
    const std::wstring drive(DrivePart(path));
    std::wstring key;
    for (wchar_t c : drive) key += Upper(c);
    Node* node = &mounts_.at(key).root;
    const std::vector<std::wstring> parts = Split(std::wstring_view(path).substr(drive.size()));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Node* child = nullptr;
        for (auto& c : node->children)
            if (c->name == parts[i]) child = c.get();
        if (!child) {
            node->children.push_back(std::make_unique<Node>());
            child = node->children.back().get();
            child->name = parts[i];
        }
        if (i + 1 == parts.size()) child->attributes = attributes;
        node = child;
    }
    return node;
}

// A drive letter not followed by a backslash means that drive's own directory: current_ when it is
// on the same drive (letters compared upper-cased), else the one remembered for the drive, else
// its root. With current_ "C:\D", "c:x" joins onto "C:\D", while "E:x" joins onto "E:\" unless E
// has a remembered directory.
std::wstring FakeFileSystem::Absolute(const std::wstring& given) const {
    std::wstring path = given;
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (path.substr(0, 2) == L"\\\\") return path;
    if (const std::optional<wchar_t> letter = DriveLetterOf(path)) {
        if (path.size() > 2 && path[2] == L'\\') return path;
        std::wstring base;
        if (DriveLetterOf(current_) && Upper(*DriveLetterOf(current_)) == Upper(*letter))
            base = current_;
        else if (auto r = remembered_.find(Upper(*letter)); r != remembered_.end())
            base = r->second;
        else
            base = std::wstring{*letter, L':', L'\\'};
        return ChildPath(base, path.substr(2));
    }
    // A single leading backslash keeps only the drive part of current_.
    if (!path.empty() && path[0] == L'\\') return std::wstring(DrivePart(current_)) + path;
    return ChildPath(current_, path);
}

FakeFileSystem::Found FakeFileSystem::Resolve(const std::wstring& absolute) const {
    Found found;
    const std::wstring drive(DrivePart(absolute));
    std::wstring key;
    for (wchar_t c : drive) key += Upper(c);
    auto mount = mounts_.find(key);
    if (mount == mounts_.end()) {
        found.error = 3;
        return found;
    }
    found.mount = &mount->second;
    if (mount->second.volume.mediumError) {
        found.error = mount->second.volume.mediumError;
        return found;
    }
    // "." parts are dropped and ".." drops the previous kept part, staying at the root when
    // nothing is kept, before any node is looked at.
    std::vector<std::wstring> kept;
    for (const std::wstring& part : Split(std::wstring_view(absolute).substr(drive.size()))) {
        if (part == L".") continue;
        if (part == L"..") {
            if (!kept.empty()) kept.pop_back();
        } else {
            kept.push_back(part);
        }
    }
    Node* node = const_cast<Node*>(&mount->second.root);
    found.path = drive;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Node* next = nullptr;
        for (auto& c : node->children) {
            // There is no break, so the last matching child wins when several names fold alike.
            const bool same = mount->second.volume.caseSensitive ? c->name == kept[i]
                                                                 : FakeLocaleText().Compare(c->name, kept[i], true) == 0;
            if (same) next = c.get();
        }
        // A missing last part gives 2. A missing earlier part, or one that is not a directory,
        // gives 3, as an unknown mount does.
        if (!next || (i + 1 < kept.size() && !(next->attributes & kAttributeDirectory))) {
            found.error = i + 1 == kept.size() ? 2 : 3;
            return found;
        }
        // An entry error stops the walk at that node, whether it is the target or a folder on the
        // way.
        if (next->entryError) {
            found.error = next->entryError;
            return found;
        }
        node = next;
        // The path is rebuilt from the caller's spelling of each part, not from the stored name.
        found.path += L'\\' + kept[i];
    }
    // A bare drive root gets its backslash, so "C:" becomes "C:\"; a share root gets none.
    if (kept.empty() && DriveLetterOf(drive)) found.path += L'\\';
    found.node = node;
    return found;
}

std::uint32_t FakeFileSystem::EnterDirectory(const std::wstring& path) {
    const Found found = Resolve(Absolute(path));
    if (found.error) return found.error;
    // On success current_ takes the resolved path, so later relative paths build on its normalized
    // form.
    if (!(found.node->attributes & kAttributeDirectory)) return 267;
    current_ = found.path;
    return 0;
}

void FakeFileSystem::List(const std::wstring& pattern, const std::function<void(const DirEntry&)>& visit,
                          Progress& progress) const {
    // Counted by the exact pattern text before anything can fail, so failed listings count too.
    ++listings_[pattern];
    // The process's current directory is shared by every thread, and the window's thread
    // moves it: a listing names its folder.
    const std::size_t cut = pattern.rfind(L'\\');
    if (cut == std::wstring::npos) throw std::logic_error("a listing of the current directory");
    const Found found = Resolve(Absolute(pattern.substr(0, cut)));
    if (onListing) onListing(pattern);
    // The part after the last backslash is ignored and every child is listed. A folder that does
    // not resolve, or is not a directory, lists nothing and raises nothing, after onListing has
    // still seen it.
    if (found.error || !(found.node->attributes & kAttributeDirectory)) return;
    for (std::size_t i = 0; i < found.node->children.size(); ++i) {
        const auto& child = found.node->children[i];
        // The hook runs before the step and the visit, so a test can act at entry i before that
        // entry is counted or passed on.
        if (onEntry) onEntry(i, progress);
        progress.Step();
        visit({child->name, child->attributes, child->size});
    }
}

int FakeFileSystem::Listings() const {
    int count = 0;
    for (const auto& [pattern, listings] : listings_) count += listings;
    return count;
}

// An empty path is refused here rather than resolved against the current directory.
std::optional<std::uint32_t> FakeFileSystem::Attributes(const std::wstring& path) const {
    if (path.empty()) return std::nullopt;
    const Found found = Resolve(Absolute(path));
    if (found.error) return std::nullopt;
    return found.node->attributes;
}

// A folder's stored size is returned as well.
std::optional<std::uint64_t> FakeFileSystem::FileSize(const std::wstring& path) const {
    const Found found = Resolve(Absolute(path));
    if (found.error) return std::nullopt;
    return found.node->size;
}

// One bit per drive mount, bit 0 for A, so a C: mount sets 1 << 2; share mounts add no bit.
std::uint32_t FakeFileSystem::LogicalDrives() const {
    std::uint32_t bits = 0;
    for (const auto& [key, mount] : mounts_)
        if (DriveLetterOf(key)) bits |= 1u << (key[0] - L'A');
    return bits;
}

DriveType FakeFileSystem::TypeOfDrive(wchar_t letter) const {
    auto mount = mounts_.find(std::wstring{Upper(letter), L':'});
    return mount == mounts_.end() ? DriveType::NoRootFolder : mount->second.volume.type;
}

std::optional<VolumeInfo> FakeFileSystem::Volume(const std::wstring& root) const {
    // Counted even when the volume then proves absent or unreadable.
    ++volumeReads_;
    std::wstring key;
    for (wchar_t c : DrivePart(root)) key += Upper(c);
    auto mount = mounts_.find(key);
    if (mount == mounts_.end()) return std::nullopt;
    const FakeVolume& v = mount->second.volume;
    if (!v.readable || v.mediumError) return std::nullopt;
    return VolumeInfo{v.label, v.casePreserving, v.caseSensitive};
}

std::optional<std::wstring> FakeFileSystem::RemoteName(wchar_t letter) const {
    auto mount = mounts_.find(std::wstring{Upper(letter), L':'});
    if (mount == mounts_.end()) return std::nullopt;
    return mount->second.volume.remoteName;
}

// Compares the folded texts. Only when they tie and case matters does the raw comparison break the
// tie, so "a" against "A" gives zero only with ignoreCase true.
int FakeLocaleText::Compare(std::wstring_view a, std::wstring_view b, bool ignoreCase) const {
    const std::wstring fa = Lower(a), fb = Lower(b);
    if (int c = fa.compare(fb); c != 0 || ignoreCase) return c;
    return a.compare(b);
}

std::wstring FakeLocaleText::Lower(std::wstring_view text) const {
    std::wstring lower(text);
    for (wchar_t& c : lower) c = Fold(c);
    return lower;
}

// Each folded character becomes three big-endian bytes of its code, and a zero byte ends the name,
// so "Ab" gives 00 00 61 00 00 62 00. Keys thus order by folded code, and a name that is a prefix
// of another sorts first.
void FakeLocaleText::AppendSortKey(std::wstring_view text, std::string& key) const {
    for (wchar_t c : text) {
        const auto v = static_cast<std::uint32_t>(Fold(c));
        key += static_cast<char>(v >> 16);
        key += static_cast<char>(v >> 8);
        key += static_cast<char>(v);
    }
    key += '\0';
}

// conversionsLeft limits calls: at zero each call throws std::bad_alloc, above zero each call uses
// one, and a negative value never runs out. Codes below 0x80 pass through, 0x410–0x44F map onto
// bytes 0xC0–0xFF, and all others become '?'.
void FakeLocaleText::AppendAnsi(std::wstring_view text, std::string& out) const {
    if (conversionsLeft == 0) throw std::bad_alloc();
    if (conversionsLeft > 0) --conversionsLeft;
    for (wchar_t c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c >= 0x410 && c <= 0x44F)
            out += static_cast<char>(0xC0 + (c - 0x410));
        else
            out += '?';
    }
}

// Reverses AppendAnsi for the bytes it makes: 0xC0–0xFF return to 0x410–0x44F, and any other byte
// widens to its own value, so '?' stays '?'. The output is cleared first.
void FakeLocaleText::Widen(std::string_view ansi, std::wstring& wide) const {
    wide.clear();
    for (char c : ansi) {
        const auto byte = static_cast<unsigned char>(c);
        wide += byte >= 0xC0 ? static_cast<wchar_t>(0x410 + (byte - 0xC0)) : static_cast<wchar_t>(byte);
    }
}

}  // namespace quorvel::testing
