/*
 * Keeps the lines of a TStringList in one vector and checks each index, raising EStringListError
 * outside the list. A sorted list is ordered by CompareTextIgnoringCase, case-blind then exact;
 * Add finds duplicates case-blind and obeys the Duplicates setting, while Insert and Set put a
 * line where asked even in a sorted list. Name=value look-ups split each line at its first "=" and
 * match names case-blind. SetText and Text turn one whole text into lines and back, and the file
 * methods pass that text through the encoding of file_text.h.
 */
#include "platform/string_list.h"

#include "platform/exceptions.h"
#include "platform/file_text.h"
#include "platform/services.h"
#include "platform/text_case.h"
#include "platform/text_order.h"

#include <algorithm>
#include <string_view>

namespace {

[[noreturn]] void IndexOutOfBounds(int index) {
    throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

// Equal only for identical texts, so stable_sort and upper_bound get a strict order in which two
// distinct lines never tie.
bool LessText(const std::string& a, const std::string& b) {
    return CompareTextIgnoringCase(a, b) < 0;
}

// Compares upper-cased bytes alone, coarser than LessText but agreeing with its first stage, so
// lower_bound with it finds the start of the group of lines equal but for case.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return UpperCase(a) < UpperCase(b);
}

} // namespace

const std::string& TStringList::operator[](int index) const {
    if (index < 0 || index >= Count())
        IndexOutOfBounds(index);
    return lines_[index];
}

void TStringList::SetSorted(bool sorted) {
    // Sorting happens only when Sorted turns on; turning it off keeps the current order, and lines
    // Insert or Set placed out of order stay there until Sorted goes off and on again.
    if (sorted && !sorted_)
        std::stable_sort(lines_.begin(), lines_.end(), LessText);
    sorted_ = sorted;
}

int TStringList::Add(const std::string& line) {
    if (!sorted_) {
        lines_.push_back(line);
        return Count() - 1;
    }
    // Lines that differ only in letter case sit together, the sorted order placing them by
    // their exact text; each counts as a duplicate of the others.
    auto first = std::lower_bound(lines_.begin(), lines_.end(), line, LessIgnoringCase);
    // Example: with "apple", "Banana" sorted, adding "BANANA" makes lower_bound land on "Banana";
    // dupIgnore returns 1 without inserting, while dupAccept inserts it at 1, before "Banana",
    // since the exact order puts 'A' before 'a'.
    if (first != lines_.end() && SameTextIgnoringCase(*first, line)) {
        if (duplicates_ == TDuplicates::dupIgnore)
            return static_cast<int>(first - lines_.begin());
        if (duplicates_ == TDuplicates::dupError)
            throw EStringListError("String list does not allow duplicates");
    }
    // An equal line goes after the equal ones already there, so adding keeps arrival order.
    auto place = std::upper_bound(first, lines_.end(), line, LessText);
    // The position is taken before insert, which invalidates the iterator place.
    auto index = place - lines_.begin();
    lines_.insert(place, line);
    return static_cast<int>(index);
}

void TStringList::Insert(int index, const std::string& line) {
    if (index < 0 || index > Count())
        IndexOutOfBounds(index);
    lines_.insert(lines_.begin() + index, line);
}

void TStringList::Set(int index, const std::string& line) {
    if (index < 0 || index >= Count())
        IndexOutOfBounds(index);
    lines_[index] = line;
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count())
        IndexOutOfBounds(index);
    lines_.erase(lines_.begin() + index);
}

int TStringList::IndexOf(const std::string& line) const {
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(lines_[i], line))
            return i;
    return -1;
}

std::string TStringList::Names(int index) const {
    // Goes through operator[] so a bad index raises as elsewhere; a line starting with "=" has the
    // name "".
    const std::string& line = (*this)[index];
    std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

int TStringList::IndexOfName(const std::string& name) const {
    // A line without "=" has no name, so it never matches, not even "".
    for (int i = 0; i < Count(); ++i) {
        std::size_t equals = lines_[i].find('=');
        if (equals != std::string::npos &&
            SameTextIgnoringCase(std::string_view(lines_[i]).substr(0, equals), name))
            return i;
    }
    return -1;
}

std::string TStringList::Values(const std::string& name) const {
    int index = IndexOfName(name);
    if (index < 0)
        return {};
    const std::string& line = lines_[index];
    // IndexOfName matched only a line with "=", so find cannot give npos here; for "a=b=c" the
    // value is "b=c".
    return line.substr(line.find('=') + 1);
}

void TStringList::SetValue(const std::string& name, const std::string& value) {
    int index = IndexOfName(name);
    // An empty value removes the line instead of storing "name=", which Values would read as ""
    // anyway.
    if (value.empty()) {
        if (index >= 0)
            Delete(index);
        return;
    }
    std::string line = name + "=" + value;
    // A replaced line keeps its place even in a sorted list; a new line goes through Add, so a
    // sorted list puts it in order.
    if (index >= 0)
        lines_[index] = std::move(line);
    else
        Add(line);
}

void TStringList::SetText(const std::string& whole) {
    Clear();
    // find gives npos when there is no NUL, and min clamps that to the size.
    std::string_view text(whole.data(), std::min(whole.find('\0'), whole.size()));
    std::size_t start = 0;
    // A text ending in a line end adds no empty last line: "a\r\n" leaves start at the size and
    // the loop stops.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Add(std::string(text.substr(start)));
            break;
        }
        // Lines go through Add, so a sorted list orders them and applies the Duplicates rule as
        // they arrive.
        Add(std::string(text.substr(start, end - start)));
        // Example: "a\r\r\nb" gives "a", "" and "b": the first CR is followed by CR, so it ends a
        // line alone, and the next CR LF counts as one end.
        bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
}

std::string TStringList::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        // Because the last line ends too, SetText(Text()) gives the same lines back for lines
        // holding no CR, LF or NUL.
        text += "\r\n";
    }
    return text;
}

std::optional<int> TStringList::LoadFromFile(FileSystem& files, const std::string& name,
                                             InvalidBytes invalid) {
    std::optional<std::string> content = files.ReadFile(name);
    // An empty optional from ReadFile means the file could not be read; it raises before the list
    // is touched.
    if (!content)
        throw EFOpenError("Cannot open file " + name);
    FileText read = DecodeFileText(*content, invalid);
    // The list is cleared and refilled only after the whole content decoded, and the first bad
    // line is passed on as decoding found it.
    SetText(read.text);
    return read.firstBadLine;
}

void TStringList::SaveToFile(FileSystem& files, const std::string& name) const {
    if (!files.ReplaceContent(name, EncodeFileText(Text())))
        throw EFCreateError("Cannot create file " + name);
}
