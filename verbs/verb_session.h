#pragma once
// A verb's run of the program: the main window made as the program makes it, never shown (so
// no window is made), on services whose message boxes print to standard error. Its creation
// runs Read and applies the recorded language, or English, which it never records.
#include "i18n/message_texts.h"
#include "platform/application.h"
#include "platform/memory_registry_store.h"
#include "verbs/verb_console.h"

#include <optional>
#include <string>

class TForm1;

// The registry the window reads: the user's, or none (an empty one) for a verb that needs
// only the window's controls and texts.
enum class SessionRegistry { User, None };

// The platform's services with a verb's own registry, message boxes and console in their place.
Platform VerbServices(const Platform& platform, RegistryStore& registry, MessageBoxes& boxes,
                      Console& console);

class VerbSession {
public:
    VerbSession(const Platform& platform, SessionRegistry registry);
    VerbSession(const VerbSession&) = delete;
    VerbSession& operator=(const VerbSession&) = delete;

    const Platform& Services() const { return application_.Services(); }
    TForm1& Form() const { return *form_; }
    MessageTexts& Texts() { return texts_; }
    // A verb's text in the window's language.
    const std::string& Text(const char* key) const { return texts_.Named(key); }

    // When a password is stored and `given` is not exactly it, why the verb may not go on.
    std::optional<std::string> PasswordRefusal(const std::optional<std::string>& given) const;

private:
    MemoryRegistryStore emptyRegistry_;
    ConsoleMessageBoxes boxes_;
    // The message texts outlive the window.
    MessageTexts texts_;
    TApplication application_;
    TForm1* form_ = nullptr;
};
