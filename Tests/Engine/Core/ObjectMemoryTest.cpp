/*
 * Exercises ObjectMemory::Allocate and Release directly. Blocks are filled with a mark byte and
 * checked later, so bytes shared by two blocks with different marks show up as a wrong mark in one
 * of them. Further tests check the alignment of pooled blocks, the reuse of a freed one and
 * requests with explicit alignment. A block is released with the size it was allocated with.
 */
#include "Engine/Core/ObjectMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using Engine::ObjectMemory;

namespace {

struct Block {
    void* memory;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Block& block) { std::memset(block.memory, block.mark, block.size); }

bool Intact(const Block& block) {
    const auto* bytes = static_cast<const unsigned char*>(block.memory);
    return std::all_of(bytes, bytes + block.size, [&](unsigned char b) { return b == block.mark; });
}

// Sizes on both sides of each class edge and of the largest pooled size.
const std::size_t kSizes[] = {1, 8, 32, 33, 63, 64, 65, 128, 136, 400, 448, 512, 1000, 2047, 2048, 2049, 6000};

} // namespace

TEST(ObjectMemoryTest, LiveBlocksNeverShareBytesThroughRoundsOfFreeingAndReuse) {
    std::mt19937 random(11);
    std::vector<Block> live;
    unsigned char mark = 1;
    auto allocate = [&](std::size_t size) {
        Block block{ObjectMemory::Allocate(size), size, mark++};
        // The byte wraps from 255 to 0, and 0 is left out so that zeroed memory never passes for a
        // filled block.
        if (mark == 0) mark = 1;
        Fill(block);
        live.push_back(block);
    };
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 300; ++i) allocate(kSizes[std::size_t(i) % std::size(kSizes)]);
        // Shuffled so that the half released next is scattered over sizes and ages.
        std::shuffle(live.begin(), live.end(), random);
        for (const Block& block : live) ASSERT_TRUE(Intact(block)) << "a block of " << block.size << " bytes was overwritten";
        for (std::size_t i = 0; i < live.size() / 2; ++i) ObjectMemory::Release(live[i].memory, live[i].size);
        // Drops the same half just released: 300 blocks after the first fill leave 150, and the
        // next round fills up to 450.
        live.erase(live.begin(), live.begin() + std::ptrdiff_t(live.size() / 2));
    }
    for (const Block& block : live) {
        EXPECT_TRUE(Intact(block));
        ObjectMemory::Release(block.memory, block.size);
    }
}

TEST(ObjectMemoryTest, PooledBlocksStartALineOrHalfAndAFreedBlockIsTheNextOfItsClass) {
    if (!ObjectMemory::Pooled()) GTEST_SKIP() << "the sanitizers' build hands objects to the general allocator";
    for (std::size_t size : kSizes) {
        void* first = ObjectMemory::Allocate(size);
        if (size <= ObjectMemory::kLargest) {
            const std::size_t start = size <= ObjectMemory::kLine / 2 ? ObjectMemory::kLine / 2 : ObjectMemory::kLine;
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % start, 0u) << size;
            // Released and asked for again with nothing in between, so the pool must return the
            // same address.
            ObjectMemory::Release(first, size);
            void* again = ObjectMemory::Allocate(size);
            EXPECT_EQ(again, first) << size;
            first = again;
        }
        ObjectMemory::Release(first, size);
    }
}

TEST(ObjectMemoryTest, OverAlignedRequestsAreHonoured) {
    for (std::size_t size : {std::size_t(16), std::size_t(200)})
        for (std::size_t alignment : {8, 64, 128, 4096}) {
            void* block = ObjectMemory::Allocate(size, std::align_val_t(alignment));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << size << " bytes at " << alignment;
            // The alignment is passed again, to match the allocation.
            ObjectMemory::Release(block, size, std::align_val_t(alignment));
        }
}
