// Free lists of small blocks for memory that comes and goes all battle long: routine and task
// frames and the results tasks share. Per thread, so no lock is needed; a block freed on another
// thread joins that thread's lists. Blocks have the default new alignment.
#pragma once

#include <cstddef>

namespace engine::frame_pool {

void* Allocate(std::size_t size);
// `size` as it was allocated.
void Free(void* block, std::size_t size) noexcept;

// The pool as an allocator, for std::allocate_shared.
template <class T>
struct Allocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { Free(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace engine::frame_pool
