#pragma once
// Command lines and the arguments Windows splits them into: the native tests hold the
// portable splitter to them, and the Wine tests hold the system's own CommandLineToArgvW to
// them, so the table cannot drift from the real rules.
#include <string>
#include <vector>

struct CommandLineCase {
    std::string line;
    std::vector<std::string> arguments;
};

inline const std::vector<CommandLineCase>& CommandLineCases() {
    static const std::vector<CommandLineCase> cases = {
        {"sorvanto", {}},
        {"sorvanto   ", {}},
        {"sorvanto /check x.svp", {"/check", "x.svp"}},
        {"sorvanto \t/apply\t\t\"C:\\My Files\\x.svp\"  ", {"/apply", "C:\\My Files\\x.svp"}},
        // The program's name: up to its closing quote, spaces and backslashes inside it.
        {"\"C:\\Program Files\\Sorvanto\\sorvanto.com\" /check", {"/check"}},
        {"\"C:\\Program Files\\x.com\"/check a", {"/check", "a"}},
        {"\"C:\\Program Files\\x.com", {}},
        {"C:\\a\"b c\" d", {"c d"}},
        // Backslashes count only before a quote.
        {"p \\\\server\\share\\x.svp a\\\\b", {"\\\\server\\share\\x.svp", "a\\\\b"}},
        {"p \"C:\\out\\\\\" next", {"C:\\out\\", "next"}},
        {"p a\\\"b", {"a\"b"}},
        {"p a\\\\\\\"b", {"a\\\"b"}},
        {"p a\\\\\\\\\"b c\"", {"a\\\\b c"}},
        {"p \"a\\\"b\"", {"a\"b"}},
        // Quotes group anywhere in an argument and can make an empty one.
        {"p \"\"", {""}},
        {"p \"\" x \"\"", {"", "x", ""}},
        {"p /log\"C:\\a b.txt\"", {"/logC:\\a b.txt"}},
        {"p \"unclosed arg", {"unclosed arg"}},
        // Runs of quotes: every third is a literal quote.
        {"p a\"\"b", {"ab"}},
        {"p \"a\"\"b c\"", {"a\"b", "c"}},
        {"p \"\"\"a\"\"\"", {"\"a\""}},
        {"p \"\"\"\" x", {"\" x"}},
        {"p a\\\"\"\"b", {"a\"b"}},
        // Text outside ASCII passes through.
        {"p \"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85\"",
         {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85"}},
    };
    return cases;
}
