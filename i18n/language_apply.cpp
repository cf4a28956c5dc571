#include "i18n/language_file.h"

#include "i18n/message_texts.h"
#include "platform/code_points.h"
#include "platform/control.h"
#include "platform/exceptions.h"
#include "platform/list_box.h"

#include <cstddef>
#include <optional>

namespace {

// The classes whose caption a file may set; a panel's too, although the export writes none.
bool TakesCaption(const TComponent& component) {
    for (const char* name :
         {"TLabel", "TSpeedButton", "TCheckBox", "TGroupBox", "TTabSheet", "TPanel"})
        if (component.ClassNameIs(name))
            return true;
    return false;
}

bool IsKeyLine(const std::string& line) {
    return line.find('=') != std::string::npos;
}

// The lines of a file with a reading position. Item and Strings lines are taken whatever
// they hold, and a file that ends among them is an error.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}

    bool AtEnd() const { return next_ >= lines_.size(); }
    const std::string& Peek() const { return lines_[next_]; }
    const std::string& Take() {
        if (AtEnd())
            throw EStringListError("List index out of bounds (" + std::to_string(next_) + ")");
        return lines_[next_++];
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

// The name a header line gives: the line without its first and last characters, brackets
// or not.
std::string SectionName(const std::string& header) {
    return WithoutLastCodePoints(WithoutFirstCodePoints(header, 1), 1);
}

struct KeyLine {
    std::string key;
    std::string value;
};

// The next line while it is a key line, split at its first "=".
std::optional<KeyLine> TakeKeyLine(LineReader& reader) {
    if (reader.AtEnd() || !IsKeyLine(reader.Peek()))
        return std::nullopt;
    const std::string& line = reader.Take();
    std::size_t equals = line.find('=');
    return KeyLine{line.substr(0, equals), line.substr(equals + 1)};
}

// The key lines of a found component's section. Keys are compared exactly. A note is
// taken only by a control that has one.
void ApplyKeyLines(TComponent& component, MessageTexts& texts, LineReader& reader) {
    auto* control = dynamic_cast<TControl*>(&component);
    while (std::optional<KeyLine> line = TakeKeyLine(reader)) {
        if (!control)
            continue;
        if (line->key == "Hint")
            control->SetHint(line->value);
        else if (line->key == "Caption" && TakesCaption(*control))
            control->SetCaption(line->value);
        else if (line->key == "Note")
            texts.SetNote(control->Name(), line->value);
    }
}

// The Texts section's lines replace the named texts whose keys they give.
void ApplyNamedTexts(MessageTexts& texts, LineReader& reader) {
    while (std::optional<KeyLine> line = TakeKeyLine(reader))
        texts.SetNamed(line->key, line->value);
}

} // namespace

void ApplyLanguageFile(TComponent& form, MessageTexts& texts,
                       const std::vector<std::string>& lines) {
    auto* iconList = dynamic_cast<TListBox*>(form.FindComponent(IconListName));
    LineReader reader(lines);
    while (!reader.AtEnd()) {
        const std::string& line = reader.Take();
        if (IsKeyLine(line))
            continue;
        std::string name = SectionName(line);
        if (TComponent* component = form.FindComponent(name)) {
            ApplyKeyLines(*component, texts, reader);
            if (component == iconList)
                for (int item = 0; item < iconList->Count(); ++item)
                    iconList->SetItem(item, reader.Take());
        } else if (name == "Strings") {
            for (int i = 1; i <= MessageTexts::Count; ++i)
                texts.Set(static_cast<MessageText>(i), reader.Take());
        } else if (name == "Texts") {
            ApplyNamedTexts(texts, reader);
        }
    }
}
