/*
 * A path is split at its backslashes. In the 32-bit view of HKEY_LOCAL_MACHINE\Software,
 * "WOW6432Node" is inserted after the first part unless the second part is already Classes or
 * WOW6432Node, compared without regard to letter case. PathIn64BitView joins the parts again.
 */
#include "platform/registry_view.h"

#include "platform/registry_name_case.h"

#include <algorithm>

namespace {

std::vector<std::string> SplitRegistryPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The test start <= path.size() lets the part after the last backslash be taken. An empty path
    // gives no parts, and "\A\\B" gives A and B.
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('\\', start), path.size());
        if (end > start)
            parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool KeptApart(RootKey root, RegistryView view, const std::vector<std::string>& parts) {
    if (view != RegistryView::Bits32 || root != RootKey::LocalMachine || parts.empty() ||
        !SameRegistryName(parts[0], "Software"))
        return false;
    // "Software" alone becomes "Software\WOW6432Node", while "SOFTWARE\wow6432node\X" stays as it
    // is.
    return parts.size() == 1 ||
           !(SameRegistryName(parts[1], "Classes") || SameRegistryName(parts[1], "WOW6432Node"));
}

} // namespace

std::vector<std::string> PartsIn64BitView(RootKey root, RegistryView view, std::string_view path) {
    std::vector<std::string> parts = SplitRegistryPath(path);
    if (KeptApart(root, view, parts))
        parts.insert(parts.begin() + 1, "WOW6432Node");
    return parts;
}

std::string PathIn64BitView(RootKey root, RegistryView view, std::string_view path) {
    std::string joined;
    for (const std::string& part : PartsIn64BitView(root, view, path)) {
        if (!joined.empty())
            joined += '\\';
        joined += part;
    }
    return joined;
}
