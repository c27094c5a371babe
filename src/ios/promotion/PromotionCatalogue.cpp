#include "ios/promotion/PromotionCatalogue.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ios {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// A reference with no scheme ("icons/a.png") is relative to the catalogue.
bool hasScheme(std::string_view text)
{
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

std::string resolveIcon(const std::string& icon, const fs::path& file)
{
    if (icon.empty() || hasScheme(icon) || icon.front() == '/')
        return icon;
    std::error_code ec;
    fs::path folder = fs::absolute(file, ec).parent_path();
    return "file://" + (folder / icon).lexically_normal().string();
}

PromotionCatalogue::Result failure(const fs::path& file, const std::string& where, const std::string& what)
{
    return { {}, file.string() + ": " + where + ": " + what };
}

}

PromotionCatalogue::Result PromotionCatalogue::read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return { {}, file.string() + ": cannot open the promotion catalogue (missing or unreadable)" };
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return { {}, file.string() + ": cannot read the promotion catalogue" };
    return parse(text.str(), file);
}

PromotionCatalogue::Result PromotionCatalogue::parse(std::string_view text, const fs::path& file)
{
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return { {}, file.string() + ": not valid JSON; a promotion catalogue is a JSON array of records" };
    if (!root.is_array())
        return failure(file, "$", "expected an array of records, found " + std::string(root.type_name()));

    Result result;
    result.records.reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const Json& entry = root[i];
        std::string at = "$[" + std::to_string(i) + "]";
        if (!entry.is_object())
            return failure(file, at, "expected a record (an object), found " + std::string(entry.type_name()));
        PromoterRecord record;
        for (const auto& [name, member] : PromoterRecord::fields) {
            std::string key(name);
            auto it = entry.find(key);
            if (it == entry.end())
                return failure(file, at, "the record has no \"" + key + "\"");
            if (!it->is_string())
                return failure(file, at + "." + key, "expected a text, found " + std::string(it->type_name()));
            record.*member = it->get<std::string>();
        }
        record.icon = resolveIcon(record.icon, file);
        result.records.push_back(std::move(record));
    }
    return result;
}

}
