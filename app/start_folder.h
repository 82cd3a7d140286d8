#pragma once
// Under Wine, the start of a program looks in its current directory for libraries that
// are not there (one that the C runtime asks for, one that the system's libraries of the
// windows ask for), and reads all of the folder to look: in a folder of a million files,
// a second or more before anything shows. So the program starts in the system folder,
// and goes back to the folder it was started in once those libraries are loaded.

#include <string>

namespace quorvel {

// The folder the program was started in, whether or not the start left it.
std::wstring StartFolder();

// Back to the folder the program was started in, when the start left it; the folder error
// when it cannot go back, so that nothing runs in the wrong folder.
void ReturnToStartFolder();

}  // namespace quorvel
