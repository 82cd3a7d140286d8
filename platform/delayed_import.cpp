// The loader behind the entries that cmake/delayed_imports.py makes: the system libraries
// that only windows need are loaded at the first call into them, so that a run without
// windows does not spend its start on them.

#include <windows.h>

#include <string>

// Called from a stub with the caller's arguments still on the stack: gives the function's
// address, kept in the pointer the program calls through from now on.
extern "C" void* QuorvelLoadDelayedImport(const char* library, const char* function, void** pointer) {
    // From the system folder only: the start-up allows no other place.
    HMODULE module = GetModuleHandleA(library);
    if (!module) module = LoadLibraryA(library);
    void* address = module ? reinterpret_cast<void*>(GetProcAddress(module, function)) : nullptr;
    if (!address) {
        // A system library without the function: no version of Windows the program runs on.
        const std::string message = std::string("Quorvel: ") + function + " not found in " + library;
        FatalAppExitA(0, message.c_str());
    }
    *pointer = address;
    return address;
}
