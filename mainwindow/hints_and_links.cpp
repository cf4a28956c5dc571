// The hint panel and the home-page link of the About tab.
#include "mainwindow/form1.h"

#include "mainwindow/hint_lines.h"
#include "platform/application.h"
#include "platform/label.h"

void TForm1::DisplayHint(TObject* /*sender*/) {
    TApplication& app = Application();
    FindAs<TLabel>(*this, "LabelHint")
        .SetCaption(SettingHint(app.HintControl(), GetLongHint(app.Hint()), Truth(), Texts()));
}

void TForm1::WebPageLabelClick(TObject* /*sender*/) {
    Application().Services().shell.Open(this, FindAs<TLabel>(*this, "WebPageLabel").Caption());
}
