/*
 * Checks the icon list's indexing rules. AddIcon returns the slot it filled, ReplaceIcon swaps a
 * slot in place, and ReplaceIconLater queues a maker that runs only when Icon asks for that slot.
 * Empty icons and indexes outside the list raise EInvalidOperation, and a refused replace leaves
 * the list as it was.
 */
#include "platform/image_list.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Wraps a fake image tagged with source. The tests compare icons with == and expect it to tell
// these apart.
TIcon MakeIcon(const char* source) {
    return TIcon(std::make_shared<FakeIconImage>(source));
}

} // namespace

TEST(ImageListTest, AddAndReplaceKeepTheirPlaces) {
    TImageList list(nullptr);
    TIcon a = MakeIcon("a"), b = MakeIcon("b"), c = MakeIcon("c");
    EXPECT_EQ(list.AddIcon(a), 0);
    EXPECT_EQ(list.AddIcon(b), 1);
    list.ReplaceIcon(0, c);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Icon(0), c);
    EXPECT_EQ(list.Icon(1), b);
    // A default TIcon is empty, and the list refuses it. Index 2 is one past the last slot of a
    // two-item list.
    EXPECT_THROW(list.AddIcon(TIcon()), EInvalidOperation);
    EXPECT_THROW(list.Icon(2), EInvalidOperation);
}

TEST(ImageListTest, ReplacingWithNothingOrOutsideTheListRaises) {
    TImageList list(nullptr);
    TIcon icon = MakeIcon("a");
    list.AddIcon(icon);
    struct Case {
        int index;
        TIcon with;
    } cases[] = {{0, TIcon()}, {1, icon}, {-1, icon}};
    for (const auto& c : cases) {
        try {
            list.ReplaceIcon(c.index, c.with);
            ADD_FAILURE() << "no error for " << c.index;
        } catch (const EInvalidOperation& e) {
            EXPECT_STREQ(e.what(), "Unable to Replace Image");
        }
    }
    // None of the refused calls touched slot 0.
    EXPECT_EQ(list.Icon(0), icon);
}

// A picture given later runs once, when first asked for; an empty one leaves the picture
// before it, even one still to come; a replaced picture never runs.
TEST(ImageListTest, APictureGivenLaterIsMadeWhenFirstAskedFor) {
    TImageList list(nullptr);
    TIcon a = MakeIcon("a"), b = MakeIcon("b"), c = MakeIcon("c");
    std::vector<std::string> ran;
    auto later = [&](const std::string& name, const TIcon& icon) {
        return [&ran, name, icon] {
            ran.push_back(name);
            return icon;
        };
    };
    for (int i = 0; i < 3; ++i)
        list.AddIcon(a);
    list.ReplaceIconLater(0, later("b", b));
    list.ReplaceIconLater(1, later("b1", b));
    // Slot 1 now has two pending makers, and the newer one yields an empty icon.
    list.ReplaceIconLater(1, later("none", TIcon()));
    list.ReplaceIconLater(2, later("replaced", b));
    // An immediate replace discards the maker still pending for slot 2.
    list.ReplaceIcon(2, c);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(ran.empty());

    EXPECT_EQ(list.Icon(0), b);
    // Asked for twice, slot 0 runs its maker once and keeps the icon it made.
    EXPECT_EQ(list.Icon(0), b);
    EXPECT_EQ(ran, std::vector<std::string>({"b"}));
    EXPECT_EQ(list.Icon(1), b);
    EXPECT_EQ(list.Icon(2), c);
    // Slot 1 ran its newest maker first. Its empty result fell back to the older b1, which then
    // ran. Slot 2's maker never ran.
    EXPECT_EQ(ran, std::vector<std::string>({"b", "none", "b1"}));

    list.ReplaceIconLater(0, later("nothing", TIcon()));
    // An empty result queued after the icon was made leaves the made b in place.
    EXPECT_EQ(list.Icon(0), b);
    // Index 3 equals Count, so even a deferred replace is refused at once.
    EXPECT_THROW(list.ReplaceIconLater(3, later("outside", c)), EInvalidOperation);
}
