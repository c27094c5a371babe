#pragma once

#include "ios/promotion/PromoterRecord.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ios {

// Reads a promotion catalogue: a JSON array of records, each an object with
// the texts "title", "ad_words", "icon" and "url" (other keys are ignored).
// An icon given as a relative reference ("icons/a.png") names a file beside
// the catalogue and comes back as that file's "file://" URL; any other icon
// text is kept as it is. A broken file gives one error naming the file, the
// place in it and what is wrong, and no records.
class PromotionCatalogue {
public:
    struct Result {
        std::vector<PromoterRecord> records;
        std::string error; // empty when the catalogue was read

        bool ok() const { return error.empty(); }
    };

    // Reads the file.
    static Result read(const std::filesystem::path& file);
    // Reads text as the contents of file (which is only named in errors and
    // used to resolve relative icons).
    static Result parse(std::string_view text, const std::filesystem::path& file);
};

}
