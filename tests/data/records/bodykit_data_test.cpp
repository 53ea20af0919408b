/*
 * Checks the pattern and decal records of the catalogue: bonus texts, prices by vehicle group,
 * holiday flags and remaining lifetime. The records come from the shared fixture, while the
 * answers also depend on the installed vehicle, the game clock and the current title. Several
 * tests ask the same record again after changing one of these, which shows that the answer is
 * worked out at the time of the call.
 */
#include <gtest/gtest.h>

#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/game_catalogues.h"
#include "src/data/game_titles.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_upgrades.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

using Price = ProfileInfo::Price;

class BodykitDataTest : public kr_test::CatalogueTest {
protected:
    // Texts that show their keys.
    struct Bracketed : TextLookup {
        // Puts the key itself into the text, so the expectations do not depend on a translation.
        std::string Text(std::string_view key) const override { return "<" + std::string(key) + ">"; }
    } texts;

    BodykitDataTest() { UpwardLink<TextLookup>::Install(&texts); }
    ~BodykitDataTest() override {
        UpwardLink<TextLookup>::Install(nullptr);
        // The title is static and the holiday test changes it. Resetting it here also covers a
        // test that stops early.
        GameTitles::SetCurrentGame(Game::Ugrastan);
    }

    static const PatternData& Pattern(int id) { return *GameCatalogues::patternInfos->at(id); }
    static const DecalData& Decal(int id) { return *GameCatalogues::decalInfos->at(id); }
    static PatternData Gains(const char* json) {
        // This document dies on return, so the record must have read its values during
        // construction.
        const Json parsed = Json::parse(json);
        return PatternData(JsonPrefs(&parsed));
    }
};

TEST_F(BodykitDataTest, BonusTextListsPositiveGainsWithHalvesToEven) {
    EXPECT_EQ(Decal(11).GetBonusesText(), "+5% <ForDamageGain>\n+10% <ForSpeedGain>");
    // Speed gain 0.125 is 12.5 percent; halves go to the even neighbour, so 12 and not 13. The
    // damage gain of this pattern is zero and gets no line.
    EXPECT_EQ(Pattern(5).GetBonusesText(), "+10% <ForArmorGain>\n+12% <ForSpeedGain>");
    EXPECT_EQ(Pattern(16).GetBonusesText(), "+38% <ForDamageGain>");
    EXPECT_EQ(Gains(R"({"speedGain": 0.2})").GetBonusesText(), "+20% <ForSpeedGain>");
    EXPECT_EQ(Decal(12).GetBonusesText(), "");
    EXPECT_EQ(Gains("{}").GetBonusesText(), "");
}

TEST_F(BodykitDataTest, GainsAndTypes) {
    const PatternData& pattern = Pattern(5);
    EXPECT_EQ(pattern.Type(), ShopItemType::Pattern);
    EXPECT_EQ(Decal(11).Type(), ShopItemType::Decal);
    EXPECT_FLOAT_EQ(pattern.Armor(), 0.1f);
    EXPECT_FLOAT_EQ(pattern.Speed(), 0.125f);
    EXPECT_EQ(pattern.Damage(), 0.0f);
    // The list keeps its six entries although two gains are above zero; the bonus text does the
    // filtering.
    EXPECT_EQ(pattern.parameters.size(), 6u);
    EXPECT_EQ(pattern.Lifetime(), 24.0);
    EXPECT_EQ(pattern.LifetimeInSecondsFloat(), 86400.0f);
    EXPECT_EQ(Pattern(16).Lifetime(), 0.0);
}

