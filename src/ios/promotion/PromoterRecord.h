#pragma once

#include <string>
#include <string_view>

namespace ios {

// One promoted game of a promotion catalogue, read by key the way the lists
// read it: "title", "ad_words", "icon" (the icon's URL) and "url" (the
// game's page).
struct PromoterRecord {
    std::string title;
    std::string adWords;
    std::string icon;
    std::string url;

    // Each key of a record and the text it names, in catalogue order.
    struct Field {
        std::string_view key;
        std::string PromoterRecord::*text;
    };
    static const Field fields[4];

    // The text under key, empty for a key the record does not have.
    const std::string& objectForKey(std::string_view key) const;

    bool operator==(const PromoterRecord&) const = default;
};

}
