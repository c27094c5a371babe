/*
 * Drives the paged loading behind a promotion list. requestPage snapshots the key, network state,
 * page size and generation on the main thread. A worker passes the load gate, reads one slice of
 * the catalogue through loadPage, and posts the result back to the main thread. There, the
 * generation check drops pages outdated by a newer first-page request, or whose list is gone,
 * before the counters change and the delegate is told. Clicks go to analytics and open only as
 * http or https pages.
 */
#include "ios/promotion/PromotionListView.h"

#include "ios/Analytics.h"
#include "ios/AppFolders.h"
#include "ios/LoadGate.h"
#include "ios/MainThread.h"
#include "ios/NSLog.h"
#include "ios/SettingsFile.h"
#include "ios/UIDevice.h"
#include "ios/Workers.h"
#include "ios/promotion/PromotionCatalogue.h"

#include "runtime/media/UrlOpener.h"

#include <algorithm>

namespace ios {

namespace fs = std::filesystem;

namespace {

// What a worker brings back: a page of records, or an error.
struct Page {
    std::vector<PromoterRecord> records;
    // True when this slice reached the catalogue's end, which makes later
    // requestMorePromoterInBackground calls do nothing.
    bool last = false;
    std::optional<NSError> error;
};

// The records of a catalogue file: the file read by the settings reader,
// its relative icons beside it or among the shipped pictures.
runtime::Result<PromotionCatalogue::Records> readCatalogue(const fs::path& file)
{
    auto json = SettingsFile::read(file);
    if (!json)
        return json.error();
    // Relative icons resolve against the file actually read, with assets/promotion as the fallback
    // folder.
    return PromotionCatalogue::fromJson(json.value(), file, AppFolders::assets() / "promotion");
}

Page loadPage(const fs::path& relative, bool network, int offset, int size)
{
    Page page;
    // An empty path is how requestPage marks a key that failed its letters-and-digits check.
    if (relative.empty()) {
        page.error = NSError { PromotionListView::errorDomain, PromotionListView::BrokenCatalogue,
                               "the application key is not a plain name of letters and digits" };
        return page;
    }
    // The offline check comes before any file is read, so an offline device fails without touching
    // the catalogue.
    if (!network) {
        page.error = NSError { PromotionListView::errorDomain, PromotionListView::NoNetwork,
                               "no network: the device is set to be offline" };
        return page;
    }
    // A broken catalogue of the user's is said once and the shipped one
    // serves; a broken shipped one fails the page.
    auto catalogue = SettingsFile::userOrShipped<PromotionCatalogue::Records>(relative, readCatalogue);
    if (!catalogue) {
        page.error = NSError { PromotionListView::errorDomain, PromotionListView::BrokenCatalogue, catalogue.message() };
        return page;
    }
    auto& records = catalogue.value();
    size_t total = records.size();
    // Both ends are clamped to the total, so an offset past the end gives an empty last page. With
    // 20 records, offset 15 and size 15, begin is 15, end is min(20, 30) = 20, and last is set.
    size_t begin = std::min(total, static_cast<size_t>(offset));
    size_t end = std::min(total, begin + static_cast<size_t>(size));
    page.records.assign(std::make_move_iterator(records.begin() + begin), std::make_move_iterator(records.begin() + end));
    page.last = end >= total;
    return page;
}

bool isWebAddress(const std::string& url)
{
    auto startsWith = [&](std::string_view scheme) {
        if (url.size() < scheme.size())
            return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != scheme[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

}

PromotionListView::PromotionListView(CGRect frame, UITableViewStyle style, std::string appKey, std::string slotId,
                                     std::weak_ptr<UIViewController> currentViewController)
    : UITableView(frame, style)
    , m_appKey(std::move(appKey))
    , m_slotId(std::move(slotId))
    , m_currentViewController(std::move(currentViewController))
{
}

PromotionListView::~PromotionListView() = default;

fs::path PromotionListView::catalogueName(const std::string& appKey)
{
    return fs::path("promotion") / (appKey + ".json");
}

void PromotionListView::requestPromoterDataInBackground()
{
    // Bumping the generation makes any page still on its way stale, and the counters restart from
    // the first record.
    ++m_generation;
    m_loadedCount = 0;
    m_allLoaded = false;
    requestPage(0);
}

void PromotionListView::requestMorePromoterInBackground()
{
    // With a page in flight or the list complete this does nothing, so repeated calls while
    // scrolling ask for no duplicate pages.
    if (m_loading || m_allLoaded)
        return;
    requestPage(m_loadedCount);
}

void PromotionListView::requestPage(int offset)
{
    m_loading = true;
    // The key names a file; a key that is no plain name finds no catalogue.
    bool plainKey = !m_appKey.empty() && std::all_of(m_appKey.begin(), m_appKey.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    fs::path file = plainKey ? catalogueName(m_appKey) : fs::path();
    // Network state, page size and generation are read now on the calling thread and copied into
    // the worker, so later changes do not affect this request.
    bool network = UIDevice::currentDevice().isNetworkAvailable();
    int size = m_pageSize;
    int generation = m_generation;
    std::weak_ptr<UIView> weakList = weak_from_this();
    std::string what = "promotion page of " + m_appKey + " from record " + std::to_string(offset);
    Workers::run([=] {
        LoadGate::current()->pass(what);
        Page page = loadPage(file, network, offset, size);
        MainThread::perform([weakList, generation, page = std::move(page)]() mutable {
            auto list = std::static_pointer_cast<PromotionListView>(weakList.lock());
            // A page for a destroyed list or an older generation is dropped silently; m_loading is
            // then left to the newer request.
            if (!list || list->m_generation != generation)
                return;
            list->m_loading = false;
            auto delegate = list->m_dataLoadDelegate.lock();
            // A failed page leaves the counters alone, so the next requestMorePromoterInBackground
            // retries the same offset.
            if (page.error) {
                NSLog("Promotion list %s: the page failed: %s", list->m_appKey.c_str(), page.error->localizedDescription.c_str());
                if (delegate)
                    delegate->didFailWithError(*list, *page.error);
                return;
            }
            // The count advances by the records actually handed over. A 20-record catalogue in
            // pages of 15 gives 15, then 20, and then m_allLoaded is set.
            list->m_loadedCount += static_cast<int>(page.records.size());
            list->m_allLoaded = page.last;
            if (delegate)
                delegate->promotionListDidLoad(*list, page.records);
        }, MainThread::Wait::No);
    });
}

void PromotionListView::didClickPromoterAtIndex(const PromoterRecord& promoter, int index)
{
    // The click is recorded before the address is checked, so refused addresses are counted too.
    Analytics::event("promotion_click " + m_appKey + " " + std::to_string(index) + " " + promoter.url);
    if (!isWebAddress(promoter.url)) {
        NSLog("Promotion list %s: not opening \"%s\": only http and https pages open", m_appKey.c_str(), promoter.url.c_str());
        return;
    }
    auto opener = runtime::UrlOpener::current();
    if (!opener) {
        NSLog("Promotion list %s: no browser available to open %s", m_appKey.c_str(), promoter.url.c_str());
        return;
    }
    opener->open(promoter.url, "");
}

}
