/* The native half of the extension-context tests: plain C, using only the
 * runtime's C interface. */
#include "runtime/TestExtension.h"

#include <pthread.h>
#include <stdio.h>
#include <string.h>

TestExtensionRecord testExtension;
int testExtensionData = 7;
int testFunctionTag = 42;

enum { QueueThreads = 8, EventsPerThread = 25 };

static FREObject keptHandle;

static FREObject readUint(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    testExtension.inNativeCall = 1;
    testExtension.readCount = argc < TEST_EXT_MAX_ARGS ? argc : TEST_EXT_MAX_ARGS;
    for (uint32_t i = 0; i < testExtension.readCount; ++i) {
        uint32_t value = 0xDEADBEEF;
        testExtension.readResults[i] = FREGetObjectAsUint32(argv[i], &value);
        testExtension.readValues[i] = value;
    }
    testExtension.inNativeCall = 0;
    return NULL;
}

static FREObject whoAmI(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)argv;
    testExtension.lastCallContext = ctx;
    testExtension.lastFunctionData = functionData;
    testExtension.lastArgc = argc;
    return NULL;
}

static FREObject makeBool(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    uint32_t wanted = 1;
    if (argc > 0)
        FREGetObjectAsUint32(argv[0], &wanted);
    FREObject result = NULL;
    if (FRENewObjectFromBool(wanted, &result) != NATIVE_OK)
        return NULL;
    return result;
}

static FREObject returnFirst(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    return argc > 0 ? argv[0] : NULL;
}

static FREObject returnMadeUp(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    (void)argc;
    (void)argv;
    return (FREObject)(uintptr_t)0x1234;
}

static FREObject keepFirst(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    keptHandle = argc > 0 ? argv[0] : NULL;
    return NULL;
}

/* Reads the handle that "keepFirst" kept from an earlier call. */
static FREObject readKept(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    (void)argc;
    (void)argv;
    uint32_t value = 0;
    testExtension.readCount = 1;
    testExtension.readResults[0] = FREGetObjectAsUint32(keptHandle, &value);
    return NULL;
}

static FREObject misuse(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)functionData;
    uint32_t value = 0;
    FREObject madeUp = (FREObject)(uintptr_t)0x1234;
    testExtension.misuseResults[0] = argc > 0 ? (int)FREGetObjectAsUint32(argv[0], NULL) : -1;
    testExtension.misuseResults[1] = FREGetObjectAsUint32(NULL, &value);
    testExtension.misuseResults[2] = FREGetObjectAsUint32(madeUp, &value);
    testExtension.misuseResults[3] = FRENewObjectFromBool(1, NULL);
    testExtension.misuseResults[4] = FREDispatchStatusEventAsync(NULL, (const uint8_t*)"c", (const uint8_t*)"l");
    testExtension.misuseResults[5] = FREDispatchStatusEventAsync(ctx, NULL, (const uint8_t*)"l");
    testExtension.misuseResults[6] = FREDispatchStatusEventAsync(ctx, (const uint8_t*)"c", NULL);
    testExtension.misuseResults[7] = FREDispatchStatusEventAsync((FREContext)(uintptr_t)0x7777777, (const uint8_t*)"c", (const uint8_t*)"l");
    return NULL;
}

typedef struct OtherThreadJob {
    FREObject handle;
} OtherThreadJob;

static void* useHandleElsewhere(void* arg)
{
    OtherThreadJob* job = (OtherThreadJob*)arg;
    uint32_t value = 0;
    FREObject made = NULL;
    testExtension.otherThreadResults[0] = FREGetObjectAsUint32(job->handle, &value);
    testExtension.otherThreadResults[1] = FRENewObjectFromBool(1, &made);
    return NULL;
}

/* Uses its argument's handle on another thread while the call runs. */
static FREObject otherThread(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    (void)functionData;
    OtherThreadJob job = { argc > 0 ? argv[0] : NULL };
    pthread_t thread;
    pthread_create(&thread, NULL, useHandleElsewhere, &job);
    pthread_join(thread, NULL);
    return NULL;
}

static FREObject queueOne(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)functionData;
    (void)argc;
    (void)argv;
    testExtension.inNativeCall = 1;
    /* The texts live on this stack frame only; the runtime must copy them. */
    char code[16], level[16];
    strcpy(code, "queued");
    strcpy(level, "inside");
    testExtension.queueResult = FREDispatchStatusEventAsync(ctx, (const uint8_t*)code, (const uint8_t*)level);
    memset(code, 'x', sizeof code - 1);
    memset(level, 'x', sizeof level - 1);
    testExtension.inNativeCall = 0;
    return NULL;
}

