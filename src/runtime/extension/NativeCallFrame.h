#pragma once

#include "runtime/extension/NativeExtension.h"
#include "runtime/script/Value.h"

#include <cstdint>
#include <span>
#include <vector>

namespace runtime {

// The handles of one native function call. The frame makes a handle for
// each argument, keeps the values that native code creates during the call
// (FRENewObjectFromBool) and is the current frame of its thread while the
// call runs. A handle is valid only in the frame that made it: it carries
// the frame's serial number, so a handle kept from an earlier call, made up
// by native code or used on another thread is recognised as bad.
class NativeCallFrame {
public:
    explicit NativeCallFrame(std::span<const Value> args);
    ~NativeCallFrame();
    NativeCallFrame(const NativeCallFrame&) = delete;
    NativeCallFrame& operator=(const NativeCallFrame&) = delete;

    // The innermost native call running on this thread, or null.
    static NativeCallFrame* current();

    uint32_t argc() const { return static_cast<uint32_t>(m_argv.size()); }
    FREObject* argv() { return m_argv.empty() ? nullptr : m_argv.data(); }

    // A new handle for the value; null when the frame holds as many values
    // as a handle can address.
    FREObject add(Value value);
    // The value behind a handle of this frame; null for any other handle.
    const Value* find(FREObject handle) const;

private:
    uint64_t m_serial;
    std::vector<Value> m_values;
    std::vector<FREObject> m_argv;
    NativeCallFrame* m_previous;
};

}
