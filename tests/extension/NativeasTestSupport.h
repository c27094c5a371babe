#pragma once

#include "NativeServicesStub.h"

#include "runtime/script/Errors.h"
#include "runtime/player/MainThreadQueue.h"
#include "runtime/extension/NativeCallFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Queues a status event through the stub's native side and delivers it, as
// the player's next frame would.
inline void deliverStatus(const char* code, const char* level)
{
    ASSERT_EQ(nativeStubQueueStatus(code, level), NATIVE_OK);
    runtime::MainThreadQueue::instance().drain();
}

// Lets the stub record the text arguments of its calls: it looks at the
// values of the native call in progress, which the C interface cannot.
inline void nativeStubRecordTexts()
{
    nativeStubTextReader = [](FREObject object, char* out, size_t size) {
        out[0] = '\0';
        const runtime::Value* value = runtime::NativeCallFrame::current()->find(object);
        if (value && value->isString())
            std::snprintf(out, size, "%s", value->string().c_str());
    };
}

// The names of the native calls recorded so far, in order.
inline std::vector<std::string> nativeCallNames()
{
    std::vector<std::string> names;
    for (uint32_t i = 0; i < nativeStub.callCount; ++i)
        names.emplace_back(nativeStub.calls[i].name);
    return names;
}

// The script error the body raises; a failure when it raises none.
template<typename E = runtime::ScriptError>
inline int errorIDOf(auto&& body)
{
    try {
        body();
    } catch (const E& error) {
        return error.errorID();
    }
    ADD_FAILURE() << "no error raised";
    return 0;
}
