// Tests of the Json node pool: its free lists give slabs back, and a sanitized build bypasses it.
#include "platform/json/Json.h"
#include "platform/json/JsonNodePool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// A read through a reference into a node that was released, after new nodes took its place.
std::size_t readThroughAReleasedNode()
{
    Json object = Json::parse(R"({"seat":3,"name":"player"})");
    const Json::Members& members = object.members();
    object = Json();
    Json later[4] = {Json::object(), Json::array(), Json(1), Json("x")};
    (void)later;
    return members.size();
}

TEST(JsonNodePoolDeathTest, AReadIntoAReleasedNodeIsReportedBySanitizedBuilds)
{
    if (!JsonNodePool::isBypassed()) {
        GTEST_SKIP() << "only a sanitized build can report it";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(readThroughAReleasedNode(), "heap-use-after-free");
}

// A flood's nodes, freed in the order they came: the slabs go back once their blocks are all
// free, down to the blocks asked to stay, but never a slab that still holds a live block.
TEST(JsonNodePoolTest, AFreeListGivesBackTheSlabsOfADrainedFloodButNoneInUse)
{
    constexpr size_t kBlocks = 100000 * 12;
    const size_t heldBefore = JsonNodePool::heldBytes();
    JsonNodePool::FreeList list;
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) {
        block = list.take();
    }
    const size_t heldAtTheHeight = JsonNodePool::heldBytes() - heldBefore;
    EXPECT_GE(heldAtTheHeight, kBlocks * JsonNodePool::kBlockSize);

    // One block in every hundred thousand stays alive, holding a mark.
    std::vector<unsigned char*> kept;
    for (size_t index = 0; index < kBlocks; ++index) {
        if (index % 100000 == 50) {
            kept.push_back(static_cast<unsigned char*>(blocks[index]));
            kept.back()[0] = static_cast<unsigned char>(index % 251);
            kept.back()[JsonNodePool::kBlockSize - 1] = 0xA5;
        } else {
            list.give(blocks[index]);
        }
    }
    // Until asked, the list keeps every block for reuse.
    EXPECT_EQ(JsonNodePool::heldBytes() - heldBefore, heldAtTheHeight);

    const size_t released = list.releaseFreeSlabs(JsonNodePool::kRetainedBlocks);
    EXPECT_GT(released, 0U);
    EXPECT_GE(list.freeBlocks(), JsonNodePool::kRetainedBlocks);
    EXPECT_LE(JsonNodePool::heldBytes() - heldBefore,
        (kept.size() + JsonNodePool::kRetainedBlocks / JsonNodePool::kBlocksPerSlab + 2) * JsonNodePool::kSlabBytes)
        << "held " << heldAtTheHeight << " bytes at the height";
    list.releaseFreeSlabs(0);
    EXPECT_EQ(JsonNodePool::heldBytes() - heldBefore, kept.size() * JsonNodePool::kSlabBytes);
    for (size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(kept[index][0], static_cast<unsigned char>((index * 100000 + 50) % 251));
        EXPECT_EQ(kept[index][JsonNodePool::kBlockSize - 1], 0xA5);
    }

    // The list goes on serving, and the kept blocks go back like any other.
    void* again = list.take();
    list.give(again);
    for (unsigned char* block : kept) {
        list.give(block);
    }
    list.releaseFreeSlabs(0);
    EXPECT_EQ(list.freeBlocks(), 0U);
    EXPECT_EQ(JsonNodePool::heldBytes(), heldBefore);
}

} // namespace
} // namespace engine
