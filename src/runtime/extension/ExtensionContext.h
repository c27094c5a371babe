#pragma once

#include "runtime/events/EventDispatcher.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace runtime {

class ExtensionContext;
using ExtensionContextPtr = std::shared_ptr<ExtensionContext>;

// A script-side handle on a native extension's context: calls its named
// functions and receives the status events it queues. Status events arrive
// on the script thread when the player drains the main-thread queue, never
// inside the native call that queued them; they are dropped once the
// context is disposed or released.
class ExtensionContext : public EventDispatcher {
public:
    // Releasing a context without dispose does not run its finalizer; the
    // native side's handle stops resolving all the same.
    ~ExtensionContext() override;

    std::string className() const override { return "flash.external::ExtensionContext"; }

    // Runs the extension's initializer on first use and the context
    // initializer inside this call; null when the extension is unknown or
    // its initializer gave no context initializer.
    static ExtensionContextPtr createExtensionContext(const std::string& extensionId, const std::string& contextType);

    // Runs the named native function synchronously; its result, or null
    // when it returns none. Error 3500 for an unknown name, 3501 after
    // dispose.
    Value call(const std::string& functionName, std::span<const Value> args);
    Value call(const std::string& functionName, std::initializer_list<Value> args = {})
    {
        return call(functionName, std::span<const Value>(args.begin(), args.size()));
    }

    // Runs the context finalizer once; later calls raise 3501.
    void dispose();

    // Contexts come from createExtensionContext; one made directly has no
    // native side and no functions.
    ExtensionContext();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}
