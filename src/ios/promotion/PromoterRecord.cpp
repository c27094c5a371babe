/*
 * Maps each catalogue key to a PromoterRecord member pointer, so objectForKey and the catalogue
 * reader share one table instead of naming each field.
 */
#include "ios/promotion/PromoterRecord.h"

namespace ios {

const PromoterRecord::Field PromoterRecord::fields[4] = {
    { "title", &PromoterRecord::title },
    { "ad_words", &PromoterRecord::adWords },
    { "icon", &PromoterRecord::icon },
    { "url", &PromoterRecord::url },
};

const std::string& PromoterRecord::objectForKey(std::string_view key) const
{
    static const std::string none;
    for (const Field& field : fields) {
        if (field.key == key)
            return this->*field.text;
    }
    return none;
}

}
