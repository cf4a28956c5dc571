#include "platform/registry_name_case.h"

#include "platform/text_case.h"

namespace {

constexpr char32_t MicroSign = 0x00B5;
constexpr char32_t FinalSigma = 0x03C2;

} // namespace

char32_t RegistryUpperCaseOf(char32_t code) {
    return code == MicroSign || code == FinalSigma ? code : UpperCaseOf(code);
}

std::string RegistryUpperCase(std::string_view name) {
    return UpperCaseBy(name, RegistryUpperCaseOf);
}

bool SameRegistryName(std::string_view a, std::string_view b) {
    // Most names compared are spelled alike or differ early, so folding waits for a mismatch.
    return a == b || SameTextBy(a, b, RegistryUpperCaseOf);
}
