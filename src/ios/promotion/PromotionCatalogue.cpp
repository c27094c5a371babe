#include "ios/promotion/PromotionCatalogue.h"

#include <nlohmann/json.hpp>

namespace ios {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// A reference with no scheme ("icons/a.png") is relative to the catalogue.
bool hasScheme(std::string_view text)
{
    // There is no scheme when the colon is missing or comes first. Otherwise the scheme must start
    // with a letter, then take only letters, digits, +, - and ., so "C:icon" counts as one while
    // "2x:icon" and "./a:b" do not.
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = text[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

// A relative icon names a file beside the catalogue, else one in the
// shipped pictures folder; a missing one is named beside the catalogue.
std::string resolveIcon(const std::string& icon, const fs::path& file, const fs::path& shippedPictures)
{
    // Empty, schemed and absolute icons pass through unchanged. Filesystem errors go into ec, so a
    // failing call here never throws.
    if (icon.empty() || hasScheme(icon) || icon.front() == '/')
        return icon;
    std::error_code ec;
    fs::path beside = (fs::absolute(file, ec).parent_path() / icon).lexically_normal();
    // The shipped folder is tried only when nothing, not even a dangling link, exists beside the
    // catalogue.
    if (!shippedPictures.empty() && !fs::exists(fs::symlink_status(beside, ec))) {
        fs::path folder = fs::absolute(shippedPictures, ec).lexically_normal();
        fs::path shipped = (folder / icon).lexically_normal();
        // Only a picture inside the shipped folder is taken from there.
        bool inside = !shipped.lexically_relative(folder).empty() && *shipped.lexically_relative(folder).begin() != "..";
        if (inside && fs::exists(fs::symlink_status(shipped, ec)))
            return "file://" + shipped.string();
    }
    // With no shipped match, the beside path is named even if that file is missing.
    return "file://" + beside.string();
}

runtime::Failure failure(const fs::path& file, const std::string& where, const std::string& what)
{
    return { file.string() + ": " + where + ": " + what };
}

}

runtime::Result<PromotionCatalogue::Records> PromotionCatalogue::parse(std::string_view text, const fs::path& file,
                                                                      const fs::path& shippedPictures)
{
    // A null callback and false for exceptions make malformed text come back as a discarded value
    // instead of throwing.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return runtime::Failure { file.string() + ": not valid JSON; a promotion catalogue is a JSON array of records" };
    return fromJson(root, file, shippedPictures);
}

runtime::Result<PromotionCatalogue::Records> PromotionCatalogue::fromJson(const Json& root, const fs::path& file,
                                                                         const fs::path& shippedPictures)
{
    if (!root.is_array())
        return failure(file, "$", "expected an array of records, found " + std::string(root.type_name()));

    Records records;
    records.reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& entry = root[i];
        std::string at = "$[" + std::to_string(i) + "]";
        if (!entry.is_object())
            return failure(file, at, "expected a record (an object), found " + std::string(entry.type_name()));
        PromoterRecord record;
        // Walks the same key table as objectForKey and writes each text through its member
        // pointer. The first missing or non-text key ends the whole read, so no partial list comes
        // back.
        for (const auto& [name, member] : PromoterRecord::fields) {
            std::string key(name);
            auto it = entry.find(key);
            if (it == entry.end())
                return failure(file, at, "the record has no \"" + key + "\"");
            if (!it->is_string())
                return failure(file, at + "." + key, "expected a text, found " + std::string(it->type_name()));
            record.*member = it->get<std::string>();
        }
        // Only the icon is rewritten; title, ad_words and url stay exactly as given.
        record.icon = resolveIcon(record.icon, file, shippedPictures);
        records.push_back(std::move(record));
    }
    return records;
}

}
