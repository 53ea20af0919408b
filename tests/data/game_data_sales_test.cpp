/*
 * Checks how the static sale queries and quick-delivery prices of GameData answer for small
 * hand-made tables. The sale tests turn offers, dated relative to a pinned clock, into
 * preferences, run them through the four catalogue loaders and then ask whether a sale is going or
 * how large it is. Ownership comes in through ProfileInfo, which is filled after the catalogues
 * because its purchased items are taken from them. The price tests need no catalogues and write
 * the bracket tables directly.
 */
#include <gtest/gtest.h>

#include "src/core/json_prefs.h"
#include "src/data/profile_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/records/vehicle_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "tests/data/support/options_fixture.h"

namespace {

class GameDataSalesTest : public kr_test::OptionsTest {
protected:
    GameDataSalesTest() {
        // The clock is set before now is read, so offer ends such as now + 1 are measured on the
        // corrected clock.
        GameData::SetCurrentTimeStamp(1'000'000.0);
        now = static_cast<std::int64_t>(GameData::CorrectedCurrentTimeStamp());
        // This flag is static and one test switches it off, so each new fixture sets it again.
        GameData::isConsumableEnabled = true;
    }

    // Catalogues of two records each (ids 1 and 2) with the given discounts.
    void Catalogues(const Json& offers) {
        const Json storage = Json::parse(R"({"tanks": [{"id": 1}, {"id": 2}], "patterns": [{"id": 1}, {"id": 2}],
            "decals": [{"id": 1}, {"id": 2}], "kits": [{"id": 1}, {"id": 2}]})");
        const Json options = {{"DiscountOfferItems", offers}};
        // JsonPrefs is given the address of options, which is declared first and so outlives it.
        const JsonPrefs prefs(&options);
        data->LoadVehicleInfos(storage, prefs);
        data->LoadPatternInfos(storage, prefs);
        data->LoadDecalInfos(storage, prefs);
        data->LoadConsumableKitInfos(storage, prefs);
    }

    Json Offer(int id, std::int64_t endTime, int discount) const {
        return {{"id", id}, {"endTime", endTime}, {"discount", discount}};
    }

    // The player owns vehicles 1 and 2 with 1 installed; vehicle 2 owns camouflage and decal 1.
    static void Garage() {
        // Run Catalogues first: pattern 1 and decal 1 are looked up in the loaded records below.
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        for (const int id : {1, 2}) {
            (*ProfileInfo::vehicleUpgrades)[id] =
                std::make_shared<VehicleUpgrades>(id, 0, std::nullopt, ModuleType::None, 0.0, 0, 0);
        }
        auto& other = *ProfileInfo::vehicleUpgrades->at(2);
        other.OwnedCamouflages()[1] = GameData::patternInfos->at(1)->ToPurchased();
        other.OwnedDecals()[1] = GameData::decalInfos->at(1)->ToPurchased();
        ProfileInfo::currentVehicle = 1;
    }

    std::int64_t now = 0;
};

TEST_F(GameDataSalesTest, ADiscountCountsWhileItsEndIsAheadOfTheServerClock) {
    struct Case {
        std::int64_t end;
        int discount;
        bool going;
    };
    // The end is exclusive: at end == now the sale is over. A zero discount is no sale even while
    // its time runs, and as that case follows a running one, reloading must also replace the old
    // discount.
    const Case cases[] = {{now - 1, 30, false}, {now, 30, false}, {now + 1, 30, true}, {now + 1, 0, false}};
    for (const Case& c : cases) {
        // The offer sits on record 2, so the queries have to look past the first record.
        const Json offer = Json::array({Offer(2, c.end, c.discount)});
        Catalogues({{"TankOffers", offer}, {"PatternOffers", offer}, {"DecalOffers", offer}, {"KitOffers", offer}});
        EXPECT_EQ(GameData::IsVehicleSaleGoing(), c.going) << c.end - now;
        EXPECT_EQ(GameData::IsPatternSaleGoing(), c.going) << c.end - now;
        EXPECT_EQ(GameData::IsDecalSaleGoing(), c.going) << c.end - now;
        EXPECT_EQ(GameData::IsConsumableKitsSaleGoing(), c.going) << c.end - now;
        EXPECT_EQ(GameData::IsSaleGoing(), c.going) << c.end - now;
    }
}

TEST_F(GameDataSalesTest, TheLargestActiveDiscountWins) {
    Catalogues({{"TankOffers", {Offer(1, now + 100, 20), Offer(2, now + 100, 45)}},
                {"KitOffers", {Offer(1, now - 100, 90), Offer(2, now + 100, 15)}}});
    EXPECT_EQ(GameData::MaxVehicleDiscount(), 45);
    EXPECT_EQ(GameData::MaxConsumableKitsDiscount(), 15);  // the ended 90 % no longer counts
}

