// "Od&buduj": the cache file goes, the icon size is set to "0" and back to "32" around the
// notices to the shell, and nothing of the window changes.
#include "platform/check_box.h"
#include "tests/icons/icons_fixture.h"

#include <vector>

namespace {

// One log of what the rebuild does to the files, the registry and the shell, in order.
using Journal = std::vector<std::string>;

// Logs each shell notice into the shared journal and opens nothing, so the notices appear in their
// place among the file and registry steps.
class JournalShell : public Shell {
public:
    explicit JournalShell(Journal& log) : log_(log) {}
    void Open(TForm* /*owner*/, const std::string& /*file*/) override {}
    void NotifyImagesChanged() override { log_.push_back("images changed"); }
    void NotifyAssociationsChanged() override { log_.push_back("associations changed"); }
    void BroadcastWindowMetricsChanged() override { log_.push_back("metrics broadcast"); }

private:
    Journal& log_;
};

class JournalFiles : public MemoryFileSystem {
public:
    explicit JournalFiles(Journal& log) : log_(log) {}
    // Logs before delegating, so a removal attempt shows in the journal even when the file is
    // already gone.
    bool RemoveFile(const std::string& name) override {
        log_.push_back("remove " + name);
        return MemoryFileSystem::RemoveFile(name);
    }

private:
    Journal& log_;
};

// Wraps a key from the real store and logs only value writes; reads, deletions and listings pass
// straight through.
class JournalKey : public RegistryKey {
public:
    JournalKey(std::unique_ptr<RegistryKey> inner, Journal& log)
        : inner_(std::move(inner)), log_(log) {}
    std::optional<ExactValue> QueryExact(const std::string& name) override {
        return inner_->QueryExact(name);
    }
    bool SetExact(const std::string& name, const ExactValue& value) override {
        // The value is shown through RegistryValue's data text, for example "set Shell Icon Size =
        // 0".
        log_.push_back("set " + name + " = " + RegistryValue::FromExact(value).data);
        return inner_->SetExact(name, value);
    }
    bool DeleteValue(const std::string& name) override { return inner_->DeleteValue(name); }
    std::vector<std::string> SubKeyNames() override { return inner_->SubKeyNames(); }
    std::vector<std::string> ValueNames() override { return inner_->ValueNames(); }

private:
    std::unique_ptr<RegistryKey> inner_;
    Journal& log_;
};

// Sits in front of the fixture's registry, so every key it opens comes back wrapped in a
// JournalKey.
class JournalStore : public RegistryStore {
public:
    JournalStore(RegistryStore& inner, Journal& log) : inner_(inner), log_(log) {}
    bool KeyExistsIn(RootKey root, RegistryView view, const std::string& path) override {
        return inner_.KeyExistsIn(root, view, path);
    }
    std::unique_ptr<RegistryKey> OpenKeyIn(RootKey root, RegistryView view, const std::string& path,
                                           bool create) override {
        auto key = inner_.OpenKeyIn(root, view, path, create);
        // A failed open stays null instead of becoming a wrapper around nothing, so callers still
        // see the failure.
        return key ? std::make_unique<JournalKey>(std::move(key), log_) : nullptr;
    }
    bool DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) override {
        return inner_.DeleteKeyIn(root, view, path);
    }

private:
    RegistryStore& inner_;
    Journal& log_;
};

class RebuildTest : public IconsTest {
protected:
    // The cache file gives the rebuild something to remove. The starting size of 48 differs from
    // the 32 the rebuild ends at.
    void Prepare() override {
        files.windowsDirectory = "C:\\WIN";
        files.AddFile("C:\\WIN\\ShellIconCache", "cache");
        platform.Replace(shell).Replace(files).Replace(store);
        Put(HKCU, paths::WindowMetrics, "Shell Icon Size", Sz("48"));
    }

    // Declared before the three journaling parts, which hold references to it; members are built
    // in declaration order.
    Journal log;
    JournalShell shell{log};
    JournalFiles files{log};
    JournalStore store{platform.registry, log};
};

TEST_F(RebuildTest, RunsItsStepsInOrderAndLeavesTheWindowAlone) {
    ASSERT_TRUE(Box("ShellIconSizeBox").Checked());
    Click("BoxNoRun");
    // Makes two marked changes, which the test later checks are still there.
    RestoreDefault(6);
    // Drops whatever the setup wrote, so only the rebuild's steps are compared.
    log.clear();
    PressButton("RCIButton");
    // The size drops to 0 around the image and association notices, then returns to 32 with a
    // second metrics broadcast.
    EXPECT_EQ(log, (Journal{"remove C:\\WIN\\ShellIconCache", "set Shell Icon Size = 0",
                            "images changed", "associations changed", "metrics broadcast",
                            "set Shell Icon Size = 32", "metrics broadcast"}));
    EXPECT_EQ(platform.registry.Get(HKCU, paths::WindowMetrics, "Shell Icon Size"), Sz("32"));
    EXPECT_FALSE(files.FileExists("C:\\WIN\\ShellIconCache"));
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(Marked("BoxNoRun"));
    EXPECT_TRUE(SlotMarked(6));
    EXPECT_TRUE(Box("ShellIconSizeBox").Checked());
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RebuildTest, WithoutACacheFileOrASizeItStillEndsAt32) {
    files.RemoveFile("C:\\WIN\\ShellIconCache");
    // With the whole WindowMetrics key gone, the final 32 has to land in a key that no longer
    // existed.
    platform.registry.DeleteKey(HKCU, paths::WindowMetrics);
    PressButton("RCIButton");
    EXPECT_EQ(platform.registry.Get(HKCU, paths::WindowMetrics, "Shell Icon Size"), Sz("32"));
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(RebuildTest, AJournalThatCannotBeWrittenStopsItBeforeItsFirstStep) {
    // Makes the undo journal fail to be created. The empty log, the kept file and the size still
    // at 48 show that no step ran.
    files.RefuseCreatingUnder(platform.folders.localApplicationData + "\\Sorvanto\\Undo");
    log.clear();
    PressButton("RCIButton");
    EXPECT_EQ(log, Journal{});
    EXPECT_TRUE(files.FileExists("C:\\WIN\\ShellIconCache"));
    EXPECT_EQ(platform.registry.Get(HKCU, paths::WindowMetrics, "Shell Icon Size"), Sz("48"));
    ASSERT_EQ(ErrorCount(), 1);
    // rfind at position 0 returning 0 means the text starts with this prefix; the rest of the
    // message is not pinned.
    EXPECT_EQ(platform.messageBoxes.shown[0].text.rfind("Cannot create file ", 0), 0u)
        << platform.messageBoxes.shown[0].text;
}

} // namespace