typedef struct QueueJob {
    FREContext ctx;
    int thread;
    int failures;
} QueueJob;

static void* queueMany(void* arg)
{
    QueueJob* job = (QueueJob*)arg;
    for (int i = 0; i < EventsPerThread; ++i) {
        char code[32], level[32];
        snprintf(code, sizeof code, "thread%d", job->thread);
        snprintf(level, sizeof level, "%d", i);
        if (FREDispatchStatusEventAsync(job->ctx, (const uint8_t*)code, (const uint8_t*)level) != NATIVE_OK)
            ++job->failures;
    }
    return NULL;
}

/* Starts several threads that queue status events, waits for them all,
 * and returns whether every event was queued. */
static FREObject queueFromThreads(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)functionData;
    (void)argc;
    (void)argv;
    testExtension.inNativeCall = 1;
    pthread_t threads[QueueThreads];
    QueueJob jobs[QueueThreads];
    for (int i = 0; i < QueueThreads; ++i) {
        jobs[i].ctx = ctx;
        jobs[i].thread = i;
        jobs[i].failures = 0;
        pthread_create(&threads[i], NULL, queueMany, &jobs[i]);
    }
    int failures = 0;
    for (int i = 0; i < QueueThreads; ++i) {
        pthread_join(threads[i], NULL);
        failures += jobs[i].failures;
    }
    FREObject result = NULL;
    FRENewObjectFromBool(failures == 0, &result);
    testExtension.inNativeCall = 0;
    return result;
}

static const FRENamedFunction_ functions[] = {
    { (const uint8_t*)"readUint", NULL, readUint },
    { (const uint8_t*)"whoAmI", &testFunctionTag, whoAmI },
    { (const uint8_t*)"makeBool", NULL, makeBool },
    { (const uint8_t*)"returnFirst", NULL, returnFirst },
    { (const uint8_t*)"returnMadeUp", NULL, returnMadeUp },
    { (const uint8_t*)"keepFirst", NULL, keepFirst },
    { (const uint8_t*)"readKept", NULL, readKept },
    { (const uint8_t*)"misuse", NULL, misuse },
    { (const uint8_t*)"otherThread", NULL, otherThread },
    { (const uint8_t*)"queueOne", NULL, queueOne },
    { (const uint8_t*)"queueFromThreads", NULL, queueFromThreads },
    /* Entries without a name or a function register nothing. */
    { NULL, NULL, whoAmI },
    { (const uint8_t*)"noFunction", NULL, NULL },
};

static void contextInitializer(void* extData, const uint8_t* ctxType, FREContext ctx, uint32_t* numFunctionsToSet,
                               const FRENamedFunction_** functionsToSet)
{
    (void)extData;
    ++testExtension.contextInitializerCalls;
    snprintf(testExtension.lastContextType, sizeof testExtension.lastContextType, "%s", (const char*)ctxType);
    testExtension.lastContext = ctx;
    *numFunctionsToSet = sizeof functions / sizeof functions[0];
    *functionsToSet = functions;
}

static void contextFinalizer(FREContext ctx)
{
    ++testExtension.contextFinalizerCalls;
    testExtension.finalizedContext = ctx;
}

void ExtInitializer(void** extDataToSet, FREContextInitializer* ctxInitializerToSet, FREContextFinalizer* ctxFinalizerToSet)
{
    ++testExtension.extInitializerCalls;
    *extDataToSet = &testExtensionData;
    *ctxInitializerToSet = contextInitializer;
    *ctxFinalizerToSet = contextFinalizer;
}

void ExtFinalizer(void* extData)
{
    ++testExtension.extFinalizerCalls;
    testExtension.extFinalizerData = extData;
}

void testExtensionRegister(const char* extensionId)
{
    memset(&testExtension, 0, sizeof testExtension);
    keptHandle = NULL;
    registerNativeExtension(extensionId, ExtInitializer, ExtFinalizer);
}

int testExtensionQueueOnLastContext(const char* code, const char* level)
{
    return FREDispatchStatusEventAsync(testExtension.lastContext, (const uint8_t*)code, (const uint8_t*)level);
}
