#pragma once

#include "runtime/extension/NativeExtension.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace runtime {

class ExtensionContext;

// The FREContext handles given to native code, mapped to their contexts.
// Native code may keep a handle after its context is disposed or gone and
// may use it from any thread, so a handle is a number that is checked here
// under a lock, never a pointer; numbers are not reused.
class ContextHandles {
public:
    static ContextHandles& instance();

    FREContext add(const std::shared_ptr<ExtensionContext>& context);
    // The handle stops resolving; safe to call for a handle already removed.
    void remove(FREContext handle);
    // Any thread. The context held weakly; empty when the handle is unknown
    // or was removed. The caller locks the result on the script thread only,
    // so that a context is never released on another thread.
    std::weak_ptr<ExtensionContext> find(FREContext handle) const;
    bool contains(FREContext handle) const;
    // The contexts whose handles still resolve, oldest first. Script
    // thread only.
    std::vector<std::shared_ptr<ExtensionContext>> live() const;

private:
    ContextHandles() = default;

    mutable std::mutex m_mutex;
    uintptr_t m_next = 1;
    std::map<uintptr_t, std::weak_ptr<ExtensionContext>> m_contexts;
};

}
