// The layout of the bottom row, the hint panel and the tabs: a 4-pixel margin all round,
// the buttons in two touching groups with a separating line 8 pixels left of each group.
#include "mainwindow/main_window_layout.h"

#include "mainwindow/form1.h"
#include "platform/bevel.h"
#include "platform/label.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

namespace {

constexpr int Margin = 4;
constexpr int LineGap = 8;

// Puts a control at `left`, its bottom `Margin` pixels above the client's bottom edge.
void PlaceOnBottom(TControl& c, int left, int clientHeight) {
    c.SetBounds(left, clientHeight - c.Height() - Margin, c.Width(), c.Height());
}

} // namespace

MainWindowLayout::MainWindowLayout(TForm& form)
    : label15_(FindAs<TLabel>(form, "Label15")), close_(FindAs<TSpeedButton>(form, "CloseButton")),
      odczytaj_(FindAs<TSpeedButton>(form, "OdczytajButton")),
      zastosuj_(FindAs<TSpeedButton>(form, "ZastosujButton")),
      bevel1_(FindAs<TBevel>(form, "Bevel1")),
      saveProfile_(FindAs<TSpeedButton>(form, "SaveProfileButton")),
      openProfile_(FindAs<TSpeedButton>(form, "OpenProfileButton")),
      bevel2_(FindAs<TBevel>(form, "Bevel2")),
      saveStrings_(FindAs<TSpeedButton>(form, "SaveStrings")),
      panel2_(FindAs<TPanel>(form, "Panel2")), pages_(FindAs<TPageControl>(form, "PageControl1")) {}

void MainWindowLayout::Arrange(int w, int h) {
    PlaceOnBottom(label15_, Margin, h);
    PlaceOnBottom(close_, w - close_.Width() - Margin, h);
    PlaceOnBottom(odczytaj_, close_.Left() - odczytaj_.Width(), h);
    PlaceOnBottom(zastosuj_, odczytaj_.Left() - zastosuj_.Width(), h);
    PlaceOnBottom(bevel1_, zastosuj_.Left() - LineGap, h);
    PlaceOnBottom(saveProfile_, bevel1_.Left() - saveProfile_.Width() - Margin, h);
    PlaceOnBottom(openProfile_, saveProfile_.Left() - saveProfile_.Width(), h);
    PlaceOnBottom(bevel2_, openProfile_.Left() - LineGap, h);
    PlaceOnBottom(saveStrings_, bevel2_.Left() - saveStrings_.Width() - Margin, h);
    panel2_.SetBounds(Margin, close_.Top() - Margin - panel2_.Height(), w - 2 * Margin,
                      panel2_.Height());
    pages_.SetBounds(Margin, Margin, w - 2 * Margin, panel2_.Top() - 2 * Margin);
}

void TForm1::FormResize(TObject* /*sender*/) {
    layout_->Arrange(ClientWidth(), ClientHeight());
}
