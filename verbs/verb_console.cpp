/*
 * Console plumbing for verbs: KeptConsole forwards each line and keeps a copy for the /log file,
 * and ConsoleMessageBoxes turns a box into error lines with a fixed answer.
 */
#include "verbs/verb_console.h"

void KeptConsole::Out(const std::string& line) {
    console_.Out(line);
    lines_.push_back(line);
}

void KeptConsole::Error(const std::string& line) {
    console_.Error(line);
    lines_.push_back(line);
}

std::string LogFileContent(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    return content;
}

int ConsoleMessageBoxes::Show(TForm* /*owner*/, const std::string& text,
                              const std::string& /*caption*/, unsigned flags) {
    std::size_t start = 0;
    // The loop splits at LF and drops a trailing CR; `<=` makes "a\n" print "a" and then an empty
    // line, and makes empty text print one empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        console_.Error(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    constexpr unsigned ButtonsMask = 0x0F;
    // Only the button bits choose the answer: YesNo gets No, YesNoCancel gets Cancel, and every
    // other set gets OK.
    switch (flags & ButtonsMask) {
    case mb::YesNo:
        return mb::IdNo;
    case mb::YesNoCancel:
        return mb::IdCancel;
    default:
        return mb::IdOk;
    }
}
