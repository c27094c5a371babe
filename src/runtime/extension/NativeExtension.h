/* The C interface between the runtime and a native extension. Usable from
 * C and C++. A native extension hands the runtime an initializer and a
 * finalizer; the initializer gives a context initializer, which fills a
 * table of named functions that script code calls through an extension
 * context.
 */
#ifndef TRANDLE_NATIVE_EXTENSION_H
#define TRANDLE_NATIVE_EXTENSION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* An extension context as the native side sees it. */
typedef void* FREContext;
/* A checked handle to a script value, valid during one native call. */
typedef void* FREObject;

/* Results of the runtime's C calls. */
typedef enum NativeResult {
    NATIVE_OK = 0,
    NATIVE_BAD_HANDLE = 2,
    NATIVE_TYPE_MISMATCH = 3,
    NATIVE_INVALID_ARGUMENT = 5,
    NATIVE_WRONG_THREAD = 7
} NativeResult;

/* A native function: (context, function data, argument count, argument
 * handles); returns a handle or NULL for none. */
typedef FREObject (*NativeFunctionPtr)(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);

typedef struct FRENamedFunction_ {
    const uint8_t* name;
    void* functionData;
    NativeFunctionPtr function;
} FRENamedFunction_;

typedef void (*FREContextInitializer)(void* extData, const uint8_t* ctxType, FREContext ctx,
                                      uint32_t* numFunctionsToSet, const FRENamedFunction_** functionsToSet);
typedef void (*FREContextFinalizer)(FREContext ctx);

/* The extension's own entry points, found under the names ExtInitializer
 * and ExtFinalizer. */
typedef void (*ExtensionInitializerPtr)(void** extDataToSet, FREContextInitializer* ctxInitializerToSet,
                                        FREContextFinalizer* ctxFinalizerToSet);
typedef void (*ExtensionFinalizerPtr)(void* extData);

/* 0 with the value only for a whole number from 0 to 4294967295; 3 for
 * another type or range, 2 for a bad handle, 5 for no output, 7 outside a
 * native call on its thread. */
NativeResult FREGetObjectAsUint32(FREObject object, uint32_t* value);

/* 0 with a script Boolean; inside a native call only (7 otherwise, 5 for
 * no output). */
NativeResult FRENewObjectFromBool(uint32_t value, FREObject* object);

/* Copies both texts and queues a status event on the context; any thread.
 * 0 when queued, 5 for a missing argument or a context that is gone. */
NativeResult FREDispatchStatusEventAsync(FREContext ctx, const uint8_t* code, const uint8_t* level);

/* Makes an extension known to the runtime under its id, as start-up (or a
 * test) does before script code asks for a context. The initializer runs
 * once, when the first context of the extension is created; registering
 * the id again replaces the entry. */
void registerNativeExtension(const char* extensionId, ExtensionInitializerPtr initializer,
                             ExtensionFinalizerPtr finalizer);

#ifdef __cplusplus
}
#endif

#endif
