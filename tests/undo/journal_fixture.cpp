/*
 * Helpers for the journal tests. RunUnderJournal journals a set of registry writes and then
 * performs them, ImportJournal loads a written journal back into the registry, MarkEveryRow
 * changes every catalogue control, and PressApply clicks Apply, sending any error to the
 * application's handler.
 */
#include "tests/undo/journal_fixture.h"

#include "platform/check_box.h"
#include "platform/edit.h"
#include "settings/catalogue.h"
#include "tests/undo/reg_file_reader.h"
#include "undo/undo_journal.h"

#include <gtest/gtest.h>

void JournalTest::RunUnderJournal(const std::string& operation,
                                  const std::function<void(RegistryStore&)>& writes) {
    // The same writes are handed to the journal first, then run on the real store, so the journal
    // is saved before anything changes.
    UndoJournal(platform.Services()).SaveBefore(operation, writes);
    writes(platform.registry);
}

void JournalTest::ImportJournal(const std::string& name) {
    std::optional<std::string> content = platform.files.Content(name);
    // A failed ASSERT returns only from this helper; the calling test goes on but is already
    // marked failed.
    ASSERT_TRUE(content.has_value());
    ImportRegFile(*content, platform.registry);
}

void JournalTest::MarkEveryRow() {
    for (const SettingRow& row : Catalogue()) {
        if (HoldsEdit(row.encoding)) {
            auto& edit = Get<TEdit>(row.control);
            // Alternating between "1" and "2" makes the new text always differ from the current
            // one.
            edit.TextEditedByUser(edit.Text() == "1" ? "2" : "1");
        } else {
            auto& box = Get<TCheckBox>(row.control);
            box.SetChecked(!box.Checked());
        }
    }
}

void JournalTest::PressApply() {
    try {
        Click("ZastosujButton");
    } catch (const std::exception& e) {
        app->HandleException(e);
    }
}
