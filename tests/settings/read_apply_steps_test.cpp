// The parts' steps of Read and Apply, joined: each place runs its own steps, in the order
// the parts were joined, on the part the window holds when the step runs.
#include "platform/exceptions.h"
#include "platform/memory_registry_store.h"
#include "platform/registry.h"
#include "settings/read_apply_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A part that notes each of its steps as "name place" in a log the test shares.
struct NotingPart {
    void ReadWith(TRegistry&) { log.push_back(name + " read with"); }
    void ReadAfter(TObject*) { log.push_back(name + " read after"); }
    void ApplyWith(TRegistry&) { log.push_back(name + " apply with"); }
    // Also names itself as a thing it could not write.
    void ApplyTo(RegistryStore&, std::vector<UnappliedSetting>& unapplied) {
        log.push_back(name + " apply to");
        unapplied.push_back({nullptr, Unapplied::KeyUnavailable, name});
    }
    void Refuse(TRegistry&) { throw ERegistryException(name + " refused"); }

    std::string name;
    std::vector<std::string>& log;
};

const StepTable<NotingPart> EveryPlace{.readWithRegistry = &NotingPart::ReadWith,
                                       .readAfterRegistry = &NotingPart::ReadAfter,
                                       .applyWithRegistry = &NotingPart::ApplyWith,
                                       .applyToStore = &NotingPart::ApplyTo};

class ReadApplyStepsTest : public ::testing::Test {
protected:
    // Runs every place once, in the order Read and Apply reach them.
    void RunEveryPlace() {
        TRegistry registry(store);
        steps.ReadWithRegistry(registry);
        steps.ReadAfterRegistry(nullptr);
        steps.ApplyWithRegistry(registry);
        steps.ApplyToStore(store, unapplied);
    }

    MemoryRegistryStore store;
    std::vector<std::string> log;
    std::vector<UnappliedSetting> unapplied;
    ReadApplySteps steps;
};

TEST_F(ReadApplyStepsTest, EachPlaceRunsItsStepsInTheOrderThePartsWereJoined) {
    NotingPart first{"first", log};
    NotingPart onlyReads{"reads", log};
    NotingPart last{"last", log};
    steps.Join(EveryPlace, first);
    steps.Join(StepTable<NotingPart>{.readWithRegistry = &NotingPart::ReadWith,
                                     .readAfterRegistry = &NotingPart::ReadAfter},
               onlyReads);
    steps.Join(EveryPlace, last);
    RunEveryPlace();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "first read with", "reads read with", "last read with", "first read after",
                       "reads read after", "last read after", "first apply with", "last apply with",
                       "first apply to", "last apply to"}));
    // What each store step could not write is added to one list, kept in the steps' order.
    ASSERT_EQ(unapplied.size(), 2u);
    EXPECT_EQ(unapplied[0].item, "first");
    EXPECT_EQ(unapplied[1].item, "last");
}

TEST_F(ReadApplyStepsTest, APartJoinedBeforeItExistsIsFoundWhenItsStepRuns) {
    std::unique_ptr<NotingPart> later;
    steps.Join(EveryPlace, later);
    later = std::make_unique<NotingPart>(NotingPart{"made", log});
    RunEveryPlace();
    EXPECT_EQ(log, (std::vector<std::string>{"made read with", "made read after", "made apply with",
                                             "made apply to"}));
}

TEST_F(ReadApplyStepsTest, AStepThatRaisesEndsItsPlaceThere) {
    NotingPart first{"first", log};
    NotingPart refusing{"refusing", log};
    NotingPart last{"last", log};
    steps.Join(EveryPlace, first);
    steps.Join(StepTable<NotingPart>{.applyWithRegistry = &NotingPart::Refuse}, refusing);
    steps.Join(EveryPlace, last);
    TRegistry registry(store);
    EXPECT_THROW(steps.ApplyWithRegistry(registry), ERegistryException);
    EXPECT_EQ(log, (std::vector<std::string>{"first apply with"}));
}

} // namespace
