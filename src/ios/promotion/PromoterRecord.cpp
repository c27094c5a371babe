#include "ios/promotion/PromoterRecord.h"

namespace ios {

const std::string& PromoterRecord::objectForKey(std::string_view key) const
{
    static const std::string none;
    if (key == "title")
        return title;
    if (key == "ad_words")
        return adWords;
    if (key == "icon")
        return icon;
    if (key == "url")
        return url;
    return none;
}

}
