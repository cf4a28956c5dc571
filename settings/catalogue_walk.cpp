#include "settings/catalogue_walk.h"

#include "settings/bound_rows.h"
#include "settings/catalogue.h"
#include "settings/key_opening.h"
#include "settings/row_steps.h"

#include "platform/check_box.h"
#include "platform/edit.h"

namespace {

using OpenStep = bool (*)(TRegistry&, const std::string&);

// `step` runs each row whose key opened; `skipped` gets each row whose key did not.
template <class RowStep, class SkipStep>
void Walk(TRegistry& registry, const std::vector<BoundRow>& rows, OpenStep open, RowStep step,
          SkipStep skipped) {
    // The key of the visit in progress (none between visits), and whether it opened.
    const std::string* visiting = nullptr;
    bool opened = false;
    for (const BoundRow& b : rows) {
        const SettingRow& r = *b.row;
        if (registry.RootKey() != r.root) {
            registry.SetRootKey(r.root);
            visiting = nullptr;
        }
        if (OpensOwnKeys(r.encoding)) {
            registry.CloseKey();
            visiting = nullptr;
            step(registry, b);
            continue;
        }
        // Neighbouring rows of one root with the same key share one visit.
        if (!visiting || *visiting != r.key) {
            visiting = &r.key;
            opened = open(registry, r.key);
        }
        if (opened)
            step(registry, b);
        else
            skipped(b);
    }
    registry.CloseKey();
}

} // namespace

void ReadCatalogue(TRegistry& registry, const std::vector<BoundRow>& rows) {
    Walk(registry, rows, OpenToRead, ReadRow, [](const BoundRow&) {});
}

std::vector<UnappliedSetting> ApplyCatalogue(TRegistry& registry,
                                             const std::vector<BoundRow>& rows) {
    std::vector<UnappliedSetting> unapplied;
    auto control = [](const BoundRow& b) -> const TControl* {
        return b.box ? static_cast<const TControl*>(b.box) : b.edit;
    };
    Walk(
        registry, rows, OpenToWrite,
        [&](TRegistry& opened, const BoundRow& b) {
            if (std::optional<Unapplied> why = ApplyRow(opened, b))
                unapplied.push_back({control(b), *why, {}});
        },
        [&](const BoundRow& b) {
            if (IsMarked(b))
                unapplied.push_back({control(b), Unapplied::KeyUnavailable, {}});
        });
    return unapplied;
}
