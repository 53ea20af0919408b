#include "platform/nav/detour_adapters.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(StagedLibraryAllocationsTest, StagesWhatFitsTakesTheRestFromTheHeapAndRestoresTheLibrarysAllocator) {
    std::vector<uint8_t> block(256);
    void* fits = nullptr;
    void* over = nullptr;
    {
        nav::StagedLibraryAllocations staged(block);
        fits = dtAlloc(200, DT_ALLOC_PERM);
        over = dtAlloc(100, DT_ALLOC_TEMP);
        EXPECT_TRUE(staged.Holds(fits));
        EXPECT_FALSE(staged.Holds(over));
        EXPECT_EQ(staged.missing(), 112u);
        // The library's own free of either is safe.
        dtFree(fits);
        staged.Release(over);
    }
    // Outside, the library allocates from the heap again.
    void* after = dtAlloc(16, DT_ALLOC_PERM);
    EXPECT_TRUE(after < block.data() || after >= block.data() + block.size());
    dtFree(after);
}

}  // namespace
