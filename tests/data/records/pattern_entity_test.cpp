/*
 * Checks how a pattern entity derives its id from the digits ending its name, and how a Pattern
 * collects colours and mask scales from the entity registered under its id.
 */
#include "src/data/records/pattern_entity.h"

#include <memory>

#include <gtest/gtest.h>

#include "src/data/game_catalogues.h"
#include "src/data/records/pattern.h"
#include "tests/testing/engine_fixture.h"

namespace {

TEST(PatternEntityTest, TheIdIsTheWholeRunOfDigitsEndingTheName) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> id;
    };
    // 2147483647 is the largest 32-bit signed integer; one more gives no id instead of wrapping
    // round. Leading zeros are dropped, and digits at the front don't count.
    for (const Case c : {Case{"Pattern_12", 12}, Case{"camo007", 7}, Case{"12_camo", std::nullopt}, Case{"Pattern_", std::nullopt},
                         Case{"Pattern_2147483647", 2147483647}, Case{"Pattern_2147483648", std::nullopt}}) {
        PatternEntity entity;
        entity.SetName(c.name);
        EXPECT_EQ(entity.ParsedId(), c.id) << c.name;
    }
}

class PatternTest : public kr_test::EngineTest {
protected:
    // The map is static, so an entry left behind would be visible to later tests.
    ~PatternTest() override { GameCatalogues::patternEntities.clear(); }
};

TEST_F(PatternTest, DrawingDataComesFromTheEntityOfItsId) {
    auto entity = std::make_shared<PatternEntity>();
    // Duplicates resolve in opposite ways: the first _Color1 is kept, while for tank 3 the last
    // scale wins.
    entity->colors = {{"_Color1", engine::Color::red()}, {"_Color1", engine::Color::blue()}, {"_Color2"}};
    entity->scales = {{3, {2.0f, 2.0f}}, {3, {4.0f, 1.0f}}, {5, {1.0f, 1.0f}}};
    GameCatalogues::patternEntities[7] = entity;
    const Pattern pattern(7);
    EXPECT_EQ(pattern.Id, 7);
    EXPECT_EQ(pattern.PropertyKeysToColors.size(), 2u);
    EXPECT_EQ(pattern.PropertyKeysToColors.at("_Color1"), engine::Color::red());
    EXPECT_EQ(pattern.TanksToMaskScales.at(3), (engine::Vector2{4.0f, 1.0f}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Texture mask of pattern 7 not found!"));
}

}  // namespace
