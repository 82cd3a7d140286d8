#include "ui/application.h"

#include <new>

#include "app/error_box_text.h"
#include "listing/error.h"
#include "platform/message_box.h"

namespace quorvel {
namespace {

Application* current = nullptr;

std::wstring MessageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error)) return own->Message();
    if (dynamic_cast<const std::bad_alloc*>(&error)) return L"Out of memory";
    const std::string what = error.what();
    return std::wstring(what.begin(), what.end());
}

}  // namespace

Application::Application(std::wstring title) : title_(std::move(title)) {
    current = this;
    CreateHandle(L"TApplication", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, title_, nullptr,
                 {0, 0, 0, 0});
}

Application::~Application() { current = nullptr; }

Application& Application::Current() { return *current; }

void Application::ShowException(const std::exception& error) {
    ShowMessageBox(Handle(), ErrorBoxText(MessageOf(error)), title_, MB_OK | MB_ICONERROR);
}

int Application::Run(Window& mainForm, int showCommand) {
    ShowWindow(mainForm.Handle(), showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(mainForm.Handle(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace quorvel
