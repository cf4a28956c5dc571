#pragma once
// A TPageControl as a tab control with one tab per page. The sheets are child windows over
// its display area, made with the windows of their controls when each first shows (the
// page's stand-in sees to that), which spares the start those of every page but the first;
// the real display insets, which depend on the number of tab rows, go to the model whenever
// the size changes.
#include "platform/page_control.h"
#include "platform/win32/control_window.h"

class PageControlView final : public ControlWindow {
public:
    PageControlView(TPageControl& pages, ViewContext& context);

    void Changed(ViewChange what) override;
    bool TakesFocus() const override { return true; }
    std::optional<LRESULT> Reflected(UINT message, WPARAM w, LPARAM l) override;
    void ShowTabCaption(int index);
    // Shows a page's caption on its tab, if its page control has a view.
    static void ShowCaptionOf(const TTabSheet& page);

private:
    bool MirrorsCaption() const override { return false; }
    std::string DrawnText() const override;
    void Place() override;
    void ShowActivePage() const;
    void TellDisplayInsets();

    TPageControl& pages_;
};
