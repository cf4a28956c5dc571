#pragma once
// Extracting the icons of many locations at once: one read of a file for each run of
// nearby indices instead of one read per icon, with the same pictures as one Extract each.
#include "platform/icon.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class Icons;

struct IconRequest {
    std::string file;
    int index = 0;
    friend bool operator==(const IconRequest&, const IconRequest&) = default;
};

// Picture i is the icon of request i, empty where the file has none.
std::vector<TIcon> ExtractIcons(Icons& icons, const std::vector<IconRequest>& requests);

// The pictures of many requests, extracted together the first time any of them is asked for,
// so that nobody waits for icons that are never shown.
class LaterIcons {
public:
    LaterIcons(Icons& icons, std::vector<IconRequest> requests)
        : icons_(icons), requests_(std::move(requests)) {}
    // The picture of request i, as ExtractIcons gives it; the first call extracts them all.
    TIcon Picture(std::size_t i);

private:
    Icons& icons_;
    std::vector<IconRequest> requests_;
    std::vector<TIcon> pictures_;
    bool extracted_ = false;
};
