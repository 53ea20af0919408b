/*
 * Checks the arithmetic rules of ProfileInfo: the level curve, the fuel and tank limits, the VIP
 * expiry and the two money balances. Most tests set a starting state, call the public setters and
 * compare both the result and the events recorded on the way. Starting values are often written
 * straight into the members, because the setters would clamp or announce them. The VIP expiry
 * tests replace the server clock through a link, so the time stands still at the value they
 * choose.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/core/game_data_link.h"
#include "src/core/upward_link.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/log_capture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Price = ProfileInfo::Price;
using Currency = ProfileInfo::PriceCurrency;

// The level expected for an amount of experience, with the experience at which that level begins
// and ends.
struct CurvePoint {
    std::int32_t experience;
    std::int32_t level;
    std::int32_t prev;
    std::int32_t next;
};

TEST(ProfileRules, LevelCurveThresholds) {
    // The end of a level follows 1000 * 2^((level - 1) / 2) - 500, rounded down: 500 for level 1,
    // 914 for level 2, 1500 for level 3. Level 44 would end beyond the 32-bit range, so its end is
    // 2147483147, the largest value less 500. Negative experience counts as level 1.
    const CurvePoint points[] = {
        {0, 1, 0, 500},
        {499, 1, 0, 500},
        {-40, 1, 0, 500},
        {std::numeric_limits<std::int32_t>::min(), 1, 0, 500},
        {500, 2, 500, 914},
        {914, 2, 500, 914},
        {915, 3, 914, 1500},
        {1500, 4, 1500, 2328},
        {2329, 5, 2328, 3500},
        {15500, 10, 15500, 22127},
        {2097151500, 44, 2097151500, 2147483147},
        {std::numeric_limits<std::int32_t>::max(), 44, 2097151500, 2147483147},
    };
    for (const CurvePoint& p : points) {
        SCOPED_TRACE(p.experience);
        ProfileInfo::SetExperience(p.experience);
        EXPECT_EQ(ProfileInfo::Level(), p.level);
        EXPECT_EQ(ProfileInfo::PrevExperience(), p.prev);
        EXPECT_EQ(ProfileInfo::NextExperience(), p.next);
    }
}

TEST(ProfileRules, ExperienceForLevel) {
    // Levels below 1 start at 0. Those above 44 all give the capped end of level 44, so 45 and 50
    // have the same start.
    const std::pair<std::int32_t, std::int32_t> starts[] = {
        {-5, 0},         {1, 0},          {2, 500},        {3, 914},         {5, 2328},         {9, 10813},
        {20, 511500},    {30, 16383500},  {40, 524287500}, {44, 2097151500}, {45, 2147483147}, {50, 2147483147},
    };
    for (const auto& [level, experience] : starts) {
        EXPECT_EQ(ProfileInfo::ExperienceForLevel(level), experience) << level;
    }
    // Level 3 really begins at about 914.21, which ExperienceForLevel rounds down. 914 is
    // therefore still level 2 and 915 is the first whole number in level 3; 2328 is likewise still
    // level 4.
    EXPECT_EQ(ProfileInfo::LevelForExperience(914), 2);
    EXPECT_EQ(ProfileInfo::LevelForExperience(915), 3);
    EXPECT_EQ(ProfileInfo::LevelForExperience(2328), 4);
}

TEST(ProfileRules, LevelChangeIsAnnouncedOnceWhateverTheSteps) {
    kr_test::LogCapture log;
    ProfileInfo::LoadDefaults();
    kr_test::EventLog events({EventId::PlayerLevelChanged});
    // 100 is still level 1, so nothing is announced. 100000 jumps to level 15, past many
    // thresholds, and still raises one event.
    ProfileInfo::SetExperience(100);
    EXPECT_THAT(events.entries, IsEmpty());
    ProfileInfo::SetExperience(100000);
    EXPECT_THAT(events.entries, ElementsAre("PlayerLevelChanged: EventInfo_SimpleEvent"));
    ProfileInfo::SetExperience(100001);
    EXPECT_EQ(events.entries.size(), 1u);
}

TEST(ProfileRules, FuelIsClampedToTheTankInSinglePrecision) {
    ProfileInfo::SetMaxFuel(10);
    kr_test::EventLog events({EventId::FuelUpdated, EventId::MaxFuelUpdated});
    ProfileInfo::SetFuel(-3.0);
    EXPECT_EQ(ProfileInfo::Fuel(), 0.0);
    // Fuel is a double that is rounded to single precision on the way in, so 9.9 reads back as
    // 9.9f. NaN becomes 0, and 1e300, far beyond the range of a float, ends at the tank size.
    ProfileInfo::SetFuel(9.9);
    EXPECT_EQ(ProfileInfo::Fuel(), static_cast<double>(9.9f));
    ProfileInfo::SetFuel(7.5104166666667);
    EXPECT_EQ(ProfileInfo::Fuel(), 7.510416507720947);
    ProfileInfo::SetFuel(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(ProfileInfo::Fuel(), 0.0);
    ProfileInfo::SetFuel(1e300);
    EXPECT_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_TRUE(ProfileInfo::IsFullTank());
    // The event carries the fuel as a whole number with the fraction cut off: 9.9 is announced as
    // 9 and 7.51 as 7.
    EXPECT_THAT(events.entries, ElementsAre("FuelUpdated: EventInfo_I: int1 = 0", "FuelUpdated: EventInfo_I: int1 = 9",
                                            "FuelUpdated: EventInfo_I: int1 = 7", "FuelUpdated: EventInfo_I: int1 = 0",
                                            "FuelUpdated: EventInfo_I: int1 = 10"));
}

TEST(ProfileRules, TankSizeIsClampedAndShrinksTheFuelQuietly) {
    kr_test::EventLog events({EventId::FuelUpdated, EventId::MaxFuelUpdated});
    // The tank size is kept between 1 and 20, and the event carries the clamped size, not the one
    // requested.
    ProfileInfo::SetMaxFuel(0);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 1);
    ProfileInfo::SetMaxFuel(25);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 20);
    // Written directly, since the tank is 20 and only the shrink to 10 is under test. It cuts 15
    // down to 10 with no FuelUpdated.
    ProfileInfo::fuel = 15.0;
    ProfileInfo::SetMaxFuel(10);
    EXPECT_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_THAT(events.entries,
                ElementsAre("MaxFuelUpdated: EventInfo_I: int1 = 1", "MaxFuelUpdated: EventInfo_I: int1 = 20",
                            "MaxFuelUpdated: EventInfo_I: int1 = 10"));
}

TEST(ProfileRules, VipSetsTheTankAndSaysSoInOrder) {
    ProfileInfo::SetMaxFuel(10);
    ProfileInfo::fuel = 11.5;
    kr_test::EventLog events({EventId::VipStatusUpdated, EventId::MaxFuelUpdated, EventId::FuelUpdated});

    // Setting the status the player already has is silent; this call needs the profile to start
    // without VIP.
    ProfileInfo::SetIsPlayerVIP(false);
    EXPECT_THAT(events.entries, IsEmpty());

    ProfileInfo::SetIsPlayerVIP(true);
    EXPECT_EQ(ProfileInfo::MaxFuel(), 12);
    ProfileInfo::SetIsPlayerVIP(true);
    // 11.5 fits the VIP tank of 12 but not the normal one of 10, so losing VIP trims it, again
    // without a fuel event.
    ProfileInfo::fuel = 11.5;
    ProfileInfo::SetIsPlayerVIP(false);
    EXPECT_EQ(ProfileInfo::Fuel(), 10.0);
    EXPECT_THAT(events.entries,
                ElementsAre("VipStatusUpdated: EventInfo_B: bool1 = True", "MaxFuelUpdated: EventInfo_I: int1 = 12",
                            "VipStatusUpdated: EventInfo_B: bool1 = False", "MaxFuelUpdated: EventInfo_I: int1 = 10"));
}

double g_unixNow = 0.0;
// A server clock that reads g_unixNow on each call, so a test can move the time after the link is
// installed.
struct MovedClock : GameDataLink {
    double ServerUnixTime() const override { return g_unixNow; }
} g_clock;

class VipExpiryTest : public ::testing::Test {
protected:
    VipExpiryTest() { UpwardLink<GameDataLink>::Install(&g_clock); }
    // Clears the static link, so later tests do not get this clock.
    ~VipExpiryTest() override { UpwardLink<GameDataLink>::Install(nullptr); }
};

TEST_F(VipExpiryTest, ExpiryMustBeAfterTheServerClock) {
    constexpr std::int32_t now = 1893456000;
    // The expiry now + 1 is only a quarter of a second ahead and already gives VIP. A clock
    // rounded up to the next second would refuse it.
    g_unixNow = now + 0.75;
    ProfileInfo::SetVIPExpirationDate(now + 1);
    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
    EXPECT_EQ(ProfileInfo::VIPExpirationDate(), now + 1);
    ProfileInfo::SetVIPExpirationDate(now);
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
}

TEST_F(VipExpiryTest, ClockNotStartedMeansNoVip) {
    // VIP is on beforehand, so the refusal has to switch it off. At 31536000.5 the clock counts as
    // not started, and even the largest possible expiry gives no VIP; at 31536001.0 the same
    // expiry does.
    ProfileInfo::SetIsPlayerVIP(true);
    g_unixNow = 31536000.5;
    ProfileInfo::SetVIPExpirationDate(std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(ProfileInfo::IsPlayerVIP());
    g_unixNow = 31536001.0;
    ProfileInfo::SetVIPExpirationDate(std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(ProfileInfo::IsPlayerVIP());
}

class MoneyTest : public ::testing::Test {
protected:
    MoneyTest() {
        // Credits are refused until the battle tutorial is done. Writing the balances directly
        // raises no event, although events is a member and is already recording when this body
        // runs.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        ProfileInfo::gold = 10;
        ProfileInfo::silver = 500;
    }
    kr_test::EventLog events{EventId::ProfileMoneyChange};
};

TEST_F(MoneyTest, CreditAndDebitAnnounceTheBalances) {
    EXPECT_TRUE(ProfileInfo::ReplenishBalance(Price::Silver(100)));
    EXPECT_TRUE(ProfileInfo::ReplenishBalance(Price::Gold(5)));
    EXPECT_TRUE(ProfileInfo::WriteoffBalance(Price::Gold(15)));
    EXPECT_EQ(ProfileInfo::Gold(), 0);
    EXPECT_EQ(ProfileInfo::Silver(), 600);
    // int1 is the gold and int2 the silver, both after the change. The last debit takes 15 of 15,
    // so a balance may go down to exactly 0.
    EXPECT_THAT(events.entries, ElementsAre("ProfileMoneyChange: EventInfo_II: int1 = 10, int2 = 600",
                                            "ProfileMoneyChange: EventInfo_II: int1 = 15, int2 = 600",
                                            "ProfileMoneyChange: EventInfo_II: int1 = 0, int2 = 600"));
}

TEST_F(MoneyTest, DebitBeyondTheBalanceChangesNothing) {
    EXPECT_TRUE(ProfileInfo::CanBuy(Price::Gold(10)));
    EXPECT_FALSE(ProfileInfo::CanBuy(Price::Gold(11)));
    EXPECT_FALSE(ProfileInfo::WriteoffBalance(Price::Gold(11)));
    // The amount is 0, so it is the currency number that gets this debit refused, not the balance.
    EXPECT_FALSE(ProfileInfo::WriteoffBalance(Price(0, static_cast<Currency>(4))));
    EXPECT_EQ(ProfileInfo::Gold(), 10);
    EXPECT_THAT(events.entries, IsEmpty());
}

TEST_F(MoneyTest, NothingIsCreditedDuringTheBattleTutorial) {
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    EXPECT_FALSE(ProfileInfo::ReplenishBalance(Price::Silver(100)));
    EXPECT_EQ(ProfileInfo::Silver(), 500);
    EXPECT_THAT(events.entries, IsEmpty());
}

TEST_F(MoneyTest, OtherCurrencyNumbersCreditNothingButAreAnnounced) {
    // Unlike the debit, a credit in an unknown currency reports success and raises the event,
    // though neither balance moves.
    EXPECT_TRUE(ProfileInfo::ReplenishBalance(Price(100, static_cast<Currency>(2))));
    EXPECT_EQ(ProfileInfo::GetMoneyValue(static_cast<Currency>(2)), 0);
    EXPECT_EQ(ProfileInfo::Silver(), 500);
    EXPECT_EQ(events.entries.size(), 1u);
}

TEST_F(MoneyTest, BalancesStopAtTheEndsOfTheirRange) {
    // One below the maximum, so adding 10 would overflow; the balance stops at the maximum and the
    // credit still reports success.
    ProfileInfo::silver = std::numeric_limits<std::int32_t>::max() - 1;
    EXPECT_TRUE(ProfileInfo::ReplenishBalance(Price::Silver(10)));
    EXPECT_EQ(ProfileInfo::Silver(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
