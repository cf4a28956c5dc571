/*
 * Turns a profile loaded into a window into the bytes of a .reg file or a Registry.pol, plus one
 * line for each setting the file leaves out. Both exports first ask WritesOfProfile for Apply's
 * writes and the named settings, in Apply's order. The .reg path groups the writes into key
 * blocks. The .pol path keeps only value writes under a policy key. Each export reads its own
 * reason field of ExportedSetting to list what it left out.
 */
#include "verbs/profile_export.h"

#include "undo/reg_file.h"
#include "verbs/export_writes.h"
#include "verbs/registry_pol.h"

namespace {

// The writes as .reg blocks: each run of values of one key is one block, and a deleted key
// one block of its own, so that importing the file replays them in their order.
std::vector<RegKeyBlock> RegBlocks(const std::vector<RegistryWrite>& writes) {
    std::vector<RegKeyBlock> blocks;
    const RegistryWrite* previous = nullptr;
    for (const RegistryWrite& write : writes) {
        if (write.removesKey) {
            blocks.push_back({write.key.FullName(), true, {}});
        } else {
            // A value write joins the block before it only when the write just before it set a
            // value of the same key; writes to A, A, B, A give three blocks (A with two values, B,
            // A), so import replays them in order.
            bool sameKey = previous && !previous->removesKey &&
                           previous->key.Identity() == write.key.Identity();
            if (!sameKey)
                blocks.push_back({write.key.FullName(), false, {}});
            blocks.back().values.push_back({write.name, write.value});
        }
        // The pointer stays valid because `writes` is const and never changes during the loop.
        previous = &write;
    }
    return blocks;
}

std::vector<PolRecord> PolRecords(const std::vector<RegistryWrite>& writes) {
    std::vector<PolRecord> records;
    for (const RegistryWrite& write : writes) {
        // Key deletions get no record here and are dropped, as are writes outside a policy key; a
        // write with no value becomes the record that deletes that value.
        if (write.removesKey || !IsPolicyKey(write.key))
            continue;
        records.push_back(write.value ? SetRecord(write.key, write.name, *write.value)
                                      : DeletionRecord(write.key, write.name));
    }
    return records;
}

// `why` picks which reason field to read, so one function serves both files; a setting whose
// reason is empty is held by the file and gives no line.
std::vector<std::string> LeftOut(const std::vector<ExportedSetting>& settings,
                                 std::string ExportedSetting::*why) {
    std::vector<std::string> lines;
    for (const ExportedSetting& setting : settings)
        if (!(setting.*why).empty())
            lines.push_back(setting.place + ": " + setting.*why);
    return lines;
}

} // namespace

ProfileExport ExportRegFile(TForm1& form, const TStringList& profile) {
    ProfileWrites writes = WritesOfProfile(form, profile);
    return {RegFileContent(RegBlocks(writes.writes)),
            LeftOut(writes.settings, &ExportedSetting::leftOutOfReg)};
}

ProfileExport ExportPolFile(TForm1& form, const TStringList& profile) {
    ProfileWrites writes = WritesOfProfile(form, profile);
    return {RegistryPolContent(PolRecords(writes.writes)),
            LeftOut(writes.settings, &ExportedSetting::leftOutOfPol)};
}
