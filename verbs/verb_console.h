#pragma once
// What a verb prints: its lines go to the console, and with /log also to a file, and the
// boxes the window's code would show become lines on standard error, since no verb may
// wait for a click.
#include "platform/services.h"

#include <string>
#include <vector>

// Passes every line on to the console and keeps it, out and errors in the order written.
class KeptConsole : public Console {
public:
    explicit KeptConsole(Console& console) : console_(console) {}
    void Out(const std::string& line) override;
    void Error(const std::string& line) override;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    Console& console_;
    std::vector<std::string> lines_;
};

// The lines as a log file holds them: UTF-8, each ended by CR LF.
std::string LogFileContent(const std::vector<std::string>& lines);

// A box's text, line by line, on standard error; the answer is the one that goes ahead with
// nothing: OK, No, or Cancel.
class ConsoleMessageBoxes : public MessageBoxes {
public:
    explicit ConsoleMessageBoxes(Console& console) : console_(console) {}
    int Show(TForm* owner, const std::string& text, const std::string& caption,
             unsigned flags) override;

private:
    Console& console_;
};
