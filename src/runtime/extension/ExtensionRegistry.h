#pragma once

#include "runtime/extension/NativeExtension.h"

#include <map>
#include <mutex>
#include <string>

namespace runtime {

// The native extensions the runtime knows, by extension id. Start-up (or a
// test) fills it with registerNativeExtension before script code asks for a
// context; the registry runs each extension's initializer once, on the
// first context that script code asks for, and its finalizer when the
// program's world ends (ScriptWorld): then every context still live is
// disposed, so that its context finalizer runs, the loaded extensions are
// finalized and every registration is forgotten. The next world registers
// and loads its extensions afresh.
class ExtensionRegistry {
public:
    // What an extension's initializer handed back.
    struct Loaded {
        void* extensionData = nullptr;
        FREContextInitializer contextInitializer = nullptr;
        FREContextFinalizer contextFinalizer = nullptr;
    };

    static ExtensionRegistry& instance();

    // Makes an extension known under its id, for the current world.
    // Registering an id again replaces the earlier entry, which is then
    // treated as never loaded.
    void add(const std::string& extensionId, ExtensionInitializerPtr initializer, ExtensionFinalizerPtr finalizer);
    bool contains(const std::string& extensionId) const;

    // Runs the extension's initializer on its first use and returns what it
    // handed back. False when the id is unknown, the extension has no
    // initializer, or the initializer gave no context initializer.
    bool load(const std::string& extensionId, Loaded& loaded);

    // Runs the finalizer of every extension whose initializer has run, with
    // its extension data, as the application ends. A later context request
    // loads the extension again.
    void finalizeAll();

private:
    ExtensionRegistry() = default;

    // As the world ends: disposes the live contexts, finalizes the loaded
    // extensions and forgets them all.
    void endWorld();

    struct Entry {
        ExtensionInitializerPtr initializer = nullptr;
        ExtensionFinalizerPtr finalizer = nullptr;
        bool loaded = false;
        Loaded result;
    };

    mutable std::mutex m_mutex;
    std::map<std::string, Entry, std::less<>> m_entries;
    // Whether the current world will end the registrations.
    bool m_endRegistered = false;
};

}
