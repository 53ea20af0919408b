#include "platform/engine/frame_pool.h"

#include <algorithm>
#include <array>
#include <new>

namespace engine::frame_pool {

namespace {

// Free lists by size class (64-byte steps). A class that runs dry gets as many blocks again as it
// has in one allocation, so the routines and tasks of a battle reach their most in a few steps, not
// with an allocation at each new high.
class FramePool {
public:
    static constexpr std::size_t kStep = 64;
    static constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB are kept
    static constexpr std::size_t kFirstBlocks = 8;

    ~FramePool() {
        // Blocks still alive would be freed into this memory later: keep it then.
        if (m_outstanding != 0) return;
        while (m_chunks != nullptr) {
            Chunk* next = m_chunks->next;
            ::operator delete(m_chunks);
            m_chunks = next;
        }
    }

    void* Allocate(std::size_t size) {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            return ::operator new(size);
        }
        if (m_free[c] == nullptr) {
            Grow(c);
        }
        Block* block = m_free[c];
        m_free[c] = block->next;
        ++m_outstanding;
        return block;
    }

    void Free(void* frame, std::size_t size) noexcept {
        const std::size_t c = ClassOf(size);
        if (c >= kClasses) {
            ::operator delete(frame);
            return;
        }
        Block* block = static_cast<Block*>(frame);
        block->next = m_free[c];
        m_free[c] = block;
        --m_outstanding;
    }

private:
    struct Block {
        Block* next;
    };
    // The head of each allocation; its blocks follow at the default new alignment.
    struct Chunk {
        Chunk* next;
    };
    static constexpr std::size_t kChunkHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static_assert(sizeof(Chunk) <= kChunkHeader && kStep % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

    void Grow(std::size_t c) {
        const std::size_t blockSize = (c + 1) * kStep;
        const std::size_t count = std::max(kFirstBlocks, m_blocks[c]);
        auto* memory = static_cast<std::byte*>(::operator new(kChunkHeader + count * blockSize));
        m_chunks = new (memory) Chunk{m_chunks};
        for (std::size_t i = count; i-- > 0;) {
            auto* block = new (memory + kChunkHeader + i * blockSize) Block{m_free[c]};
            m_free[c] = block;
        }
        m_blocks[c] += count;
    }

    std::array<Block*, kClasses> m_free{};
    std::array<std::size_t, kClasses> m_blocks{};
    Chunk* m_chunks = nullptr;
    std::ptrdiff_t m_outstanding = 0;  // blocks handed out less blocks given back, on this thread
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* Allocate(std::size_t size) { return Pool().Allocate(size); }

void Free(void* block, std::size_t size) noexcept { Pool().Free(block, size); }

}  // namespace engine::frame_pool
