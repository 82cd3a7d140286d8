#pragma once
// Names of the program's resources, shared by the resource script and the code.

#define IDI_QUORVEL 1

// The pictures at 16 pixels; each is drawn again at 24 pixels (ids from 201) and at 32
// pixels (ids from 301), in the same order.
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

#define IDB_COPY_24 201
#define IDB_SAVE_24 202
#define IDB_HELP_24 203
#define IDB_CLOSE_24 204
#define IDB_DRIVE_FLOPPY_24 211
#define IDB_DRIVE_FIXED_24 212
#define IDB_DRIVE_NETWORK_24 213
#define IDB_DRIVE_CDROM_24 214
#define IDB_DRIVE_RAM_24 215
#define IDB_FOLDER_OPEN_24 221
#define IDB_FOLDER_CURRENT_24 222
#define IDB_FOLDER_CLOSED_24 223

#define IDB_COPY_32 301
#define IDB_SAVE_32 302
#define IDB_HELP_32 303
#define IDB_CLOSE_32 304
#define IDB_DRIVE_FLOPPY_32 311
#define IDB_DRIVE_FIXED_32 312
#define IDB_DRIVE_NETWORK_32 313
#define IDB_DRIVE_CDROM_32 314
#define IDB_DRIVE_RAM_32 315
#define IDB_FOLDER_OPEN_32 321
#define IDB_FOLDER_CURRENT_32 322
#define IDB_FOLDER_CLOSED_32 323
