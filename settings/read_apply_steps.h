#pragma once
// The steps the parts of a window add to Read and Apply, joined once in the order they run
// in. Read and Apply run the steps of each place where they reach it, in that order; a step
// that raises ends the place and the action there.
#include "platform/step_table.h"
#include "settings/unapplied.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class ReadApplySteps {
public:
    // A part the window holds by value.
    template <class Part> void Join(const StepTable<Part>& table, Part& part) {
        JoinFound(table, [&part]() -> Part& { return part; });
    }
    // A part the window creates later: it is found when its step runs.
    template <class Part>
    void Join(const StepTable<Part>& table, const std::unique_ptr<Part>& part) {
        JoinFound(table, [&part]() -> Part& { return *part; });
    }

    void ReadWithRegistry(TRegistry& registry) const { Run(readWithRegistry_, registry); }
    void ReadAfterRegistry(TObject* sender) const { Run(readAfterRegistry_, sender); }
    void ApplyWithRegistry(TRegistry& registry) const { Run(applyWithRegistry_, registry); }
    void ApplyToStore(RegistryStore& store, std::vector<UnappliedSetting>& unapplied) const {
        for (const auto& step : applyToStore_)
            step(store, unapplied);
    }

private:
    template <class Argument> using Steps = std::vector<std::function<void(Argument)>>;

    template <class Part, class FindPart>
    void JoinFound(const StepTable<Part>& table, FindPart part) {
        Add(readWithRegistry_, table.readWithRegistry, part);
        Add(readAfterRegistry_, table.readAfterRegistry, part);
        Add(applyWithRegistry_, table.applyWithRegistry, part);
        if (table.applyToStore)
            applyToStore_.push_back(
                [=, step = table.applyToStore](RegistryStore& store,
                                               std::vector<UnappliedSetting>& unapplied) {
                    (part().*step)(store, unapplied);
                });
    }

    template <class Argument, class Part, class FindPart>
    static void Add(Steps<Argument>& steps, void (Part::*method)(Argument), FindPart part) {
        if (method)
            steps.push_back([=](Argument argument) { (part().*method)(argument); });
    }

    template <class Argument>
    static void Run(const Steps<Argument>& steps, std::type_identity_t<Argument> argument) {
        for (const auto& step : steps)
            step(argument);
    }

    Steps<TRegistry&> readWithRegistry_;
    Steps<TObject*> readAfterRegistry_;
    Steps<TRegistry&> applyWithRegistry_;
    std::vector<std::function<void(RegistryStore&, std::vector<UnappliedSetting>&)>> applyToStore_;
};
