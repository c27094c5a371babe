#include "motion/core/TweenBlock.h"

#include <cstdint>
#include <memory>

namespace motion::core {

TweenBlock* TweenBlock::create(std::size_t room)
{
    // operator new aligns for any object that needs no more than the
    // default alignment, which is all a tween and its nodes need.
    void* memory = ::operator new(sizeof(TweenBlock) + room);
    return new (memory) TweenBlock(room);
}

void* TweenBlock::allocate(std::size_t bytes, std::size_t alignment)
{
    void* p = storage() + m_used;
    std::size_t space = m_room - m_used;
    if (alignment <= alignof(std::max_align_t) && std::align(alignment, bytes, p, space)) {
        m_used = static_cast<std::size_t>(static_cast<std::byte*>(p) - storage()) + bytes;
    } else {
        p = ::operator new(bytes);
    }
    m_live.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void TweenBlock::deallocate(void* p)
{
    auto address = reinterpret_cast<std::uintptr_t>(p);
    auto start = reinterpret_cast<std::uintptr_t>(storage());
    if (address < start || address >= start + m_room)
        ::operator delete(p);
    if (m_live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~TweenBlock();
        ::operator delete(static_cast<void*>(this));
    }
}

}
