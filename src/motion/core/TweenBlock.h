#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace motion::core {

// One heap block shared by a tween and the first node of its property
// list, so that the two are made with one allocation and sit side by side
// in memory, where a frame's render reads them one after the other. The
// block hands out its room in order to the allocations made through its
// Allocator and sends the rest (a tween's second node, a node made again
// after the first was dropped) to the heap. It counts every allocation made
// through it, in the block or not, and frees itself when the last one is
// given back: either object may outlive the other.
//
//     auto* block = TweenBlock::create(room);
//     auto tween = std::allocate_shared<Tween>(TweenBlock::Allocator<Tween>(block));
class TweenBlock {
public:
    template<typename T>
    class Allocator {
    public:
        using value_type = T;

        explicit Allocator(TweenBlock* block) : m_block(block) { }
        template<typename U>
        Allocator(const Allocator<U>& other) : m_block(other.block()) { }

        T* allocate(std::size_t n) { return static_cast<T*>(m_block->allocate(n * sizeof(T), alignof(T))); }
        void deallocate(T* p, std::size_t) { m_block->deallocate(p); }
        TweenBlock* block() const { return m_block; }

        template<typename U>
        bool operator==(const Allocator<U>& other) const { return m_block == other.block(); }

    private:
        TweenBlock* m_block;
    };

    // A block with `room` bytes to hand out; it lives until the last
    // allocation made through it is given back.
    static TweenBlock* create(std::size_t room);

    TweenBlock(const TweenBlock&) = delete;
    TweenBlock& operator=(const TweenBlock&) = delete;

private:
    explicit TweenBlock(std::size_t room) : m_room(room) { }

    void* allocate(std::size_t bytes, std::size_t alignment);
    void deallocate(void* p);
    std::byte* storage() { return reinterpret_cast<std::byte*>(this + 1); }

    std::size_t m_room;
    std::size_t m_used = 0;
    std::atomic<int> m_live { 0 };
};

}