TEST_F(GameDataSalesTest, OwnedItemsDoNotCountButCamouflagesOfAnotherVehicleDo) {
    Catalogues({{"TankOffers", {Offer(1, now + 100, 30)}},
                {"PatternOffers", {Offer(1, now + 100, 25)}},
                {"DecalOffers", {Offer(1, now + 100, 10)}}});
    Garage();
    EXPECT_FALSE(GameData::IsVehicleSaleGoing());
    // The current vehicle 1 lacks both items, so vehicle 2 owning them does not hide these offers.
    EXPECT_TRUE(GameData::IsPatternSaleGoing());
    EXPECT_EQ(GameData::MaxPatternDiscount(), 25);
    EXPECT_TRUE(GameData::IsDecalSaleGoing());

    // Now the current vehicle owns both items. With the tank owned too and no kit offers, the
    // combined query has nothing left to count.
    ProfileInfo::currentVehicle = 2;
    EXPECT_FALSE(GameData::IsPatternSaleGoing());
    EXPECT_FALSE(GameData::IsDecalSaleGoing());
    EXPECT_FALSE(GameData::IsSaleGoing());
}

TEST_F(GameDataSalesTest, DisabledConsumablesOrNoCataloguesMeanNoSale) {
    // Asked before Catalogues runs, so there are no records to search.
    EXPECT_FALSE(GameData::IsSaleGoing());
    EXPECT_EQ(GameData::MaxConsumableKitsDiscount(), 0);
    Catalogues({{"KitOffers", {Offer(1, now + 100, 50)}}});
    // The 50 % offer is still running, so the flag alone has to silence both queries.
    GameData::isConsumableEnabled = false;
    EXPECT_FALSE(GameData::IsConsumableKitsSaleGoing());
    EXPECT_EQ(GameData::MaxConsumableKitsDiscount(), 0);
}

TEST_F(GameDataSalesTest, QuickDeliveryUsesTheRateOfTheBracketHoldingTheTime) {
    GameData::moduleInventionTimes = {60.0f, 240.0f};
    GameData::moduleSpeedupPrices = {10.0f, 30.0f};
    // The price is minutes / bracket time * bracket price, rounded half to even. 60 still belongs
    // to the first bracket and costs 10; 61 takes the second, 61 / 240 * 30 = 7.625, so 8. 500
    // lies past the last bracket and keeps its rate: 62.5 gives 62. The first two would round to 0
    // but are raised to 1.
    const std::pair<float, int> cases[] = {{1.0f, 1}, {0.01f, 1}, {60.0f, 10}, {61.0f, 8}, {500.0f, 62}, {244.0f, 30}};
    for (const auto& [minutes, gold] : cases) EXPECT_EQ(GameData::GetQuickDeliveryPrice(minutes), gold) << minutes;

    GameData::moduleInventionTimes = {60.0f};
    GameData::moduleSpeedupPrices = {10.0f};
    EXPECT_EQ(GameData::GetQuickDeliveryPrice(1.0f), 0);  // 0.17 to the nearest, no lower limit
    EXPECT_EQ(GameData::GetQuickDeliveryPrice(3.0f), 0);  // exactly 0.5: to the even neighbour
    EXPECT_EQ(GameData::GetQuickDeliveryPrice(9.0f), 2);  // 1.5 goes to 2
    // The largest float below 2^31: the price is capped there, since the product does not fit an
    // int.
    EXPECT_EQ(GameData::GetQuickDeliveryPrice(1e30f), 2147483520);

    GameData::moduleSpeedupPrices.clear();
    EXPECT_EQ(GameData::GetQuickDeliveryPrice(10.0f), 0);
}

TEST_F(GameDataSalesTest, AVehiclesPendingDeliveryIsPricedInGold) {
    GameData::moduleInventionTimes = {60.0f, 240.0f};
    GameData::moduleSpeedupPrices = {10.0f, 30.0f};
    // The end is given in seconds, 61 minutes ahead, so the second bracket gives 7.625 and rounds
    // to 8.
    const VehicleUpgrades upgrades(1, 0, std::nullopt, ModuleType::Armor, GameData::CurrentTimeStamp() + 61.0 * 60.0,
                                   0, 0);
    EXPECT_EQ(upgrades.GetQuickDeliveryPrice(), ProfileInfo::Price::Gold(8));
}

}  // namespace
