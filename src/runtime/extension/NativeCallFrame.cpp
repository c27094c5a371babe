/*
 * Turns the script values of one native call into opaque handles built from a process-wide serial
 * and the value's position in the frame. It also keeps a per-thread chain of the frames in
 * progress. The constructor links to the previous frame, makes a handle per argument and becomes
 * current; the destructor restores the previous frame, so frames must end in reverse order of
 * creation.
 */
#include "runtime/extension/NativeCallFrame.h"

#include <atomic>

namespace runtime {

namespace {

// A handle is (serial << IndexBits) | (index + 1): never null, and never the
// same for two frames until the serial wraps after 2^40 calls.
constexpr unsigned IndexBits = 24;
constexpr uintptr_t IndexMask = (uintptr_t(1) << IndexBits) - 1;
constexpr uint64_t SerialMask = (uint64_t(1) << (64 - IndexBits)) - 1;
static_assert(sizeof(uintptr_t) >= 8, "native handles need 64-bit pointers");

std::atomic<uint64_t> nextSerial { 1 };
thread_local NativeCallFrame* currentFrame = nullptr;

}

NativeCallFrame::NativeCallFrame(std::span<const Value> args)
    : m_serial(nextSerial.fetch_add(1, std::memory_order_relaxed) & SerialMask)
    , m_previous(currentFrame)
{
    m_values.reserve(args.size());
    m_argv.reserve(args.size());
    for (const auto& arg : args)
        m_argv.push_back(add(arg));
    currentFrame = this;
}

NativeCallFrame::~NativeCallFrame()
{
    currentFrame = m_previous;
}

NativeCallFrame* NativeCallFrame::current()
{
    return currentFrame;
}

FREObject NativeCallFrame::add(Value value)
{
    // Stops at 2^24 - 1 values, the largest position the low 24 bits can hold.
    if (m_values.size() >= IndexMask)
        return nullptr;
    m_values.push_back(std::move(value));
    // The position is counted from 1, so it is never 0. With serial 5, the first value gets 5 <<
    // 24 | 1 = 0x5000001; find shifts back to 5 and reads m_values[0].
    uintptr_t bits = (uintptr_t(m_serial) << IndexBits) | uintptr_t(m_values.size());
    return reinterpret_cast<FREObject>(bits);
}

const Value* NativeCallFrame::find(FREObject handle) const
{
    auto bits = reinterpret_cast<uintptr_t>(handle);
    // A handle from another frame carries another serial and is rejected here.
    if ((bits >> IndexBits) != m_serial)
        return nullptr;
    uintptr_t index = bits & IndexMask;
    if (index == 0 || index > m_values.size())
        return nullptr;
    return &m_values[index - 1];
}

}
