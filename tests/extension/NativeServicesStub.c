/* The test stand-in for the native services extension. */
#include "NativeServicesStub.h"

#include <stdio.h>
#include <string.h>

/* Every native call and context event is recorded here; nativeStubRegister zeroes it. */
StubRecord nativeStub;
/* nativeStubRegister resets it to 1, and showFeaturedGame reads it on each call. */
uint32_t nativeStubFeaturedGameAnswer = 1;
/* Null until a test installs a reader; nativeStubRegister does not clear it, so once installed it
   stays for all later calls. */
StubTextReader nativeStubTextReader;

/* One tag per feature, handed to its functions as function data. */
static int adTag, promotionTag, keypadTag, leaderboardTag;

/* Appends one StubCall. Once STUB_MAX_CALLS entries exist, further calls are dropped and callCount
   stays at 64. Names longer than 31 characters are cut short by snprintf. For each argument up to
   STUB_MAX_ARGS it stores the read result, plus the value on NATIVE_OK and 0 otherwise. Without a
   reader, texts keep the zeros from the last reset. */
static void record(const char* name, void* functionData, void* expectedData, uint32_t argc, FREObject argv[])
{
    if (nativeStub.callCount >= STUB_MAX_CALLS)
        return;
    StubCall* call = &nativeStub.calls[nativeStub.callCount++];
    snprintf(call->name, sizeof call->name, "%s", name);
    call->argc = argc;
    /* Each feature has its own tag address, so a match shows the runtime passed this function's
       own table entry data. */
    call->hadFunctionData = functionData == expectedData;
    for (uint32_t i = 0; i < argc && i < STUB_MAX_ARGS; ++i) {
        uint32_t value = 0;
        call->readResults[i] = FREGetObjectAsUint32(argv[i], &value);
        call->readValues[i] = call->readResults[i] == NATIVE_OK ? value : 0;
        if (nativeStubTextReader)
            nativeStubTextReader(argv[i], call->texts[i], sizeof call->texts[i]);
    }
}

/* Returns NULL when the Boolean cannot be made, which looks the same as no result. */
static FREObject booleanResult(uint32_t value)
{
    FREObject result = NULL;
    if (FRENewObjectFromBool(value, &result) != NATIVE_OK)
        return NULL;
    return result;
}

/* Every generated function records its call and returns NULL, so the caller gets no result. */
#define STUB_FUNCTION(cName, scriptName, tag)                                                   \
    static FREObject cName(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]) \
    {                                                                                           \
        (void)ctx;                                                                              \
        record(scriptName, functionData, &tag, argc, argv);                                     \
        return NULL;                                                                            \
    }

STUB_FUNCTION(adSetAdPosition, "ad_SetAdPosition", adTag)
STUB_FUNCTION(adShowFullAd, "ad_showFullAd", adTag)
STUB_FUNCTION(vkShow, "vk_ShowVirKeyBoard", keypadTag)
STUB_FUNCTION(vkHide, "vk_HideVirKeyBoard", keypadTag)
STUB_FUNCTION(vkDispose, "vk_Dispose", keypadTag)
STUB_FUNCTION(gcDispose, "GC_dispose", leaderboardTag)
STUB_FUNCTION(gcLogin, "GC_login", leaderboardTag)
STUB_FUNCTION(gcCommitScore, "GC_commitScore", leaderboardTag)

static FREObject showFeaturedGame(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    record("ShowFeaturedGame", functionData, &promotionTag, argc, argv);
    /* Any answer above 1 gives no result; 0 and 1 become false and true. */
    if (nativeStubFeaturedGameAnswer > 1)
        return NULL;
    return booleanResult(nativeStubFeaturedGameAnswer);
}

static FREObject gcShowLeaderboard(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[])
{
    (void)ctx;
    record("GC_showLeaderboard", functionData, &leaderboardTag, argc, argv);
    /* Always answers true. */
    return booleanResult(1);
}

/* Each entry pairs a name visible to scripts with its feature's tag as function data; all
   functions of one feature share a tag. */
static const FRENamedFunction_ functionTable[] = {
    { (const uint8_t*)"ad_SetAdPosition", &adTag, adSetAdPosition },
    { (const uint8_t*)"ad_showFullAd", &adTag, adShowFullAd },
    { (const uint8_t*)"ShowFeaturedGame", &promotionTag, showFeaturedGame },
    { (const uint8_t*)"vk_ShowVirKeyBoard", &keypadTag, vkShow },
    { (const uint8_t*)"vk_HideVirKeyBoard", &keypadTag, vkHide },
    { (const uint8_t*)"vk_Dispose", &keypadTag, vkDispose },
    { (const uint8_t*)"GC_dispose", &leaderboardTag, gcDispose },
    { (const uint8_t*)"GC_login", &leaderboardTag, gcLogin },
    { (const uint8_t*)"GC_commitScore", &leaderboardTag, gcCommitScore },
    { (const uint8_t*)"GC_showLeaderboard", &leaderboardTag, gcShowLeaderboard },
};

/* Counts each context creation, copies its type (cut to 31 characters) and keeps the context so
   nativeStubQueueStatus can post to it. The function count comes from the table's size, which is
   10 entries. */
static void stubContextInitializer(void* extData, const uint8_t* ctxType, FREContext ctx, uint32_t* numFunctionsToSet,
                                   const FRENamedFunction_** functionsToSet)
{
    (void)extData;
    ++nativeStub.contextInitializerCalls;
    snprintf(nativeStub.contextType, sizeof nativeStub.contextType, "%s", (const char*)ctxType);
    nativeStub.context = ctx;
    *numFunctionsToSet = sizeof functionTable / sizeof functionTable[0];
    *functionsToSet = functionTable;
}

/* Only counts: nativeStub.context is left as it was, so events queued afterwards still target that
   context. */
static void stubContextFinalizer(FREContext ctx)
{
    (void)ctx;
    ++nativeStub.contextFinalizerCalls;
}

/* No extension data is set; the runtime receives the two context hooks. */
static void stubExtInitializer(void** extDataToSet, FREContextInitializer* ctxInitializerToSet,
                               FREContextFinalizer* ctxFinalizerToSet)
{
    *extDataToSet = NULL;
    *ctxInitializerToSet = stubContextInitializer;
    *ctxFinalizerToSet = stubContextFinalizer;
}

static void stubExtFinalizer(void* extData)
{
    (void)extData;
}

void nativeStubRegister(void)
{
    /* Clears every count and call, and also sets context to NULL until a context is created again. */
    memset(&nativeStub, 0, sizeof nativeStub);
    nativeStubFeaturedGameAnswer = 1;
    registerNativeExtension("com.air.native", stubExtInitializer, stubExtFinalizer);
}

int nativeStubQueueStatus(const char* code, const char* level)
{
    /* Passes the runtime's result back unchanged; deliverStatus requires NATIVE_OK. */
    return FREDispatchStatusEventAsync(nativeStub.context, (const uint8_t*)code, (const uint8_t*)level);
}

uint32_t nativeStubCallsOf(const char* name)
{
    uint32_t count = 0;
    for (uint32_t i = 0; i < nativeStub.callCount; ++i) {
        if (strcmp(nativeStub.calls[i].name, name) == 0)
            ++count;
    }
    return count;
}

const StubCall* nativeStubLastCallOf(const char* name)
{
    /* Walks from the newest entry backwards, so the first match is the latest call. */
    for (uint32_t i = nativeStub.callCount; i > 0; --i) {
        if (strcmp(nativeStub.calls[i - 1].name, name) == 0)
            return &nativeStub.calls[i - 1];
    }
    return NULL;
}
