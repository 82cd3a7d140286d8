#pragma once
// Names of the program's resources, shared by the resource script and the code.

#define IDI_QUORVEL 1
#define IDB_COPY 101
#define IDB_SAVE 102
#define IDB_HELP 103
#define IDB_CLOSE 104
#define IDB_DRIVE_FLOPPY 111
#define IDB_DRIVE_FIXED 112
#define IDB_DRIVE_NETWORK 113
#define IDB_DRIVE_CDROM 114
#define IDB_DRIVE_RAM 115
#define IDB_FOLDER_OPEN 121
#define IDB_FOLDER_CURRENT 122
#define IDB_FOLDER_CLOSED 123
