#pragma once
// Putting new content into a file so that the file stays the one the user has: its
// attributes, owner, rights and links are those it had, and a failure or a kill at any
// moment leaves its old content or the whole new one, or the old content in a copy beside it.

#include <string>
#include <string_view>

namespace quorvel {

enum class WriteOutcome {
    Written,
    CannotCreate,  // the file cannot be made or opened for writing; nothing changed
    CannotWrite,   // the content could not be written in full
};

// Where a save over a file may take the replacement. The program always leaves it to what
// the system can do; the tests ask for it where the system cannot give a new file the
// file's rights in full (under Wine), to run the replacement, which Windows takes, where
// they run. The program never does: there the replacement would lose the file's rights.
enum class Replacement {
    WhereTheRightsCarryOver,
    EvenWithoutTheRights,
};

// Writes bytes as the whole content of the file at path (made when missing). An existing
// file gets a replacement written beside it that takes its place once complete. Where no
// replacement can be what the file is (a hard-linked file, one of another owner, one whose
// rights a new file cannot be given, as under Wine, a folder that takes no new file), the
// file is written over in place, its old content kept in a copy beside it until the new
// content is on the disk; only where not even that copy fits may a failed or killed write
// leave the file damaged. A write over it that the free space is known not to cover is
// refused before anything changes. Readers that let others write do not refuse a save;
// the file is held against any other writer, another save included, for all the write:
// one that holds the file for writing refuses the save, and one that comes meanwhile is
// refused, so that two saves never mix their content.
WriteOutcome ReplaceFileContent(const std::wstring& path, std::string_view bytes,
                                Replacement way = Replacement::WhereTheRightsCarryOver);

}  // namespace quorvel
