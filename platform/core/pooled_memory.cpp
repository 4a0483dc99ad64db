#include "platform/core/pooled_memory.h"

#include <memory_resource>
#include <new>

namespace engine {

// Under AddressSanitizer blocks come from the plain heap, so a use after free is still caught.
#ifdef __SANITIZE_ADDRESS__

void* PooledAllocate(MemoryPool, std::size_t size) { return ::operator new(size); }
void PooledFree(MemoryPool, void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {
// The pools live as long as the process: a routine that never started may be freed after the last
// engine is gone. Freed blocks are kept for reuse.
std::pmr::memory_resource& Pool(MemoryPool pool) {
    static auto* pools = new std::pmr::unsynchronized_pool_resource[2];
    return pools[static_cast<int>(pool)];
}
}  // namespace

void* PooledAllocate(MemoryPool pool, std::size_t size) {
    return Pool(pool).allocate(size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}
void PooledFree(MemoryPool pool, void* block, std::size_t size) noexcept {
    Pool(pool).deallocate(block, size, __STDCPP_DEFAULT_NEW_ALIGNMENT__);
}

#endif

}  // namespace engine
