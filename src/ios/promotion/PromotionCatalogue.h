#pragma once

#include "ios/promotion/PromoterRecord.h"
#include "runtime/script/Result.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string_view>
#include <vector>

namespace ios {

// Reads a promotion catalogue: a JSON array of records, each an object with
// the texts "title", "ad_words", "icon" and "url" (other keys are ignored).
// An icon given as a relative reference ("icons/a.png") names a file beside
// the catalogue or, when there is none there, in the shipped pictures
// folder (so a shipped catalogue copied into the config folder keeps its
// pictures), and comes back as that file's "file://" URL; any other icon
// text is kept as it is. A broken catalogue gives one error naming the
// file, the JSON path in it and what is wrong, and no records.
//
// The file itself is read with SettingsFile::read.
class PromotionCatalogue {
public:
    using Records = std::vector<PromoterRecord>;

    // The records of a catalogue's JSON value, read from file.
    static runtime::Result<Records> fromJson(const nlohmann::json& root, const std::filesystem::path& file,
                                             const std::filesystem::path& shippedPictures = {});
    // Reads text as the contents of file (which is only named in errors and
    // used to resolve relative icons).
    static runtime::Result<Records> parse(std::string_view text, const std::filesystem::path& file,
                                          const std::filesystem::path& shippedPictures = {});
};

}
