#pragma once

#include "ios/UITableView.h"
#include "ios/UIViewController.h"
#include "ios/promotion/PromoterRecord.h"
#include "ios/promotion/PromotionListDelegate.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ios {

// The promotion client's list of promoted games: a table view that loads
// its application key's catalogue page by page and hands each page to its
// data-load delegate. The catalogue is promotion/<key>.json in the config
// folder when there is one, else in assets. Each page is read on a worker
// behind the load gate; the delegate hears of it on the main thread, and
// not at all once the list is gone or a new first page was asked for. A
// broken catalogue in the config folder is said in one log line (once)
// and the shipped one serves; a missing or broken shipped catalogue, or a
// device without network, fails the page with one log line.
//
// Automatic filling, where the client would fill the table with its own
// cells, is not offered: the table's data source fills it.
class PromotionListView : public UITableView {
public:
    static constexpr const char* errorDomain = "PromotionListErrorDomain";
    enum ErrorCode { NoNetwork = 1, BrokenCatalogue = 2 };

    PromotionListView(CGRect frame, UITableViewStyle style, std::string appKey, std::string slotId,
                      std::weak_ptr<UIViewController> currentViewController);
    ~PromotionListView() override;

    const std::string& appKey() const { return m_appKey; }
    const std::string& slotId() const { return m_slotId; }
    UIViewControllerPtr currentViewController() const { return m_currentViewController.lock(); }

    bool autoFill() const { return m_autoFill; }
    void setAutoFill(bool autoFill) { m_autoFill = autoFill; }
    int pageSize() const { return m_pageSize; }
    // Pages hold at least one record.
    void setPageSize(int size) { m_pageSize = size > 0 ? size : 1; }
    std::shared_ptr<PromotionListDelegate> dataLoadDelegate() const { return m_dataLoadDelegate.lock(); }
    void setDataLoadDelegate(std::weak_ptr<PromotionListDelegate> delegate) { m_dataLoadDelegate = std::move(delegate); }

    // Loads the first page in the background, forgetting any page on its
    // way.
    void requestPromoterDataInBackground();
    // Loads the page after the records loaded so far, unless a page is on
    // its way or every record is loaded.
    void requestMorePromoterInBackground();
    bool isAllLoaded() const { return m_allLoaded; }
    bool isLoading() const { return m_loading; }
    // The number of records handed to the delegate since the first page.
    int loadedCount() const { return m_loadedCount; }

    // The player chose a promoter: opens its page in the browser (only
    // http and https addresses) and records the choice with analytics.
    void didClickPromoterAtIndex(const PromoterRecord& promoter, int index);

    // A key's catalogue by its path relative to the config folder and
    // assets.
    static std::filesystem::path catalogueName(const std::string& appKey);

private:
    void requestPage(int offset);

    std::string m_appKey;
    std::string m_slotId;
    std::weak_ptr<UIViewController> m_currentViewController;
    bool m_autoFill = true;
    int m_pageSize = 15;
    std::weak_ptr<PromotionListDelegate> m_dataLoadDelegate;
    bool m_allLoaded = false;
    bool m_loading = false;
    int m_loadedCount = 0;
    // Which request a page answers; a new first page outdates the others.
    int m_generation = 0;
};

}
