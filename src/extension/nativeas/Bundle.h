#pragma once

#include "extension/nativeas/Ad.h"
#include "extension/nativeas/GameCenter.h"
#include "extension/nativeas/GameStatus.h"
#include "extension/nativeas/UmUPF.h"
#include "extension/nativeas/VirKeyManager.h"

#include "runtime/extension/ExtensionContext.h"

#include <memory>

namespace com::air::nativeas {

// The native services extension on the script side: the singleton that
// creates the one extension context ("com.air.native") and owns the five
// feature objects made on it. It also asks for a full-screen advertisement
// each time the application is activated.
class Bundle : public runtime::Object {
public:
    std::string className() const override { return "com.air.nativeas::Bundle"; }

    // The one Bundle. The first call asks for the context; no later call
    // asks again, also when no context could be made.
    static std::shared_ptr<Bundle> getInstance();
    // The extension context once getInstance has made it, else null; the
    // application disposes it as it ends.
    static runtime::ExtensionContextPtr context() { return extCtx; }

    // Makes the five feature objects when the class-level context exists;
    // otherwise traces a warning and makes none. Registers the weak
    // activation listener in both cases. Does not look at the singleton.
    void construct();

    // Disposes the leaderboard, keypad and promotion objects, then the
    // context. The status and advertisement objects, the singleton and the
    // activation listener stay.
    void dispose();
    // Registers a status listener on the context, when there is one.
    void addEventListener(const runtime::FunctionPtr& listener);

    std::shared_ptr<GameCenter> _gc;
    std::shared_ptr<VirKeyManager> _vk;
    std::shared_ptr<UmUPF> _umupf;
    std::shared_ptr<GameStatus> _gs;
    std::shared_ptr<Ad> _ad;

private:
    void handleActivate(runtime::Event& event);

    static inline runtime::ExtensionContextPtr extCtx;
    static inline std::shared_ptr<Bundle> instance;
};

}
