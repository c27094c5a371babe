#pragma once

#include "runtime/extension/NativeExtension.h"

namespace native {

// The protocol of the feature objects that offer native functions: how
// many entries of the native function table they fill, and filling them,
// each entry with the object itself as function data.
class ANEDelegate {
public:
    virtual ~ANEDelegate() = default;

    // registerFuncs: writes getFunctionNum() entries from firstEntry on.
    virtual void registerFuncs(FRENamedFunction_* firstEntry) = 0;
    virtual int getFunctionNum() = 0;

    // Optional application notices; nothing sends them.
    virtual void onAppDidEnterBackground() { }
    virtual void onAppWillResignActive() { }
    virtual void onAppWillEnterForeground() { }
    virtual void onAppDidBecomeActive() { }
};

}
