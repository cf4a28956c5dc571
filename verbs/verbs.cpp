#include "verbs/verbs.h"

#include "platform/services.h"

std::optional<int> RunVerb(const Platform& platform, const std::vector<std::string>& arguments,
                           VerbFront front) {
    if (front == VerbFront::Console && !arguments.empty() && !arguments[0].empty() &&
        (arguments[0][0] == '/' || arguments[0][0] == '-')) {
        platform.console.Error("Unknown switch: " + arguments[0]);
        return 2;
    }
    return std::nullopt;
}
