#include "runtime/extension/ExtensionContext.h"

#include "runtime/extension/ContextHandles.h"
#include "runtime/script/Errors.h"
#include "runtime/extension/ExtensionRegistry.h"
#include "runtime/extension/NativeCallFrame.h"
#include "runtime/extension/NativeExtension.h"

#include <map>

namespace runtime {

struct ExtensionContext::Impl {
    struct Entry {
        void* functionData;
        NativeFunctionPtr function;
    };

    FREContext handle = nullptr;
    FREContextFinalizer finalizer = nullptr;
    bool disposed = false;
    std::map<std::string, Entry, std::less<>> functions;
};

ExtensionContext::ExtensionContext()
    : m_impl(std::make_unique<Impl>())
{
}

ExtensionContext::~ExtensionContext()
{
    // Native code may still hold the handle; from now on it resolves to
    // nothing. The finalizer belongs to dispose and does not run here: a
    // context kept in a class-level field is released during static
    // destruction, when the native side's own state may already be gone.
    if (m_impl->handle)
        ContextHandles::instance().remove(m_impl->handle);
}

ExtensionContextPtr ExtensionContext::createExtensionContext(const std::string& extensionId, const std::string& contextType)
{
    ExtensionRegistry::Loaded loaded;
    if (!ExtensionRegistry::instance().load(extensionId, loaded))
        return nullptr;

    auto context = std::make_shared<ExtensionContext>();
    Impl& impl = *context->m_impl;
    // The handle resolves before the initializer runs, so that it may queue
    // status events on the new context.
    impl.handle = ContextHandles::instance().add(context);
    impl.finalizer = loaded.contextFinalizer;

    uint32_t count = 0;
    const FRENamedFunction_* table = nullptr;
    loaded.contextInitializer(loaded.extensionData, reinterpret_cast<const uint8_t*>(contextType.c_str()), impl.handle,
                              &count, &table);
    // The table belongs to the native side; names are copied, and an entry
    // without a name or a function is no function at all. The first entry
    // of a name wins.
    if (table) {
        for (uint32_t i = 0; i < count; ++i) {
            const FRENamedFunction_& entry = table[i];
            if (!entry.name || !entry.function)
                continue;
            impl.functions.emplace(reinterpret_cast<const char*>(entry.name), Impl::Entry { entry.functionData, entry.function });
        }
    }
    return context;
}

Value ExtensionContext::call(const std::string& functionName, std::span<const Value> args)
{
    if (m_impl->disposed)
        throwExtensionContextDisposed();
    auto it = m_impl->functions.find(functionName);
    if (it == m_impl->functions.end())
        throwNoSuchExtensionFunction(functionName);
    Impl::Entry entry = it->second;

    auto protector = self<ExtensionContext>();
    NativeCallFrame frame(args);
    FREObject result = entry.function(m_impl->handle, entry.functionData, frame.argc(), frame.argv());
    if (!result)
        return Value::null;
    // A handle the call did not make or receive is no result.
    const Value* value = frame.find(result);
    return value ? *value : Value(Value::null);
}

void ExtensionContext::dispose()
{
    if (m_impl->disposed)
        throwExtensionContextDisposed();
    auto protector = self<ExtensionContext>();
    m_impl->disposed = true;
    m_impl->functions.clear();
    // Events queued from now on, or queued earlier and not yet delivered,
    // are dropped: the native side of this context is finalized.
    ContextHandles::instance().remove(m_impl->handle);
    if (m_impl->finalizer)
        m_impl->finalizer(m_impl->handle);
}

}
