/*
 * Checks the small accessors of ProfileInfo: tutorial progress, country code and flag, player
 * name, vehicle, clan and the device id. Setters are judged by two results, the value read back
 * and the events that an EventLog recorded since it was created. The device id test also follows
 * the value into the engine preferences, so it runs on the engine fixture with a data folder.
 */
#include "src/data/profile_info.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

// Writes the flags in the iteration order of the map. A shorter list leaves the remaining
// tutorials as they were; the list must not be longer than the map, since the iterator is not
// checked against its end.
void SetTutorials(std::initializer_list<bool> done) {
    auto it = ProfileInfo::accomplishedTutorials.begin();
    for (const bool value : done) (it++)->second = value;
}

TEST(ProfileInfo, TutorialIndexCountsUntilTheFirstPending) {
    // Nothing is set before these checks, so they need a state in which the battle tutorial is
    // still pending. With none finished the index is 0 and the recently finished one is 0 - 1 =
    // -1.
    EXPECT_EQ(ProfileInfo::accomplishedTutorials.size(), 7u);
    EXPECT_TRUE(ProfileInfo::IsBattleTutorial());
    EXPECT_EQ(ProfileInfo::RecentlyFinishedTutorialIndex(), -1);

    // Counting stops at the second entry, so the third one, though done, does not raise the index
    // above 1.
    SetTutorials({true, false, true});
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 1);
    EXPECT_EQ(ProfileInfo::RecentlyFinishedTutorialIndex(), 0);
    EXPECT_FALSE(ProfileInfo::IsBattleTutorial());
    EXPECT_TRUE(ProfileInfo::IsBattleTutorialCompleted());
    EXPECT_FALSE(ProfileInfo::IsEnterNickTutorialCompleted());

    SetTutorials({true, true, true, true, true, true, true});
    EXPECT_EQ(ProfileInfo::TutorialIndex(), 7);
}

TEST(ProfileInfo, CountryCodeKeepsTheFirstOne) {
    // An empty code does not count as the first one, so "FR" is still accepted after it.
    ProfileInfo::SetCountryCode("");
    ProfileInfo::SetCountryCode("FR");
    EXPECT_EQ(ProfileInfo::CountryCode(), "FR");
    ProfileInfo::SetCountryCode("DE");
    EXPECT_EQ(ProfileInfo::CountryCode(), "FR");
}

TEST(ProfileInfo, FlagSpriteNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "xx"}, {"unknown", "xx"}, {"UnKnown", "xx"}, {"RU", "ru"}, {"de", "de"}};
    for (const auto& [code, sprite] : cases) {
        // Assigned directly because SetCountryCode keeps the first code it gets and would not take
        // a new one for each row.
        ProfileInfo::countryCode = code;
        EXPECT_EQ(ProfileInfo::FlagSprite(), sprite) << code;
    }
}

TEST(ProfileInfo, SettersAnnounceNameAndVehicle) {
    kr_test::EventLog events({EventId::NickNameChanged, EventId::VehicleSelected});
    ProfileInfo::SetPlayerName("Ivan");
    ProfileInfo::SetInstalledVehicle(12);
    EXPECT_EQ(ProfileInfo::PlayerName(), "Ivan");
    EXPECT_EQ(ProfileInfo::InstalledVehicle(), 12);
    EXPECT_THAT(events.entries, ElementsAre("NickNameChanged: EventInfo_SimpleEvent",
                                            "VehicleSelected: EventInfo_I: int1 = 12"));
}

// A change of clan is announced once, with no payload; none to none or an equal clan is no change.
TEST(ProfileInfo, ClanChangesAreAnnouncedOnlyWhenTheClanDiffers) {
    kr_test::EventLog events({EventId::ClanChanged});
    // Makes a new object on each call, so two clans with the same score are equal in content but
    // differ in address.
    const auto clan = [](std::int32_t score) {
        auto made = std::make_shared<Clan>();
        made->id = 3;
        made->name = "Steel";
        made->score = score;
        return made;
    };
    ProfileInfo::SetClan(nullptr);
    EXPECT_TRUE(events.entries.empty());
    ProfileInfo::SetClan(clan(10));
    const std::shared_ptr<Clan> held = ProfileInfo::Clan();
    ProfileInfo::SetClan(clan(10));
    // The same pointer as before shows that an equal clan does not even replace the object held.
    EXPECT_EQ(ProfileInfo::Clan(), held);
    ProfileInfo::SetClan(clan(11));
    EXPECT_EQ(ProfileInfo::Clan()->score, 11);
    ProfileInfo::SetClan(nullptr);
    EXPECT_EQ(ProfileInfo::Clan(), nullptr);
    // The three entries stand for none to score 10, 10 to 11, and 11 to none.
    EXPECT_THAT(events.entries, ElementsAre("ClanChanged: null", "ClanChanged: null", "ClanChanged: null"));
}

class ProfileDeviceIdTest : public kr_test::EngineTest {
protected:
    // The test's own access to the preferences that ProfileInfo reads and writes. dataDir comes
    // from the base class, so it exists before this member is built.
    engine::Prefs prefs{dataDir.Path()};
};

TEST_F(ProfileDeviceIdTest, DeviceIdIsKeptPerRegion) {
    // The region has to be set first, because it supplies the end of the key under which the id is
    // stored.
    ProfileInfo::SetRegion(WorldRegion::Asia);
    EXPECT_EQ(ProfileInfo::DeviceGuidKey(), "GUID_Asia");
    prefs.SetString("GUID_Asia", "stored");
    EXPECT_EQ(ProfileInfo::AppGuid(), "stored");

    ProfileInfo::SetAppGuid("assigned");
    EXPECT_EQ(ProfileInfo::AppGuid(), "assigned");
    EXPECT_EQ(ProfileInfo::appGUID, "assigned");
    EXPECT_EQ(prefs.GetString("GUID_Asia"), "assigned");
}

}  // namespace
