/*
 * Looks prefabs up by kind in a small collection and checks the answers for duplicate and missing
 * kinds, and for no collection at all.
 */
#include "src/fx/scenery/prefabs_collection_data.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<engine::ObjectTemplate> Template(const char* name) {
    return std::make_shared<engine::ObjectTemplate>(Json{{"name", name}}, "test");
}

TEST(PrefabsCollectionData, TheFirstItemOfAKindWins) {
    PrefabsCollectionData data;
    const auto first = Template("Hit1");
    // Hit appears twice with different templates, so comparing the pointer shows which entry was
    // taken.
    data.prefabsArray = {{PrefabsCollectionEnum::Shot, Template("Shot")},
                         {PrefabsCollectionEnum::Hit, first},
                         {PrefabsCollectionEnum::Hit, Template("Hit2")}};
    EXPECT_EQ(data[PrefabsCollectionEnum::Hit], first);
    EXPECT_EQ(data[PrefabsCollectionEnum::WaterExplosion], nullptr);
    EXPECT_TRUE(PrefabsCollectionData::Has(&data, PrefabsCollectionEnum::Shot));
    EXPECT_FALSE(PrefabsCollectionData::Has(&data, PrefabsCollectionEnum::Explosion));
    // Has accepts a null collection and answers false, so callers need no check of their own.
    EXPECT_FALSE(PrefabsCollectionData::Has(nullptr, PrefabsCollectionEnum::Shot));
}

}  // namespace
