#pragma once

#include "extension/native/Extensions/ANEDelegate.h"
#include "runtime/extension/NativeExtension.h"

#include <memory>
#include <vector>

// The native half's entry points, found by these names: the extension
// initializer hands back the context initializer and finalizer. The
// context initializer makes the feature objects and the native function
// table of its context; the context finalizer releases that context's.
// The extension finalizer, which the runtime runs as the program's run
// ends, releases everything the native half still holds, its process-wide
// keys and pause notifier too.
extern "C" {
void ExtInitializer(void** extDataToSet, FREContextInitializer* ctxInitializerToSet, FREContextFinalizer* ctxFinalizerToSet);
void ExtFinalizer(void* extData);
void ContextInitializer(void* extData, const uint8_t* ctxType, FREContext ctx, uint32_t* numFunctionsToSet,
                        const FRENamedFunction_** functionsToSet);
void ContextFinalizer(FREContext ctx);
}

namespace native {

// The process-wide state of the entry points, and their registration.
class ANExtension {
public:
    static constexpr const char* extensionId = "com.air.native";

    // Makes the extension known to the runtime under "com.air.native".
    static void registerExtension();

    // The newest context's feature objects that offer functions, in table
    // order (null before the context initializer and after that context's
    // finalizer), the number of table entries and the table.
    static const std::vector<std::shared_ptr<ANEDelegate>>* delegateList();
    static uint32_t functionNum();
    static const FRENamedFunction_* functionTable();
};

}
