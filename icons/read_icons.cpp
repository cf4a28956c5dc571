// Read's icon step: each slot's location from the first registry place that configures
// one, or the slot's default, and its picture from that location.
#include "icons/icon_batch.h"
#include "icons/icon_location.h"
#include "icons/icon_places.h"
#include "icons/icon_slots.h"
#include "icons/shell_icons.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "platform/list_box.h"
#include "platform/registry.h"
#include "platform/str_to_int.h"

#include <exception>
#include <memory>

// What one slot takes from the read: its location and, when there is one, the icon to
// show. The pictures of all slots are extracted together when the first of them is asked
// for, since reading a file once for many icons is much faster than once for each.
struct ShellIcons::SlotLoad {
    int slot;
    std::string location;
    std::optional<IconRequest> picture;
};

void ShellIcons::ReadIcons() {
    std::vector<SlotLoad> loads;
    std::exception_ptr failure;
    {
        TRegistry registry(form_.Application().Services().registry);
        try {
            for (const IconSlot& slot : IconSlots())
                ReadSlotIcon(registry, slot, loads);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // The slots before a failing one are loaded as if each had been loaded in turn.
    LoadSlots(loads);
    if (failure)
        std::rethrow_exception(failure);
    list_.Repaint();
}

void ShellIcons::IconStep(TObject*) {
    ClearIconMarks();
    ReadIcons();
}

void ShellIcons::ReadSlotIcon(TRegistry& registry, const IconSlot& slot,
                              std::vector<SlotLoad>& loads) {
    if (std::optional<std::string> location = ReadConfiguredLocation(registry, slot)) {
        std::optional<IconLocationParts> parts = SplitIconLocation(*location);
        // A text without a comma leaves the slot as it was.
        if (!parts)
            return;
        if (form_.Application().Services().files.FileExists(parts->file)) {
            // The location stays the slot's even when its index does not convert.
            loads.push_back({slot.position, *location, std::nullopt});
            loads.back().picture = IconRequest{parts->file, StrToInt(parts->indexText)};
            return;
        }
    }
    loads.push_back({slot.position, DefaultIconLocation(slot),
                     IconRequest{DefaultIconFile(slot), DefaultIconIndex(slot)}});
}

void ShellIcons::LoadSlots(const std::vector<SlotLoad>& loads) {
    // The same request as the slot's last one gives the same picture, so it adds nothing to
    // wait for: every Read and every Apply would otherwise pile up another picture to come
    // on each slot while the list is not shown.
    std::vector<const SlotLoad*> changed;
    std::vector<IconRequest> requests;
    for (const SlotLoad& load : loads) {
        IconLocations.at(load.slot) = load.location;
        if (!load.picture || requested_.at(load.slot) == load.picture)
            continue;
        requested_.at(load.slot) = load.picture;
        changed.push_back(&load);
        requests.push_back(*load.picture);
    }
    if (changed.empty())
        return;
    // The pictures wait until the list shows them: the program starts on another tab.
    auto pictures =
        std::make_shared<LaterIcons>(form_.Application().Services().icons, std::move(requests));
    for (std::size_t i = 0; i < changed.size(); ++i)
        // A slot whose file has no such icon keeps the picture it had.
        images_.ReplaceIconLater(changed[i]->slot, [pictures, i] { return pictures->Picture(i); });
}
