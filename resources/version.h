#pragma once
// The program's version, set here and nowhere else: the version record of Quorvel.exe,
// the title that every window and box of the program shows, and the name of the release
// (scripts/release.sh reads the two numbers below) all take it from here.

#define QUORVEL_VERSION_MAJOR 1
#define QUORVEL_VERSION_MINOR 0

#define QUORVEL_TEXT_OF(x) #x
#define QUORVEL_TEXT(x) QUORVEL_TEXT_OF(x)
// "1.0": the version as the title shows it.
#define QUORVEL_VERSION_TEXT QUORVEL_TEXT(QUORVEL_VERSION_MAJOR) "." QUORVEL_TEXT(QUORVEL_VERSION_MINOR)
