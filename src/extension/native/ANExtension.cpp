#include "extension/native/ANExtension.h"

#include "extension/native/Extensions/AdANE.h"
#include "extension/native/Extensions/GameCenterANE.h"
#include "extension/native/Extensions/GameConfig.h"
#include "extension/native/Extensions/GameStatus.h"
#include "extension/native/Extensions/UMUPFANE.h"
#include "extension/native/Extensions/VirKeyBoradANE.h"
#include "extension/native/Extensions/VirtualKeyPad.h"

#include <map>
#include <new>

namespace native {

namespace {

// What the context initializer made for one context: its feature objects,
// in table order, and its function table, whose entries point at them.
struct ContextState {
    std::vector<std::shared_ptr<ANEDelegate>> delegates;
    uint32_t functionNum = 0;
    std::unique_ptr<FRENamedFunction_[]> table;

    // The feature objects go in list order.
    void release()
    {
        for (auto& feature : delegates)
            feature.reset();
        delegates.clear();
        table.reset();
        functionNum = 0;
    }
};

// The entry points' state: each live context's objects and table, kept
// until its finalizer, and which context came last.
std::map<FREContext, ContextState>& contexts()
{
    static std::map<FREContext, ContextState> states;
    return states;
}
FREContext newest = nullptr;

const ContextState* newestState()
{
    auto it = contexts().find(newest);
    return it == contexts().end() ? nullptr : &it->second;
}

void append(ContextState& state, const std::shared_ptr<ANEDelegate>& feature)
{
    state.functionNum += static_cast<uint32_t>(feature->getFunctionNum());
    state.delegates.push_back(feature);
}

}

void ANExtension::registerExtension()
{
    registerNativeExtension(extensionId, ExtInitializer, ExtFinalizer);
}

const std::vector<std::shared_ptr<ANEDelegate>>* ANExtension::delegateList()
{
    const ContextState* state = newestState();
    return state ? &state->delegates : nullptr;
}

uint32_t ANExtension::functionNum()
{
    const ContextState* state = newestState();
    return state ? state->functionNum : 0;
}

const FRENamedFunction_* ANExtension::functionTable()
{
    const ContextState* state = newestState();
    return state ? state->table.get() : nullptr;
}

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
    // The extension ends with the program's run: whatever contexts were
    // not finalized lose their objects and tables, the keys go and the
    // pause notifier is forgotten, so a later run starts as the first did.
    for (auto& [ctx, state] : contexts())
        state.release();
    contexts().clear();
    newest = nullptr;
    VirtualKeyPad::Release();
    GameStatus::Release();
}

extern "C" void ContextInitializer(void*, const uint8_t*, FREContext ctx, uint32_t* numFunctionsToSet,
                                   const FRENamedFunction_** functionsToSet)
{
    // 1. A new, empty feature list, counting from 0. A context made while
    // another lives leaves the other's objects and table alone.
    ContextState& state = contexts()[ctx];
    state.release();
    newest = ctx;
    // 2, 3. Promotion first (analytics starts before the first banner),
    // then the advertisement.
    std::shared_ptr<UMUPFANE> promotion = UMUPFANE::init();
    std::shared_ptr<AdANE> advertisement = AdANE::init();
    // 4. The first banner.
    if (advertisement) {
        SetAdPosition(advertisement.get());
        append(state, advertisement);
    }
    // 5. The online-switched pop-up.
    if (promotion) {
        promotion->StartCheckPopup();
        append(state, promotion);
    }
    // 6. The start-up full-screen advertisement.
    if (advertisement)
        advertisement->showFullScreenAd();
    // 7. The keypad.
    if (isUseKeyPad() == 1) {
        auto keypad = VirKeyBoradANE::initVirKeyBoardWithContext(ctx);
        if (keypad) {
            SetKeyPad(keypad.get());
            append(state, keypad);
        }
    }
    // 8. The leaderboard.
    if (isUseGameCenter() == 1) {
        if (auto leaderboard = GameCenterANE::init()) {
            leaderboard->authenticateLocalUser();
            append(state, leaderboard);
        }
    }
    // 9. The pause and resume notifier; the first one stays.
    GameStatus::initWithFREObject(ctx);
    // 10. The table; without it the context has no native functions.
    state.table.reset(new (std::nothrow) FRENamedFunction_[state.functionNum]);
    if (!state.table)
        return;
    // 11. Filled in list order.
    uint32_t index = 0;
    for (auto& feature : state.delegates) {
        feature->registerFuncs(&state.table[index]);
        index += static_cast<uint32_t>(feature->getFunctionNum());
    }
    // 12.
    *functionsToSet = state.table.get();
    *numFunctionsToSet = state.functionNum;
}

extern "C" void ContextFinalizer(FREContext ctx)
{
    // The context's own objects and table; another context's stay.
    auto it = contexts().find(ctx);
    if (it == contexts().end())
        return;
    it->second.release();
    contexts().erase(it);
}
