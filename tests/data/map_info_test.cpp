/*
 * Checks how MapInfo is read from JSON and when a map counts as available. The constructor reads
 * its keys in a fixed order and reports failures to the log, which the fixture captures;
 * availability compares the map's level with the static ProfileInfo::level.
 */
#include <gtest/gtest.h>

#include "src/data/map_info.h"
#include "src/data/profile_info.h"
#include "tests/testing/log_capture.h"

namespace {

class MapInfoTest : public ::testing::Test {
protected:
    // The tests raise the static player level, so it is put back to 1 for whatever runs next.
    ~MapInfoTest() override { ProfileInfo::level = 1; }
    kr_test::LogCapture log;
};

TEST_F(MapInfoTest, ReadsTheFiveKeysAndIsAvailableFromItsLevel) {
    const MapInfo map(Json::parse(R"({"mapId":101,"isEnabled":true,"mapLevel":3,"tutorMap":false,"fuelRequired":1})"), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(map.id, 101);
    EXPECT_TRUE(map.isEnabled);
    EXPECT_EQ(map.fuelRequired, 1);
    ProfileInfo::level = 2;
    EXPECT_FALSE(map.IsAvailableByLevel());
    // The map's own level is enough: 3 against mapLevel 3 passes, 2 does not.
    ProfileInfo::level = 3;
    EXPECT_TRUE(map.IsAvailableByLevel());
    EXPECT_EQ(map.ToString(), R"({"id":101,"isEnabled":true,"mapLevel":3,"isTutorialMap":false,"fuelRequired":1})");
}

TEST_F(MapInfoTest, StopsAtTheFirstKeyThatFails) {
    // The text "102" still reads as a number. Reading then stops at the missing mapLevel, so
    // tutorMap and fuelRequired keep false and 0 although the JSON holds true and 2.
    const MapInfo map(Json::parse(R"({"mapId":"102","isEnabled":true,"tutorMap":true,"fuelRequired":2})"), 1);
    EXPECT_EQ(map.id, 102);
    EXPECT_TRUE(map.isEnabled);
    EXPECT_FALSE(map.isTutorialMap);
    EXPECT_EQ(map.fuelRequired, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'mapLevel'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hangar maps parsing errors!!!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    log.Clear();
    const MapInfo wrongType(Json::parse(R"({"mapId":5,"isEnabled":[1]})"), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Dictionary parsing error. Value with key 'isEnabled' is List, Boolean expected."));
    EXPECT_EQ(wrongType.id, 5);
}

TEST_F(MapInfoTest, DisabledMapIsStillAvailableByLevel) {
    const MapInfo map(7, false, 1, false, 0);
    EXPECT_TRUE(map.IsAvailableByLevel());
}

}  // namespace
