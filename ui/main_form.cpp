#include "ui/main_form.h"

#include "listing/list_document.h"
#include "platform/cp1251_literal.h"
#include "platform/text_codec.h"

namespace quorvel {

TForm1::TForm1(Application& application, Services& services, const std::wstring& startFolder)
    : DCBox(services, startFolder),
      DLBox(services, startFolder),
      FLBox(services, startFolder),
      application_(application),
      services_(services) {
    CreateHandle(L"TForm1", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, application.Title(),
                 application.Handle(), {CW_USEDEFAULT, CW_USEDEFAULT, 626, 441});
    Lab_Count.Create(Handle(), {6, 338, 203, 13}, L"", SS_CENTER);
    CBox_FSize.Create(Handle(), {24, 370, 121, 21}, FromCp1251(Cp1251(u8"Размер файлов")), true);

    DCBox.Link(DLBox);
    DLBox.Link(DCBox, FLBox);
    DLBox.OnChange = [this] { DLBoxChange(); };
    CBox_FSize.OnClick = [this] { DLBoxChange(); };

    try {
        FormCreate();
        created_ = true;
    } catch (const std::exception& error) {
        application.ShowException(error);
    }
}

void TForm1::FormCreate() {
    SList_FList.clear();
    DLBoxChange();
}

void TForm1::DLBoxChange() {
    ListDocument document = BuildListDocument(services_, DLBox, FLBox, CBox_FSize.Checked());
    Lab_Count.SetText(FromCp1251(document.countCaption));
    SList_FList = std::move(document.text);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace quorvel
