/*
 * Binds window objects to their windows: CreateHandle registers the class on first use with the
 * shared Procedure and passes the object in the creation parameters, and Procedure stores it in
 * the window's user data at WM_NCCREATE and routes every later message to its HandleMessage,
 * through the installed error handler if there is one. The binding ends at WM_NCDESTROY, or when
 * DestroyHandle or LeaveHandleToTheProcessEnd clears the user data; after that the window gets
 * only default processing. The base handling reflects each notification to the control it concerns
 * before falling back to DefWindowProcW.
 */
#include "ui/controls/window.h"

#include <utility>

#include "platform/error.h"
#include "ui/controls/control.h"
#include "ui/controls/window_errors.h"

namespace quorvel {
namespace {

// Shared by every window of the process; null until a handler is installed, and installing null
// removes it.
const WindowErrorHandler* errorHandler = nullptr;

// Handles a message. Without a handler an error that leaves it ends the program here, at
// the noexcept, rather than unwinding into the system's code.
void HandleGuarded(const std::function<void()>& handle) noexcept {
    if (errorHandler)
        errorHandler->Guard(handle);
    else
        handle();
}

}  // namespace

void InstallWindowErrorHandler(const WindowErrorHandler* handler) { errorHandler = handler; }

void ThrowCannotCreateWindow(const wchar_t* className) {
    throw Error(L"Cannot create window " + std::wstring(className) + L", error " + std::to_wstring(GetLastError()));
}

Window::~Window() { DestroyHandle(); }

void Window::DestroyHandle() {
    if (!handle_) return;
    // Cleared before DestroyWindow, so a second call made during the destruction finds nothing to
    // do.
    const HWND handle = std::exchange(handle_, nullptr);
    // The object is going: what the window is told while it goes is the system's business.
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    DestroyWindow(handle);
}

void Window::LeaveHandleToTheProcessEnd() {
    // The window stays alive but unbound: its messages get default processing, and this object may
    // go.
    if (handle_) SetWindowLongPtrW(std::exchange(handle_, nullptr), GWLP_USERDATA, 0);
}

void Window::CreateHandle(const wchar_t* className, DWORD style, DWORD exStyle, const std::wstring& text,
                          HWND parent, Bounds bounds, int iconId, int id, UINT classStyle) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{sizeof windowClass};
    // A class is registered once; its style, cursor and icons come from the first window created
    // with that name.
    if (!GetClassInfoExW(instance, className, &windowClass)) {
        windowClass.style = classStyle;
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour index plus one stands for that colour's brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = className;
        if (iconId) {
            const auto icon = [&](int size) {
                // Icons loaded with LR_SHARED belong to the system and are never destroyed by the
                // program.
                return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                                     GetSystemMetrics(size), GetSystemMetrics(size), LR_SHARED));
            };
            windowClass.hIcon = icon(SM_CXICON);
            windowClass.hIconSm = icon(SM_CXSMICON);
        }
        if (!RegisterClassExW(&windowClass)) ThrowCannotCreateWindow(className);
    }
    if (!CreateWindowExW(exStyle, className, text.c_str(), style, bounds.left, bounds.top, bounds.width,
                         bounds.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this))
        ThrowCannotCreateWindow(className);
}

bool Window::ParentSetsPointer(WPARAM wParam, LPARAM lParam) const {
    const HWND parent = GetParent(handle_);
    // A non-zero answer means the parent set the pointer.
    return parent && SendMessageW(parent, WM_SETCURSOR, wParam, lParam);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Controls are told of their own notifications, which Windows sends to their parent.
    if (Control* control = Control::FromNotification(message, wParam, lParam)) {
        LRESULT result = 0;
        if (control->Reflect(message, wParam, lParam, result)) return result;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = handle;
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    }
    // Messages that come before WM_NCCREATE, or after the binding is cleared, have no object.
    if (!self) return DefWindowProcW(handle, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
        // With handle_ null, the destructor's DestroyHandle has nothing left to destroy.
        self->handle_ = nullptr;
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    LRESULT result = 0;
    HandleGuarded([&] { result = self->HandleMessage(message, wParam, lParam); });
    return result;
}

}  // namespace quorvel
