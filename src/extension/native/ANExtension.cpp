#include "extension/native/ANExtension.h"

#include "extension/native/Extensions/AdANE.h"
#include "extension/native/Extensions/GameCenterANE.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/UMUPFANE.h"
#include "extension/native/Extensions/VirKeyBoradANE.h"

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
    std::shared_ptr<UMUPFANE> promotion = UMUPFANE::init();
    std::shared_ptr<AdANE> advertisement = AdANE::init();
    // 4. The first banner.
    if (advertisement) {
        SetAdPosition(advertisement.get());
        append(advertisement);
    }
    // 5. The online-switched pop-up.
    if (promotion) {
        promotion->StartCheckPopup();
        append(promotion);
    }
    // 6. The start-up full-screen advertisement.
    if (advertisement)
        advertisement->showFullScreenAd();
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
        if (auto leaderboard = GameCenterANE::init()) {
            leaderboard->authenticateLocalUser();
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
