// A window whose events two parts handle, each from a table of its own.
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/handler_table.h"
#include "platform/layout_reader.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Part that answers the Box click. Its table maps the layout name BoxClick to a member, and each
// call to that member appends one entry to log.
struct Clicks {
    static const HandlerTable<Clicks>& Handlers() {
        // A function-local static, so every call returns the same table. The designated
        // initializer fills only the notify kind of handler.
        static const HandlerTable<Clicks> table{.notify = {{"BoxClick", &Clicks::BoxClick}}};
        return table;
    }
    void BoxClick(TObject*) { log.push_back("click"); }
    std::vector<std::string> log;
};

// Part that answers key presses bound to the name EditKeyPress. It collects each typed character
// into typed.
struct Keys {
    static const HandlerTable<Keys>& Handlers() {
        static const HandlerTable<Keys> table{.keyPress = {{"EditKeyPress", &Keys::EditKeyPress}}};
        return table;
    }
    void EditKeyPress(TObject*, char16_t& key) { typed += key; }
    std::u16string typed;
};

// Declares the same name as Clicks.
struct OtherClicks {
    static const HandlerTable<OtherClicks>& Handlers() {
        static const HandlerTable<OtherClicks> table{
            .notify = {{"BoxClick", &OtherClicks::BoxClick}}};
        return table;
    }
    void BoxClick(TObject*) {}
};

class HandlerTableTest : public ::testing::Test {
protected:
    // Returns the same layout text for whatever file name the reader asks for.
    void Load(const std::string& layout, const EventHandlers& handlers) {
        LoadLayout(
            *form, "form.layout", [&](std::string_view) -> std::string_view { return layout; },
            handlers);
    }

    FakePlatform platform;
    TApplication app{platform.Services()};
    // Fields initialize in declaration order: the fake platform first, then the application built
    // on its services, then the form that application creates. Reordering them would use a member
    // before it is built.
    TForm* form = app.CreateForm<TForm>();
};

const std::string TwoParts = "object F: TForm\n"
                             "  object Box: TCheckBox\n    OnClick = BoxClick\n  end\n"
                             "  object Edit: TEdit\n    OnKeyPress = EditKeyPress\n  end\n"
                             "end\n";

TEST_F(HandlerTableTest, EachEventReachesThePartThatDeclaredIt) {
    Keys keys;
    std::unique_ptr<Clicks> clicks; // made after the layout, as a part bound to its controls
    JoinedHandlers handlers("test window");
    // Join is given the unique_ptr while it is still empty. The click below still reaches the
    // Clicks made after loading, so the joined handler must reach the object through the pointer
    // when the event fires, not when it is joined.
    handlers.Join(Clicks::Handlers(), clicks);
    handlers.Join(Keys::Handlers(), keys);
    Load(TwoParts, handlers);
    clicks = std::make_unique<Clicks>();
    form->Show();

    // Each simulated user action goes to its own control. The click reaches only Clicks, and the
    // typed characters reach only Keys.
    FindAs<TCheckBox>(*form, "Box").UserClick();
    FindAs<TEdit>(*form, "Edit").UserType("ab");
    EXPECT_EQ(clicks->log, std::vector<std::string>{"click"});
    EXPECT_EQ(keys.typed, u"ab");
}

TEST_F(HandlerTableTest, ANameNoPartDeclaresRaisesAtLoad) {
    Clicks clicks;
    JoinedHandlers handlers("test window");
    handlers.Join(Clicks::Handlers(), clicks);
    try {
        Load(TwoParts, handlers);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidOperation& e) {
        // Only Clicks is joined, so the layout's EditKeyPress has no owner. The message carries
        // the name that was given to JoinedHandlers.
        EXPECT_NE(std::string(e.what()).find("The test window has no handler EditKeyPress"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(HandlerTableTest, ANameTwoPartsDeclareRaisesWhenJoined) {
    Clicks clicks;
    OtherClicks other;
    JoinedHandlers handlers("test window");
    handlers.Join(Clicks::Handlers(), clicks);
    // The clash over BoxClick is caught at Join, before any layout is read.
    EXPECT_THROW(handlers.Join(OtherClicks::Handlers(), other), EInvalidOperation);
}

} // namespace
