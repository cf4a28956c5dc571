#include "undo/undo_journal.h"

#include "platform/services.h"
#include "undo/journal_folder.h"
#include "undo/prior_state.h"
#include "undo/real_keys.h"
#include "undo/rehearsal_store.h"

UndoJournal::UndoJournal(const Platform& services)
    : registry_(services.registry), files_(services.files), folders_(services.folders),
      clock_(services.clock) {}

std::string UndoJournal::SaveBefore(const std::string& operation,
                                    const std::function<void(RegistryStore&)>& writes) {
    LocalTime started = clock_.Now();
    std::string content;
    {
        // The keys stay open from the rehearsal to the capture, and are closed before the
        // writes run for real.
        RealKeys registry(registry_);
        RehearsalStore rehearsal(registry);
        writes(rehearsal);
        const RehearsalRecord& record = rehearsal.Record();
        // Writes that change nothing leave nothing to undo.
        if (!record.changesAnything)
            return {};
        content = RegFileContent(PriorState(record, registry));
    }
    std::string home = folders_.LocalApplicationData();
    std::string folder = home.empty() ? home : home + "\\Sorvanto\\Undo";
    return JournalFolder(files_, folder).Add(started, operation, content);
}
