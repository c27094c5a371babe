/* A stand-in for the native half of the native services extension, written
 * in C against the runtime's C interface only. Its context initializer
 * registers the ten native function names under "com.air.native"; every
 * function records its call and the arguments it can read. */
#ifndef TRANDLE_NATIVE_SERVICES_STUB_H
#define TRANDLE_NATIVE_SERVICES_STUB_H

#include "runtime/extension/NativeExtension.h"

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define STUB_MAX_CALLS 64
#define STUB_MAX_ARGS 4

typedef struct StubCall {
    char name[32];
    uint32_t argc;
    /* FREGetObjectAsUint32 on each argument: its result and, on 0, the value. */
    int readResults[STUB_MAX_ARGS];
    uint32_t readValues[STUB_MAX_ARGS];
    /* Each argument that is a text, when a text reader is installed; empty
     * otherwise. */
    char texts[STUB_MAX_ARGS][32];
    /* Whether the entry's function data was the feature tag it registered. */
    int hadFunctionData;
} StubCall;

typedef struct StubRecord {
    int contextInitializerCalls;
    int contextFinalizerCalls;
    char contextType[32];
    FREContext context;
    uint32_t callCount;
    StubCall calls[STUB_MAX_CALLS];
} StubRecord;

extern StubRecord nativeStub;
/* What "ShowFeaturedGame" answers: 0 or 1 as a Boolean (1 at
 * registration), any other value no result at all. */
extern uint32_t nativeStubFeaturedGameAnswer;

/* Reads an argument that is a text into out (NUL-terminated, at most size
 * bytes) and leaves out empty for any other value. The C interface reads
 * numbers only, so C++ test code installs one when it checks texts. */
typedef void (*StubTextReader)(FREObject object, char* out, size_t size);
extern StubTextReader nativeStubTextReader;

/* Resets the record and registers the stub as "com.air.native". */
void nativeStubRegister(void);

/* Queues a status event on the stub's context; the runtime's result. */
int nativeStubQueueStatus(const char* code, const char* level);

/* The number of recorded calls of the named function. */
uint32_t nativeStubCallsOf(const char* name);
/* The last recorded call of the named function, or NULL. */
const StubCall* nativeStubLastCallOf(const char* name);

#ifdef __cplusplus
}
#endif

#endif
