#pragma once
#include <cstddef>
#include <new>

namespace Engine {

// Memory for engine objects (game objects, components, assets) and their liveness records: blocks in
// size classes of whole cache lines (half lines for the records), each class packed in its own
// slabs and reused last freed, first given. A battle makes and drops objects by the thousand (a
// floating label is four); the general allocator scatters them between other data and walks its
// bins to merge them when they go. Main thread only, like the objects themselves. Slabs are kept
// for the life of the process.
class ObjectMemory {
public:
    static constexpr std::size_t kLine = 64;
    // Larger objects are rare and come from the general allocator.
    static constexpr std::size_t kLargest = 2048;

    // False in the sanitizers' build, which hands every block to the general allocator so that a use
    // after free is still caught.
    static bool Pooled();

    static void* Allocate(std::size_t size);
    static void* Allocate(std::size_t size, std::align_val_t alignment);
    // size and alignment must be the ones the block was allocated with.
    static void Release(void* block, std::size_t size) noexcept;
    static void Release(void* block, std::size_t size, std::align_val_t alignment) noexcept;
    // Asks for the lines of a block that is about to be written or freed, so their loads overlap.
    static void Prefetch(const void* block, std::size_t size);

    // For containers and shared records kept beside the objects (an object's liveness record).
    template <typename T> struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <typename U> Allocator(const Allocator<U>&) {}
        T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T), std::align_val_t(alignof(T)))); }
        void deallocate(T* block, std::size_t count) noexcept { Release(block, count * sizeof(T), std::align_val_t(alignof(T))); }
        template <typename U> bool operator==(const Allocator<U>&) const { return true; }
    };
};

} // namespace Engine
