/*
 * Exercises the shop records on small JSON objects: the flags that hide or lock a kit, the timing
 * and arithmetic of a discount, the reading of a price, and what a kit logs for missing keys. Kits
 * are built from parsed JSON through JsonPrefs, then asked questions. Their answers also depend on
 * shared static state, namely the player's level and VIP flag in ProfileInfo and the clock in
 * GameData, so a test sets that state before it asks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "src/data/records/consumable_kit_info.h"
#include "src/data/records/discount_info.h"
#include "src/data/records/simple_price.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

using Price = ProfileInfo::Price;
using Currency = ProfileInfo::PriceCurrency;

class EntityDataTest : public kr_test::CatalogueTest {
protected:
    // Callers pass temporaries that die at the end of their statement, so a kit has to take what
    // it needs from the JSON while it is being constructed.
    static ConsumableKitInfo Kit(const Json& json) { return ConsumableKitInfo(JsonPrefs(&json)); }
    // endsIn counts seconds from the fixture's present moment; a negative value makes a discount
    // that has already ended.
    static std::shared_ptr<DiscountInfo> Discount(double endsIn, int percent) {
        return std::make_shared<DiscountInfo>(kNowUnix + endsIn, percent);
    }
};

TEST_F(EntityDataTest, NumberFlagsWinOverTheirBooleanForms) {
    // A numeric key decides even when it is 0: "hidden" 0 beats "isHidden" true, and the boolean
    // is not consulted.
    const auto kit = Kit(Json::parse(R"({"hidden": 0, "isHidden": true, "vip": 0, "isVip": true})"));
    EXPECT_FALSE(kit.IsHidden());
    EXPECT_FALSE(kit.IsForVip());
    // With no numeric form present the booleans count, and a number other than 0 or 1 still reads
    // as true.
    const auto booleans = Kit(Json::parse(R"({"isHidden": true, "isVip": true, "comingSoon": 2})"));
    EXPECT_TRUE(booleans.IsHidden());
    EXPECT_TRUE(booleans.IsForVip());
    EXPECT_TRUE(booleans.IsComingSoon());
    // The condition needs both a VIP kit and a VIP player. The same kit changes its answer once
    // the static flag is set, so it is evaluated at each call and not stored.
    EXPECT_FALSE(booleans.VipCondition());
    ProfileInfo::isPlayerVIP = true;
    EXPECT_TRUE(booleans.VipCondition());
}

TEST_F(EntityDataTest, LevelBoundaryIsNeitherLockedNorAvailable) {
    const auto kit = Kit(Json::parse(R"({"availabilityLevel": 5})"));
    // Both comparisons are strict. With level 5 required, 4 is locked and 6 is available, while 5
    // is neither, so one method can't stand in for the negation of the other.
    for (const auto& [level, locked, available] : {std::tuple{4, true, false}, {5, false, false}, {6, false, true}}) {
        ProfileInfo::level = level;
        EXPECT_EQ(kit.LockCondition(), locked) << level;
        EXPECT_EQ(kit.IsAvailableByLevel(), available) << level;
    }
}

TEST_F(EntityDataTest, WithoutPriceThereIsNoDiscountedPriceEither) {
    auto kit = Kit(Json::object());
    // The discount is active on its own account; the missing price makes the discounted price
    // empty too, not a price of zero.
    kit.SetDiscount(Discount(100, 50));
    EXPECT_TRUE(kit.HasActiveDiscount());
    EXPECT_FALSE(kit.Price().has_value());
    EXPECT_FALSE(kit.DiscountedPrice().has_value());
}

TEST_F(EntityDataTest, DiscountAppliesOnlyWhileActive) {
    auto kit = Kit(Json::parse(R"({"price": {"value": 1000, "currency": "GOLD"}})"));
    EXPECT_EQ(kit.DiscountVal(), 0);
    kit.SetDiscount(Discount(10, 25));
    EXPECT_EQ(kit.DiscountedPrice(), Price::Gold(750));
    // An ended discount gives back the full 1000, yet DiscountVal still reports 25. The percentage
    // alone therefore doesn't tell whether a reduction applies; HasActiveDiscount does.
    kit.SetDiscount(Discount(-1, 25));
    EXPECT_FALSE(kit.HasActiveDiscount());
    EXPECT_EQ(kit.DiscountedPrice(), Price::Gold(1000));
    EXPECT_EQ(kit.DiscountVal(), 25);
    // Zero percent counts as no discount, although ten seconds are left.
    kit.SetDiscount(Discount(10, 0));
    EXPECT_FALSE(kit.HasActiveDiscount());
}

TEST_F(EntityDataTest, DiscountedValuesAreSinglePrecisionProductsCutTowardZero) {
    struct Case {
        int value;
        int percent;
        int expected;
    };
    // Exact arithmetic would give 975 for 1500 at 35 % and 670 for 1000 at 33 %. The
    // single-precision product falls just below, and cutting the fraction yields 974 and 669.
    // Rounding, or computing in double or integers, would change prices. A percentage above 100
    // stops at 0 instead of going negative.
    for (const Case c : {Case{1000, 25, 750}, {100, 33, 66}, {99, 50, 49}, {100, 100, 0}, {100, 150, 0}, {7, 1, 6},
                         {0, 50, 0}, {1500, 35, 974}, {1000, 33, 669}, {1000, 30, 700}, {1000, 0, 1000}}) {
        // The end time plays no part here: GetDiscountPrice works from the percentage alone, and
        // it is the kit that checks whether the discount is running.
        const DiscountInfo discount(0, c.percent);
        EXPECT_EQ(discount.GetDiscountPrice(Price::Silver(c.value)), Price::Silver(c.expected))
            << c.value << " at " << c.percent << " %";
    }
}

TEST_F(EntityDataTest, DiscountReadsItsDefaultsAndRemembersItsState) {
    const Json empty = Json::object();
    const DiscountInfo missing(&empty);
    EXPECT_EQ(missing.EndTime(), -1.0);
    EXPECT_EQ(missing.Discount(), -1);
    EXPECT_FALSE(missing.IsActive());
    // The doubled braces are fmt's escape for literal ones; only {0} is replaced.
    const Json json = Json::parse(fmt::format(R"({{"endTime": {0}, "discount": "30"}})", kNowUnix + 2.5));
    DiscountInfo discount(&json);
    // Remaining time is cut to whole seconds, so 2.5 gives 2.
    EXPECT_EQ(discount.DiscountTimeRemain(), 2);
    EXPECT_TRUE(discount.IsActive());
    EXPECT_FALSE(discount.IsStateChanged()) << "the state at construction is the last one seen";
    // The clock is set on the kNow scale while end times are written on the kNowUnix scale; mixing
    // the two would shift the remaining time.
    GameData::SetCurrentTimeStamp(kNow + 1.0);
    EXPECT_FALSE(discount.IsStateChanged()) << "a second and a half left";
    GameData::SetCurrentTimeStamp(kNow + 2.0);
    EXPECT_EQ(discount.DiscountTimeRemain(), 0) << "half a second left is no whole second";
    EXPECT_FALSE(discount.IsActive());
    EXPECT_TRUE(discount.IsStateChanged());
    // Recording "inactive" as the last state seen makes it agree with the present state, so no
    // change is reported any more.
    discount.SetLastCheckDiscountState(false);
    EXPECT_FALSE(discount.IsStateChanged());
}

TEST_F(EntityDataTest, ADiscountWithLessThanASecondLeftIsOver) {
    EXPECT_FALSE(Discount(0.4, 50)->IsActive());
    EXPECT_EQ(Discount(0.4, 50)->DiscountTimeRemain(), 0);
    // Exactly one second is the smallest remainder that still counts as active.
    EXPECT_TRUE(Discount(1.0, 50)->IsActive());
}

TEST_F(EntityDataTest, SimplePriceReadsCurrencyInAnyCase) {
    const Json gold = Json::parse(R"({"value": 300, "currency": "gold"})");
    // A missing currency means silver, and a null dictionary reads as zero silver without failing.
    const Json silver = Json::parse(R"({"value": 5})");
    const auto a = SimplePrice::FromDictionary(&gold);
    const auto b = SimplePrice::FromDictionary(&silver);
    const auto none = SimplePrice::FromDictionary(nullptr);
    EXPECT_EQ(a.ToPrice(), Price::Gold(300));
    EXPECT_EQ(b.ToPrice(), Price::Silver(5));
    EXPECT_EQ(none.ToPrice(), Price::Silver(0));
}

TEST_F(EntityDataTest, KitsLogMissingKeysAndAreKept) {
    // Building the catalogue may already have logged errors, so the count has to start from here.
    log.Clear();
    const auto good = Kit(Element("kits", 0));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(good.icon, "kit_a");
    EXPECT_EQ(good.Type(), ShopItemType::ConsumableKit);
    EXPECT_EQ(good.Price(), Price::Gold(99));
    // Missing keys produce a single summary error for the kit, and the fields that were present,
    // such as the id, are still filled in.
    const auto bad = Kit(Element("kits", 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ConsumableKitInfo parsing errors!!!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(bad.Id(), 2);
    EXPECT_EQ(bad.localizationKey, "KitB");
}

}  // namespace
