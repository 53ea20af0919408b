/*
 * Tests the reading of wheel sectors by two routes: a whole options document, whose sectors end up
 * in the static list of GameData, and a single JSON object handed straight to the constructor.
 */
#include "src/hangar/pages/roulett_item_info.h"

#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using engine::LogLevel;

class RoulettItemInfoTest : public kr_test::OptionsTest {
protected:
    RoulettItemInfoTest() { LinksInstaller::Install(); }
};

TEST_F(RoulettItemInfoTest, TheOptionsBringOneSectorPerElementInOrder) {
    ASSERT_TRUE(Load(document));
    const Json& sectors = document["WheelOfFortune"]["sectors"];
    ASSERT_EQ(GameData::roulettItems.size(), sectors.size());
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        ASSERT_TRUE(GameData::roulettItems[i]);
        // Sector numbers count from 1 and indexes from 0: the element at i = 4 has sector 5 and
        // SectorIndex 4.
        EXPECT_EQ(GameData::roulettItems[i]->sector, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(GameData::roulettItems[i]->SectorIndex(), static_cast<std::int32_t>(i));
    }
    EXPECT_EQ(GameData::roulettItems[1]->bgType, Kroval::BgType::gold);
    EXPECT_EQ(GameData::roulettItems[4]->entity.type, EntityTypes::cam);
    EXPECT_EQ(GameData::roulettItems[4]->entity.id, 7);
    EXPECT_EQ(GameData::roulettAttemptsCount, 3);
}

TEST_F(RoulettItemInfoTest, ASectorWithoutANumberIsLoggedAndReadsZero) {
    // The JSON has no "sector" key. The object is still built, with 0 as its number and the colour
    // read as usual.
    const RoulettItemInfo info(Json::parse(R"({"backColor": "Red", "type": "vip"})"));
    EXPECT_EQ(info.sector, 0);
    EXPECT_EQ(info.bgType, Kroval::BgType::red);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Hangar Roulett parsing errors!!! Sector  = 0"));
}

}  // namespace
