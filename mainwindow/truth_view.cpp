#include "mainwindow/truth_view.h"

#include "i18n/language_file.h"
#include "i18n/languages.h"
#include "mainwindow/hint_lines.h"
#include "mainwindow/language_support_texts.h"
#include "mainwindow/setting_truth.h"
#include "mainwindow/truth_marks.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/panel.h"

#include <algorithm>

TruthView::TruthView(TForm& form, const SettingTruth& truth, MessageTexts& texts,
                     Languages& languages)
    : form_(form), truth_(truth), texts_(texts), languages_(languages),
      summary_(FindAs<TLabel>(form, ComposedLabelName)), hintPanel_(FindAs<TPanel>(form, "Panel2")),
      hintLabel_(FindAs<TLabel>(form, "LabelHint")), restingPanelHeight_(hintPanel_.Height()),
      restingLabelHeight_(hintLabel_.Height()) {}

const HandlerTable<TruthView>& TruthView::Handlers() {
    static const HandlerTable<TruthView> table{
        .notify = {{"LanguageChosen", &TruthView::LanguageChosen}}};
    return table;
}

const StepTable<TruthView>& TruthView::Steps() {
    static const StepTable<TruthView> table{.readAfterRegistry = &TruthView::Show};
    return table;
}

void TruthView::Show(TObject* /*sender*/) {
    MarkSettingTruth(form_, truth_);
    summary_.SetCaption(
        SupportSummary(truth_.Counts(), truth_.Release(), LanguageSupportTexts(texts_)));
    MakeRoomForHints();
}

void TruthView::LanguageChosen(TObject* sender) {
    languages_.LanguageComboBoxChange(sender);
    Show(sender);
}

// The label measures each hint the settings can show as a label fitting its caption would;
// without a view nothing is measured and the panel keeps its size. Measuring moves the label
// once per hint, so the same hints at the same width are not measured again.
void TruthView::MakeRoomForHints() {
    std::vector<std::string> hints = EverySettingHint(form_, truth_, texts_);
    const int width = hintLabel_.Width();
    if (hints != measuredHints_ || width != measuredWidth_) {
        measuredNeeded_ = NeededHintHeight(hints, width);
        measuredHints_ = std::move(hints);
        measuredWidth_ = width;
    }
    const int needed = measuredNeeded_;
    // The label takes the height needed even where the panel has grown for it already.
    hintLabel_.SetBounds(hintLabel_.Left(), hintLabel_.Top(), width, needed);
    int growth = needed - restingLabelHeight_;
    int panelGrowth = restingPanelHeight_ + growth - hintPanel_.Height();
    if (panelGrowth == 0)
        return;
    hintPanel_.SetBounds(hintPanel_.Left(), hintPanel_.Top(), hintPanel_.Width(),
                         restingPanelHeight_ + growth);
    form_.SetClientSize(form_.ClientWidth(), form_.ClientHeight() + panelGrowth);
}

int TruthView::NeededHintHeight(const std::vector<std::string>& hints, int width) {
    const std::string shown = hintLabel_.Caption();
    int needed = restingLabelHeight_;
    // A label fitting its caption narrows to the widest line: each hint is measured at the
    // panel's width.
    hintLabel_.SetAutoSize(true);
    for (const std::string& hint : hints) {
        hintLabel_.SetCaption(hint);
        needed = std::max(needed, hintLabel_.Height());
        hintLabel_.SetBounds(hintLabel_.Left(), hintLabel_.Top(), width, restingLabelHeight_);
    }
    hintLabel_.SetAutoSize(false);
    hintLabel_.SetCaption(shown);
    return needed;
}