TEST_F(BodykitDataTest, PricesByVehicleGroup) {
    const PatternData& pattern = Pattern(5);
    // With no vehicle installed there is no group to price for, and the result is zero gold.
    EXPECT_EQ(pattern.Price(), Price::Gold(0));
    EXPECT_EQ(pattern.GetPrice(1), Price::Silver(100));
    // GetPriceForGroup counts groups from 0 and GetPrice from 1, so 0 here and 1 above mean the
    // same price.
    EXPECT_EQ(pattern.GetPriceForGroup(0), Price::Silver(100));
    EXPECT_EQ(pattern.GetPrice(2), Price::Gold(7));
    log.Clear();
    // A group beyond the list gives no value and logs an error, instead of borrowing a neighbour's
    // price.
    EXPECT_FALSE(pattern.GetPrice(3).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bodykit 5 has no price for vehicle group 3"));
    // The malformed group price keeps its place.
    EXPECT_EQ(Pattern(16).GetPrice(1), Price::Silver(0));
    EXPECT_EQ(Pattern(16).GetPrice(2), Price::Gold(9));

    Own(7, Json::object());  // vehicle 7 is of group 2
    EXPECT_EQ(pattern.Price(), Price::Gold(7));
    EXPECT_EQ(pattern.GetPriceForCurrentVehicleGroup(), Price::Gold(7));
    // A separate record takes the discount, so the one in the catalogue stays at full price.
    auto discounted = std::make_shared<PatternData>(JsonPrefs(&Element("patterns", 0)));
    // Discounts end in Unix time, not game time; this one has 60 seconds left.
    discounted->SetDiscount(std::make_shared<DiscountInfo>(static_cast<std::int64_t>(kNowUnix) + 60, 50));
    // Half of 7 gold is 3.5, and the fraction is dropped.
    EXPECT_EQ(discounted->DiscountedPriceWithCurrentVehicle(), Price::Gold(3));
    EXPECT_EQ(discounted->DiscountedPrice(), Price::Gold(3));
    EXPECT_EQ(discounted->GetDiscountedPriceForGroup(0), Price::Silver(50));
}

TEST_F(BodykitDataTest, IdStringHasAtLeastTwoDigits) {
    EXPECT_EQ(Gains(R"({"id": 5})").IdString(), "05");
    EXPECT_EQ(Gains(R"({"id": 12})").IdString(), "12");
    EXPECT_EQ(Gains(R"({"id": 123})").IdString(), "123");
}

TEST_F(BodykitDataTest, HolidayItemsPerTitle) {
    EXPECT_TRUE(Decal(11).IsForVictoryDay());
    EXPECT_FALSE(Decal(12).IsForVictoryDay());
    EXPECT_TRUE(Pattern(16).IsForHalloween());
    EXPECT_FALSE(Pattern(5).IsForHalloween());
    GameTitles::SetCurrentGame(Game::Polvane);
    // The records are unchanged; the title alone decides which ids belong to a holiday.
    EXPECT_FALSE(Decal(11).IsForVictoryDay());
    EXPECT_TRUE(Decal(12).IsForVictoryDay());
    EXPECT_FALSE(Pattern(16).IsForHalloween());
}

TEST_F(BodykitDataTest, ProgressIsTheShareLeftOfTheInstalledVehiclesOwnership) {
    const PatternData& pattern = Pattern(5);
    EXPECT_EQ(pattern.Progress(), 0.0f);
    Own(7, Json::object());
    // Having the vehicle is not enough: until the pattern is among its owned camouflages the share
    // is zero.
    EXPECT_EQ(pattern.Progress(), 0.0f);
    EXPECT_EQ(pattern.RemainingLifetimeString(), "");
    ProfileInfo::InstalledVehicleUpgrades()->OwnedCamouflages()[5] = pattern.ToPurchased();
    // Six of the 24 hours pass, leaving 64,800 of 86,400 seconds, or 0.75. The purchase is made
    // before the clock moves, since its end is counted from the time of the call.
    GameData::SetCurrentTimeStamp(kNow + 21'600.0);
    EXPECT_FLOAT_EQ(pattern.Progress(), 0.75f);
    EXPECT_FALSE(pattern.RemainingLifetimeString().empty());
    // Lifetime 0: no share, even when owned.
    ProfileInfo::InstalledVehicleUpgrades()->OwnedCamouflages()[16] = Pattern(16).ToPurchased();
    EXPECT_EQ(Pattern(16).Progress(), 0.0f);
}

TEST_F(BodykitDataTest, ToPurchasedEndsAfterTheLifetime) {
    const auto decal = Decal(11).ToPurchased();
    EXPECT_EQ(decal->id, 11);
    // 7200 seconds stand for a lifetime of two hours.
    EXPECT_EQ(decal->Deathtime(), kNow + 7200.0);
}

}  // namespace
