/*
 * Keeps a list of icons in which each slot holds a current icon plus pending picture sources.
 * Every read through Icon or Draw goes through Resolved, which runs the pending sources once and
 * stores the result. Indexes are checked against Count, and Width and Height are the only layout
 * properties accepted.
 */
#include "platform/image_list.h"

#include "platform/canvas.h"
#include "platform/exceptions.h"

const TIcon& TImageList::Icon(int index) const {
    if (index < 0 || index >= Count())
        throw EInvalidOperation("Image list index out of bounds");
    return Resolved(index);
}

int TImageList::AddIcon(const TIcon& icon) {
    if (icon.Empty())
        throw EInvalidOperation("Unable to Add Image");
    images_.push_back({icon, {}});
    return Count() - 1;
}

void TImageList::ReplaceIcon(int index, const TIcon& icon) {
    if (icon.Empty() || index < 0 || index >= Count())
        throw EInvalidOperation("Unable to Replace Image");
    images_[index] = {icon, {}};
}

void TImageList::ReplaceIconLater(int index, std::function<TIcon()> source) {
    if (!source || index < 0 || index >= Count())
        throw EInvalidOperation("Unable to Replace Image");
    images_[index].later.push_back(std::move(source));
}

// Runs on const reads because images_ is mutable. Clearing later after the loop drops a source
// that gave an empty icon as well, so each source runs at most once.
const TIcon& TImageList::Resolved(int index) const {
    Image& image = images_[index];
    // The latest picture that turns out not to be empty wins; older ones then never run.
    for (auto source = image.later.rbegin(); source != image.later.rend(); ++source) {
        TIcon icon = (*source)();
        if (!icon.Empty()) {
            image.icon = std::move(icon);
            break;
        }
    }
    image.later.clear();
    return image.icon;
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
    // An out-of-range index draws nothing, where Icon would raise.
    if (index >= 0 && index < Count())
        canvas.DrawIcon(x, y, Resolved(index), enabled);
}

bool TImageList::SetProperty(const std::string& name, const LayoutValue& v) {
    if (name == "Width")
        width_ = v.AsInt();
    else if (name == "Height")
        height_ = v.AsInt();
    else
        return false;
    return true;
}
