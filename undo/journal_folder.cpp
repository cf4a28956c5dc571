/*
 * Writes each journal as a new .reg file, named by the operation's start time and name, with a
 * number added when that name is already taken within the same second. Add lists the folder once,
 * picks the first free number against that listing without regard to letter case, and creates the
 * file. It then hands the same listing to RemoveOldest, which parses the names back into time and
 * number order and deletes the oldest, so that with the new file Kept journals remain. Names that
 * do not parse are neither counted nor removed.
 */
#include "undo/journal_folder.h"

#include "platform/exceptions.h"
#include "platform/services.h"
#include "platform/text_case.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Length of the stamp that Stamp writes for four-digit years; used to cut the stamp from a parsed
// name.
constexpr std::size_t StampLength = 19; // "2026-12-11 14-05-33"
const std::string Extension = ".reg";

std::string Stamp(const LocalTime& t) {
    char text[32];
    // Zero-padded fields make stamps sort as text in time order, which JournalOrder's comparison
    // relies on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::string FileName(const std::string& stamp, const std::string& operation, int number) {
    std::string name = stamp + ' ' + operation;
    // The first file in a second carries no number; the next one gets " (2)".
    if (number > 1)
        name += " (" + std::to_string(number) + ')';
    return name + Extension;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a journal stands among the others: its time, then its number within that second.
struct JournalOrder {
    // Compared member by member: stamp, then number, then name as the final tie-breaker. Number 10
    // therefore sorts after 9, which plain text comparison of the names would not give.
    std::string stamp;
    int number = 1;
    std::string name;
    friend auto operator<=>(const JournalOrder&, const JournalOrder&) = default;
};

std::optional<JournalOrder> OrderOf(const std::string& name) {
    // Each '0' stands for a digit and every other character must match exactly, so the name must
    // begin with a stamp and a space.
    const std::string pattern = "0000-00-00 00-00-00 ";
    if (name.size() < pattern.size() + Extension.size() ||
        name.compare(name.size() - Extension.size(), Extension.size(), Extension) != 0)
        return std::nullopt;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] == '0' ? !IsDigit(name[i]) : name[i] != pattern[i])
            return std::nullopt;
    JournalOrder order{name.substr(0, StampLength), 1, name};
    std::string rest = name.substr(0, name.size() - Extension.size());
    std::size_t open = rest.rfind(" (");
    // open + 3 < size requires at least one character between the parentheses; for example, "...
    // Apply (12)" gives digits "12" and number 12. Non-digits or more than six digits leave number
    // 1, which also keeps stoi within int range.
    if (open != std::string::npos && rest.back() == ')' && open + 3 < rest.size()) {
        std::string digits = rest.substr(open + 2, rest.size() - open - 3);
        if (digits.size() <= 6 && std::all_of(digits.begin(), digits.end(), IsDigit))
            order.number = std::stoi(digits);
    }
    return order;
}

[[noreturn]] void CannotCreate(const std::string& name) {
    throw EFCreateError("Cannot create file " + name);
}

} // namespace

std::string JournalFolder::Add(const LocalTime& started, const std::string& operation,
                               const std::string& content) {
    std::string stamp = Stamp(started);
    // An empty path fails as a create error that names only the file.
    if (path_.empty())
        CannotCreate(FileName(stamp, operation, 1));
    // The error names the file that would have been written, not the folder.
    if (!files_.CreateFolder(path_ + '\\'))
        CannotCreate(path_ + '\\' + FileName(stamp, operation, 1));
    // One listing serves both the choice of the name and the clean-up: under Wine each is a
    // round trip per file.
    std::vector<std::string> present = files_.FindFiles(path_ + "\\*" + Extension);
    auto isTaken = [&](const std::string& name) {
        return std::any_of(present.begin(), present.end(),
                           [&](const std::string& p) { return SameTextIgnoringCase(p, name); });
    };
    int number = 1;
    // Stops at the first name not in the listing; with "... Apply.reg" and "... Apply (2).reg"
    // present, number becomes 3.
    while (isTaken(FileName(stamp, operation, number)))
        ++number;
    std::string fullName = path_ + '\\' + FileName(stamp, operation, number);
    // A failure raises before any old journal is removed.
    if (!files_.CreateNewFile(fullName, content))
        CannotCreate(fullName);
    RemoveOldest(present);
    return fullName;
}

// The journal just written is not among `present`, so it is kept whatever its time says (the
// clock may have been put back).
void JournalFolder::RemoveOldest(const std::vector<std::string>& present) {
    std::vector<JournalOrder> journals;
    for (const std::string& name : present)
        if (std::optional<JournalOrder> order = OrderOf(name))
            journals.push_back(std::move(*order));
    // With fewer than Kept parsed journals, adding the new one stays within the limit.
    if (journals.size() < Kept)
        return;
    std::sort(journals.begin(), journals.end());
    // Removes the n - Kept + 1 oldest; for example, with n = 100 and Kept = 100, only index 0
    // goes, leaving 99 plus the new journal.
    for (std::size_t i = 0; i + Kept - 1 < journals.size(); ++i)
        files_.RemoveFile(path_ + '\\' + journals[i].name);
}
