#include "platform/text_order.h"

#include "platform/text_case.h"

namespace {

int Sign(int comparison) {
    return (comparison > 0) - (comparison < 0);
}

} // namespace

int CompareTextIgnoringCase(const std::string& a, const std::string& b) {
    // UTF-8 bytes compare in the order of their code points.
    if (int byUpperCase = Sign(UpperCase(a).compare(UpperCase(b))))
        return byUpperCase;
    return Sign(a.compare(b));
}
