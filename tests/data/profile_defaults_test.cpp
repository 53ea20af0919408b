/*
 * Checks what a profile holds without a loaded document: the reset by LoadDefaults, the default
 * state of the tutorials, the list of double experience vehicles and the dropping of expired
 * bodykits. ProfileInfo keeps its state in static members, so a value left by one test is still
 * there for the next one in the same process. The tests therefore put in the values they depend on
 * before the call they check, then read the members back.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "tests/testing/log_capture.h"

namespace {

using ::testing::ElementsAre;

TEST(ProfileDefaults, FreshProfile) {
    // These values differ from the defaults expected below, so a member that the reset skipped
    // would show. The map also loses two of its three keys here, which means LoadDefaults has to
    // bring back keys as well as values.
    ProfileInfo::gold = 9;
    ProfileInfo::experience = 5000;
    ProfileInfo::accomplishedTutorials[Tutorials::goToBattle] = true;
    ProfileInfo::roulettParams = {{"attempts", 3}};
    ProfileInfo::LoadDefaults();

    EXPECT_EQ(ProfileInfo::Gold(), 0);
    EXPECT_EQ(ProfileInfo::Silver(), 5000);
    EXPECT_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 10);
    EXPECT_EQ(ProfileInfo::Level(), 1);
    EXPECT_EQ(ProfileInfo::InstalledVehicle(), 1);
    EXPECT_EQ(ProfileInfo::InstalledVehicleUpgrades(), nullptr);
    EXPECT_THAT(ProfileInfo::doubleExpVehicles, ElementsAre(1));
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 0);
    EXPECT_FALSE(ProfileInfo::accomplishedTutorials[Tutorials::goToBattle]);
    EXPECT_EQ(ProfileInfo::roulettParams,
              (std::map<std::string, std::int32_t>{{"attempts", 0}, {"sector", 0}, {"timeout", 0}}));
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
    EXPECT_TRUE(ProfileInfo::enterForFirstTime);
}

TEST(ProfileDefaults, TutorialDefaultsByLevelAndVehicles) {
    ProfileInfo::LoadDefaults();
    // Some tutorials go by level: 600 experience is level 2, 1000 is level 3 and 1500 is level 4,
    // so goToBattle is pending at 600 and done at 1000. buyVehicle goes by the number of vehicles
    // instead, where one is too few and two are enough. buySuperWeapons stays pending even with
    // 100000 experience and five vehicles.
    const struct {
        std::int32_t experience;
        int vehicles;
        Tutorials tutor;
        bool done;
    } cases[] = {
        {0, 0, Tutorials::battleTutorial, false},  {600, 0, Tutorials::enterName, true},
        {600, 0, Tutorials::goToBattle, false},    {1000, 0, Tutorials::goToBattle, true},
        {1000, 0, Tutorials::buyCamouflage, false}, {1500, 0, Tutorials::vehicleUpgrade, true},
        {0, 1, Tutorials::buyVehicle, false},      {0, 2, Tutorials::buyVehicle, true},
        {100000, 5, Tutorials::buySuperWeapons, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumNames::Name(c.tutor) + " at " + std::to_string(c.experience));
        ProfileInfo::SetExperience(c.experience);
        // Each row starts with an empty map; otherwise vehicles of an earlier row would be counted
        // as well.
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        for (int id = 1; id <= c.vehicles; ++id) (*ProfileInfo::vehicleUpgrades)[id] = VehicleUpgrades::FromDictionary(nullptr);
        EXPECT_EQ(ProfileInfo::GetTutorDefaultValue(c.tutor), c.done);
    }
}

TEST(ProfileDefaults, DoubleExperienceList) {
    kr_test::LogCapture log;
    ProfileInfo::doubleExpVehicles = {9};
    // A null list is an error that leaves {9} in place, whereas the empty array further down is a
    // valid list and clears the member.
    ProfileInfo::GetDoubleExpVehiclesList(nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No doubleExp vehicles loaded"));
    EXPECT_THAT(ProfileInfo::doubleExpVehicles, ElementsAre(9));
    const Json list = Json::parse("[3, 7]");
    ProfileInfo::GetDoubleExpVehiclesList(&list);
    EXPECT_THAT(ProfileInfo::doubleExpVehicles, ElementsAre(3, 7));
    const Json none = Json::array();
    ProfileInfo::GetDoubleExpVehiclesList(&none);
    EXPECT_TRUE(ProfileInfo::doubleExpVehicles.empty());
}

TEST(ProfileDefaults, ExpiredBodykitsAreDroppedAndTheInstalledOneReadsZero) {
    GameData::SetCurrentTimeStamp(1000.0);
    // With the clock at 1000, a death time equal to it has already expired: 5 (1000) and 8 (999)
    // go, 6 (1001) stays. 5 and 8 are also the installed ones, so both installed ids have to read
    // 0 afterwards.
    const Json state = Json::parse(R"({"tankId": 2, "camouflageId": 5, "decalId": 8,
        "ownedCamouflages": [{"id": 5, "lifetime": 1, "deathTime": 1000}, {"id": 6, "lifetime": 1, "deathTime": 1001}],
        "ownedDecals": [{"id": 8, "lifetime": 1, "deathTime": 999}]})");
    ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
    // The map entry and this pointer refer to the same object, which is how the checks below see
    // the removal.
    const auto upgrades = VehicleUpgrades::FromDictionary(&state);
    (*ProfileInfo::vehicleUpgrades)[2] = upgrades;

    ProfileInfo::RemoveExpiredBodykits();

    EXPECT_FALSE(upgrades->OwnedCamouflages().contains(5));
    EXPECT_TRUE(upgrades->OwnedCamouflages().contains(6));
    EXPECT_TRUE(upgrades->OwnedDecals().empty());
    EXPECT_EQ(upgrades->CamouflageId(), 0);
    EXPECT_EQ(upgrades->DecalId(), 0);
}

}  // namespace
