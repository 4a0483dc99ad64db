#pragma once
// Memory for what the main thread makes and frees in numbers and walks every frame: behaviours and
// routine frames. Each kind has its own pool, where blocks of one size sit together, so the frame's
// walks over behaviours and over routines read neighbouring memory instead of hopping over the whole
// heap. Main thread only, like the engine.
#include <cstddef>

namespace engine {

enum class MemoryPool { Behaviours, RoutineFrames };

void* PooledAllocate(MemoryPool pool, std::size_t size);
void PooledFree(MemoryPool pool, void* block, std::size_t size) noexcept;

}  // namespace engine
