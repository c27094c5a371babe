#pragma once

#include "ios/NSError.h"
#include "ios/promotion/PromoterRecord.h"

#include <vector>

namespace ios {

class PromotionListView;

// Hears what became of a promotion list's page requests, on the main
// thread.
class PromotionListDelegate {
public:
    virtual ~PromotionListDelegate() = default;
    // promotionListDidLoad:promoters: the records of the page, possibly none.
    virtual void promotionListDidLoad(PromotionListView& list, const std::vector<PromoterRecord>& promoters) = 0;
    // promotionList:didFailWithError:
    virtual void didFailWithError(PromotionListView& list, const NSError& error) = 0;
};

}
