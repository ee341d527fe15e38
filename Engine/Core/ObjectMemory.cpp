#include "Engine/Core/ObjectMemory.h"

#include <new>

// The sanitizers watch the general allocator: blocks reused here would hide a use after free.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_OBJECT_MEMORY_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_OBJECT_MEMORY_POOLED 0
#endif
#endif
#ifndef ENGINE_OBJECT_MEMORY_POOLED
#define ENGINE_OBJECT_MEMORY_POOLED 1
#endif

namespace Engine {
namespace {

// Class 0 holds half lines (an object's shared liveness record); class k > 0 holds k lines.
constexpr std::size_t kHalfLine = ObjectMemory::kLine / 2;
constexpr std::size_t kClasses = ObjectMemory::kLargest / ObjectMemory::kLine + 1;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Plain arrays with constant initialisation and no destructor: objects still deleted during the
// program's exit find them intact.
struct SizeClass {
    FreeBlock* free;
    char* next;
    char* end;
};
SizeClass g_classes[kClasses];

std::size_t ClassOf(std::size_t size) { return size <= kHalfLine ? 0 : (size + ObjectMemory::kLine - 1) / ObjectMemory::kLine; }
// Half-line blocks start only on half lines: a small block asked to start a line takes a whole one.
std::size_t LineAlignedIfNeeded(std::size_t size, std::align_val_t alignment) {
    return std::size_t(alignment) > kHalfLine && size <= kHalfLine ? kHalfLine + 1 : size;
}
std::size_t BlockBytes(std::size_t index) { return index == 0 ? kHalfLine : index * ObjectMemory::kLine; }

void* Carve(SizeClass& sizeClass, std::size_t blockBytes) {
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < blockBytes) {
        sizeClass.next = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(ObjectMemory::kLine)));
        sizeClass.end = sizeClass.next + kSlabBytes;
    }
    void* block = sizeClass.next;
    sizeClass.next += blockBytes;
    return block;
}

} // namespace

void ObjectMemory::Prefetch(const void* block, std::size_t size) {
    const char* line = static_cast<const char*>(block);
    for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(line + offset, 1, 3);
}

bool ObjectMemory::Pooled() { return ENGINE_OBJECT_MEMORY_POOLED; }

void* ObjectMemory::Allocate(std::size_t size) {
    if (!ENGINE_OBJECT_MEMORY_POOLED || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    SizeClass& sizeClass = g_classes[index];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        // The next block of this class goes to the next object of its size, often the same part of the
        // next label made this frame: fetching its lines now spares that construction the wait.
        if (FreeBlock* next = block->next) Prefetch(next, BlockBytes(index));
        return block;
    }
    return Carve(sizeClass, BlockBytes(index));
}

void* ObjectMemory::Allocate(std::size_t size, std::align_val_t alignment) {
    if (!ENGINE_OBJECT_MEMORY_POOLED || size == 0 || size > kLargest || std::size_t(alignment) > kLine)
        return ::operator new(size, alignment);
    return Allocate(LineAlignedIfNeeded(size, alignment));
}

void ObjectMemory::Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!ENGINE_OBJECT_MEMORY_POOLED || size == 0 || size > kLargest) {
        ::operator delete(block, size);
        return;
    }
    SizeClass& sizeClass = g_classes[ClassOf(size)];
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

void ObjectMemory::Release(void* block, std::size_t size, std::align_val_t alignment) noexcept {
    if (!block) return;
    if (!ENGINE_OBJECT_MEMORY_POOLED || size == 0 || size > kLargest || std::size_t(alignment) > kLine) {
        ::operator delete(block, size, alignment);
        return;
    }
    Release(block, LineAlignedIfNeeded(size, alignment));
}

} // namespace Engine
