#pragma once
// TImageList: a list of icons of one size; it keeps its own reference to each picture. A
// picture may also be given as a function, run the first time the picture is asked for.
#include "platform/component.h"
#include "platform/icon.h"
#include "platform/layout_value.h"

#include <functional>
#include <vector>

class TCanvas;

class TImageList : public TComponent {
public:
    using TComponent::TComponent;
    std::string_view ClassName() const override { return "TImageList"; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return static_cast<int>(images_.size()); }
    const TIcon& Icon(int index) const;

    void Clear() { images_.clear(); }
    // Appends an icon and returns its index; an empty icon is refused.
    int AddIcon(const TIcon& icon);
    // Replaces image `index`; an empty icon or a bad index raises "Unable to Replace Image".
    void ReplaceIcon(int index, const TIcon& icon);
    // Image `index` becomes what `source` gives when it is first asked for; if that is an
    // empty icon, the image stays what it was before this call (which may itself still be
    // to come). A bad index raises "Unable to Replace Image".
    void ReplaceIconLater(int index, std::function<TIcon()> source);
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

    bool SetProperty(const std::string& name, const LayoutValue& value) override;

private:
    struct Image {
        TIcon icon;
        // Pictures still to come, the latest last.
        std::vector<std::function<TIcon()>> later;
    };
    const TIcon& Resolved(int index) const;

    int width_ = 16;
    int height_ = 16;
    mutable std::vector<Image> images_;
};
