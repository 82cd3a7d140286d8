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

class HelpWindow : public Form {
public:
    // Created hidden; OnCreate runs at once.
    explicit HelpWindow(Application& application);
    ~HelpWindow() override { DestroyHandle(); }

    // Shows the window and brings it to the top; a minimised one stays minimised.
    void ShowAndBringToTop();
    // Esc hides the window, as the close box does.
    void PreviewKey(WPARAM key) override { OnKeyDown(key); }

private:
    Application& application_;
    // What the controls draw with, made before them and gone after them.
    Font windowFont_;
    Layout layout_;
    Font textFont_, nameFont_, linkFont_;

    Memo usageText_;
    Panel infoPanel_;
    Label townDateLabel_, siteLink_, mailLink_, productNameLabel_;

    void OnCreate();
    void OnSiteClick();
    void OnMailClick();
    void OnKeyDown(WPARAM key);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    Hints hints_;
};

}  // namespace quorvel
