/* A small native extension written in C against the runtime's C interface,
 * used by the extension-context tests. It records what the runtime hands it
 * so the tests can check the mechanism from both sides. */
#ifndef TRANDLE_TEST_EXTENSION_H
#define TRANDLE_TEST_EXTENSION_H

#include "runtime/extension/NativeExtension.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TEST_EXT_MAX_ARGS 16

typedef struct TestExtensionRecord {
    int extInitializerCalls;
    int extFinalizerCalls;
    void* extFinalizerData;
    int contextInitializerCalls;
    int contextFinalizerCalls;
    char lastContextType[64];
    FREContext lastContext;
    FREContext finalizedContext;

    /* The last call of "readUint": one result and value per argument. */
    uint32_t readCount;
    int readResults[TEST_EXT_MAX_ARGS];
    uint32_t readValues[TEST_EXT_MAX_ARGS];

    /* The last call of "whoAmI". */
    void* lastFunctionData;
    uint32_t lastArgc;
    FREContext lastCallContext;

    /* Results of the C calls that "misuse" and "otherThread" make. */
    int misuseResults[8];
    int otherThreadResults[3];
    int queueResult;

    /* Non-zero while one of the extension's functions runs. */
    volatile int inNativeCall;
} TestExtensionRecord;

extern TestExtensionRecord testExtension;

/* The extension data that ExtInitializer hands back. */
extern int testExtensionData;
/* The function data of "whoAmI". */
extern int testFunctionTag;

/* Resets the record and registers the extension under the id. */
void testExtensionRegister(const char* extensionId);

/* Queues a status event on the last context made, from whatever thread
 * calls this; the runtime's result. */
int testExtensionQueueOnLastContext(const char* code, const char* level);

/* Entry points, found by these names. */
void ExtInitializer(void** extDataToSet, FREContextInitializer* ctxInitializerToSet, FREContextFinalizer* ctxFinalizerToSet);
void ExtFinalizer(void* extData);

#ifdef __cplusplus
}
#endif

#endif
