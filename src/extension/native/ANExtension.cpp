#include "extension/native/ANExtension.h"

#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/VirKeyBoradANE.h"

// Promotion feature (UMUPFANE):
#include "extension/native/Extensions/UMUPFANE.h"

// Advertisement feature (AdANE):
#include "extension/native/Extensions/AdANE.h"

// Leaderboard feature (GameCenterANE):
#include "extension/native/Extensions/GameCenterANE.h"

#include "ios/Analytics.h"

#include <new>

namespace native {

namespace {

// The entry points' state: set by the context initializer, emptied by the
// finalizer.
std::unique_ptr<std::vector<std::shared_ptr<ANEDelegate>>> pDelegateList;
uint32_t functionNum = 0;
std::unique_ptr<FRENamedFunction_[]> pFunctionTable;

// The lists and tables of earlier contexts that a later initialization
// replaced without a finalizer: the earlier contexts' functions still
// point at their feature objects, so these stay alive.
std::vector<std::unique_ptr<std::vector<std::shared_ptr<ANEDelegate>>>> supersededLists;
std::vector<std::unique_ptr<FRENamedFunction_[]>> supersededTables;

// A service whose feature object is not built yet: it offers the
// service's function names, each doing nothing and answering none, or the
// Boolean the script side expects.
class NullFeature : public ANEDelegate {
public:
    struct Entry {
        const char* name;
        NativeFunctionPtr function;
    };

    explicit NullFeature(std::vector<Entry> entries) : m_entries(std::move(entries)) { }

    int getFunctionNum() override { return static_cast<int>(m_entries.size()); }
    void registerFuncs(FRENamedFunction_* firstEntry) override
    {
        for (size_t i = 0; i < m_entries.size(); ++i)
            firstEntry[i] = { reinterpret_cast<const uint8_t*>(m_entries[i].name), this, m_entries[i].function };
    }

    static FREObject none(FREContext, void*, uint32_t, FREObject[]) { return nullptr; }
    static FREObject no(FREContext, void*, uint32_t, FREObject[]) { return boolean(0); }
    static FREObject yes(FREContext, void*, uint32_t, FREObject[]) { return boolean(1); }

private:
    static FREObject boolean(uint32_t value)
    {
        FREObject result = nullptr;
        return FRENewObjectFromBool(value, &result) == NATIVE_OK ? result : nullptr;
    }

    std::vector<Entry> m_entries;
};

// The services' start-up steps, one block per feature object. Each service
// fills its own block with its feature object and calls.

// Promotion: created first of all; it starts analytics reporting and asks
// for the online parameters.
std::shared_ptr<ANEDelegate> createPromotion()
{
    return UMUPFANE::init();
}
void startCheckPopup(ANEDelegate& promotion)
{
    static_cast<UMUPFANE&>(promotion).StartCheckPopup();
}

// Advertisement: the first banner (GameConfig's SetAdPosition) and the
// full-screen request.
std::shared_ptr<AdANE> createAdvertisement() { return AdANE::init(); }
void setFirstBanner(AdANE& advertisement) { SetAdPosition(&advertisement); }
void showFullScreenAd(AdANE* advertisement)
{
    if (advertisement)
        advertisement->showFullScreenAd();
}

// Leaderboard: sign-in starts at once.
std::shared_ptr<GameCenterANE> createLeaderboard() { return GameCenterANE::init(); }
void authenticateLocalUser(GameCenterANE& leaderboard) { leaderboard.authenticateLocalUser(); }

void append(const std::shared_ptr<ANEDelegate>& feature)
{
    functionNum += static_cast<uint32_t>(feature->getFunctionNum());
    pDelegateList->push_back(feature);
}

}

void ANExtension::registerExtension()
{
    registerNativeExtension(extensionId, ExtInitializer, ExtFinalizer);
}

const std::vector<std::shared_ptr<ANEDelegate>>* ANExtension::delegateList() { return pDelegateList.get(); }

uint32_t ANExtension::functionNum() { return native::functionNum; }

const FRENamedFunction_* ANExtension::functionTable() { return pFunctionTable.get(); }

}

using namespace native;

extern "C" void ExtInitializer(void** extDataToSet, FREContextInitializer* ctxInitializerToSet,
                               FREContextFinalizer* ctxFinalizerToSet)
{
    *extDataToSet = nullptr;
    *ctxInitializerToSet = &ContextInitializer;
    *ctxFinalizerToSet = &ContextFinalizer;
}

extern "C" void ExtFinalizer(void*)
{
}

extern "C" void ContextInitializer(void*, const uint8_t*, FREContext ctx, uint32_t* numFunctionsToSet,
                                   const FRENamedFunction_** functionsToSet)
{
    // 1. A new, empty feature list, counting from 0. A context made while
    // another lives leaves the other's objects and table alone.
    if (pDelegateList)
        supersededLists.push_back(std::move(pDelegateList));
    if (pFunctionTable)
        supersededTables.push_back(std::move(pFunctionTable));
    pDelegateList = std::make_unique<std::vector<std::shared_ptr<ANEDelegate>>>();
    functionNum = 0;
    // 2, 3. Promotion first (analytics starts before the first banner),
    // then the advertisement.
    std::shared_ptr<ANEDelegate> promotion = createPromotion();
    std::shared_ptr<AdANE> advertisement = createAdvertisement();
    // 4. The first banner.
    if (advertisement) {
        setFirstBanner(*advertisement);
        append(advertisement);
    }
    // 5. The online-switched pop-up.
    if (promotion) {
        startCheckPopup(*promotion);
        append(promotion);
    }
    // 6. The start-up full-screen advertisement.
    showFullScreenAd(advertisement.get());
    // 7. The keypad.
    if (isUseKeyPad() == 1) {
        auto keypad = VirKeyBoradANE::initVirKeyBoardWithContext(ctx);
        if (keypad) {
            SetKeyPad(keypad.get());
            append(keypad);
        }
    }
    // 8. The leaderboard.
    if (isUseGameCenter() == 1) {
        if (auto leaderboard = createLeaderboard()) {
            authenticateLocalUser(*leaderboard);
            append(leaderboard);
        }
    }
    // 9. The pause and resume notifier; the first one stays.
    GameStatus::initWithFREObject(ctx);
    // 10. The table; without it the context has no native functions.
    pFunctionTable.reset(new (std::nothrow) FRENamedFunction_[functionNum]);
    if (!pFunctionTable)
        return;
    // 11. Filled in list order.
    uint32_t index = 0;
    for (auto& feature : *pDelegateList) {
        feature->registerFuncs(&pFunctionTable[index]);
        index += static_cast<uint32_t>(feature->getFunctionNum());
    }
    // 12.
    *functionsToSet = pFunctionTable.get();
    *numFunctionsToSet = functionNum;
}

extern "C" void ContextFinalizer(FREContext)
{
    if (pDelegateList) {
        // Released in list order.
        for (auto& feature : *pDelegateList)
            feature.reset();
        pDelegateList.reset();
    }
    functionNum = 0;
    pFunctionTable.reset();
}
