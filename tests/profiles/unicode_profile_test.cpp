// Text in any script travels from the registry through the window, a profile and back to
// the registry exactly: nothing is lost to a code page on the way.
#include "platform/file_text.h"
#include "platform/registry_store.h"
#include "tests/profiles/profiles_fixture.h"
#include "tests/support/utf16le_bytes.h"

#include <algorithm>

namespace {

const std::string CurrentVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";
const std::string Owner = "张伟 Ελένη";

class UnicodeProfileTest : public ProfilesTest {
protected:
    void PutOwner(const std::string& name) {
        auto key = platform.registry.OpenKeyIn(RootKey::LocalMachine, RegistryView::Bits64,
                                               CurrentVersionKey, true);
        ASSERT_TRUE(key);
        ASSERT_TRUE(
            key->SetExact("RegisteredOwner", ExactValue::Text(RegistryTypeCode::String, name)));
    }
    std::optional<ExactValue> StoredOwner() {
        auto key = platform.registry.OpenKeyIn(RootKey::LocalMachine, RegistryView::Bits64,
                                               CurrentVersionKey, false);
        return key ? key->QueryExact("RegisteredOwner") : std::nullopt;
    }
};

TEST_F(UnicodeProfileTest, ARegisteredOwnerInAnyScriptSurvivesTheWindowAProfileAndApply) {
    PutOwner(Owner);
    Read();
    TEdit& owner = Edit("RegisteredOwnerEdit");
    EXPECT_EQ(owner.Text(), "张伟 Ελένη");

    std::vector<std::string> lines = SaveProfile();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RegisteredOwnerEdit=张伟 Ελένη"), lines.end());
    EXPECT_EQ(DecodeFileText(*platform.files.Content(ProfileName), InvalidBytes::Replace).encoding,
              FileEncoding::Utf8WithMark);

    // Loaded into a freshly read window, the profile changes nothing.
    Read();
    OpenProfile(ProfileName);
    EXPECT_EQ(owner.Text(), "张伟 Ελένη");
    EXPECT_FALSE(Marked("RegisteredOwnerEdit"));
    EXPECT_EQ(Count(), 0);
    ApplyNow();
    EXPECT_EQ(StoredOwner(), ExactValue::Text(RegistryTypeCode::String, Owner));

    Type("RegisteredOwnerEdit", "\b\bη 😀");
    EXPECT_TRUE(Marked("RegisteredOwnerEdit"));
    Apply();
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_EQ(StoredOwner(), ExactValue::Text(RegistryTypeCode::String, "张伟 Ελέη 😀"));
    EXPECT_EQ(owner.Text(), "张伟 Ελέη 😀");
}

// Each encoding a profile may come in; a byte not valid in it stops the load at its line,
// with what came before applied.
TEST_F(UnicodeProfileTest, ReadsEveryEncodingAndStopsAtAnInvalidLine) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string owner; // after the load
        bool logOff;       // BoxNoLogOff, on the line after the owner's
        int badLine;       // 0 for none
    };
    const std::string bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"Windows1250", "BoxNoRun=1\r\nRegisteredOwnerEdit=\xA3ucja\r\nBoxNoLogOff=1\r\n", "Łucja",
         true, 0},
        {"Utf8WithoutMark", "BoxNoRun=1\nRegisteredOwnerEdit=Ελένη\nBoxNoLogOff=1\n", "Ελένη", true,
         0},
        {"Utf8", bom + "BoxNoRun=1\r\nRegisteredOwnerEdit=张伟\r\nBoxNoLogOff=1\r\n", "张伟", true,
         0},
        {"Utf8CutSequence", bom + "BoxNoRun=1\r\nRegisteredOwnerEdit=\xE5\xBC\r\nBoxNoLogOff=1\r\n",
         "", false, 2},
        {"Utf8EncodedSurrogate",
         bom + "BoxNoRun=1\rBoxNoLogOff=1\rRegisteredOwnerEdit=\xED\xA0\x80\r", "", true, 3},
        {"Utf16", Utf16LeFileBytes(u"BoxNoRun=1\r\nRegisteredOwnerEdit=Σοφία\r\nBoxNoLogOff=1\r\n"),
         "Σοφία", true, 0},
        {"Utf16OddLastByte",
         Utf16LeFileBytes(u"BoxNoRun=1\r\nRegisteredOwnerEdit=Σοφία\r\nBoxNoLogOff=1\r\nx") + "y",
         "Σοφία", true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box("BoxNoRun").SetChecked(false);
        Box("BoxNoLogOff").SetChecked(false);
        Edit("RegisteredOwnerEdit").SetText("");
        Read();
        platform.messageBoxes.shown.clear();
        Load(c.bytes);
        EXPECT_TRUE(Box("BoxNoRun").Checked());
        EXPECT_EQ(Edit("RegisteredOwnerEdit").Text(), c.owner);
        EXPECT_EQ(Box("BoxNoLogOff").Checked(), c.logOff);
        if (c.badLine == 0) {
            EXPECT_EQ(ErrorCount(), 0);
            continue;
        }
        ASSERT_EQ(ErrorCount(), 1);
        EXPECT_EQ(ErrorText(), "Invalid text at line " + std::to_string(c.badLine) + " of file " +
                                   ProfileName + ".");
    }
}

// An icon section cut short by an invalid line stops there for that reason.
TEST_F(UnicodeProfileTest, AnIconSectionCutByAnInvalidLineNamesThatLine) {
    std::string bytes = "\xEF\xBB\xBF[Ikony]\r\n" + Location(0) + "\r\nC:\\\xFF.ico,0\r\n";
    Load(bytes);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Invalid text at line 3 of file " + ProfileName + ".");
}

} // namespace
