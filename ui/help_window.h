#pragma once
// The help window: the usage text under an information panel with the product's name,
// a place and date, and links to the author's site and mail. Closing it only hides it.

#include "ui/application.h"
#include "ui/controls/form.h"
#include "ui/controls/control.h"
#include "ui/controls/gdi.h"
#include "ui/help_controls.h"
#include "ui/controls/layout.h"
#include "ui/controls/window.h"

namespace quorvel {

class TForm2 : public Form {
public:
    // Created hidden; FormCreate runs at once.
    explicit TForm2(Application& application);
    ~TForm2() override { DestroyHandle(); }

    // Shows the window and brings it to the top; a minimised one stays minimised.
    void ShowAndBringToTop();

private:
    Application& application_;
    // What the controls draw with, made before them and gone after them.
    Font windowFont_;
    Layout layout_;
    Font textFont_, nameFont_, linkFont_;

public:
    Memo Memo1;
    Panel Pan_Info;
    Label Lab_TownDate, Lab_Site, Lab_Post, Lab_PName;

    void PreviewKey(WPARAM key) override { FormKeyDown(key); }

private:
    void FormCreate();
    void Lab_SiteClick();
    void Lab_PostClick();
    void FormKeyDown(WPARAM key);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Hints hints_;
};

}  // namespace quorvel
