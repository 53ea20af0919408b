/*
 * Loads an options document and checks the list of game offers that this leaves in GameData, once
 * from complete entries and once from damaged ones. Load has to succeed first, since it fills the
 * static list that the checks read.
 */
#include "src/hangar/pages/game_offer.h"

#include <gtest/gtest.h>

#include "src/installers/links_installer.h"
#include "tests/data/support/options_fixture.h"

namespace {

using Price = ProfileInfo::Price;

class GameOfferTest : public kr_test::OptionsTest {
protected:
    GameOfferTest() { LinksInstaller::Install(); }
};

TEST_F(GameOfferTest, TheOptionsBringOneOfferPerGameInTheirOrder) {
    ASSERT_TRUE(Load(document));
    ASSERT_EQ(GameData::gamesOffers.size(), 2u);
    const GameOffer& first = *GameData::gamesOffers[0];
    EXPECT_EQ(first.id, "dunmire");
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.name, "Dunmire");
    EXPECT_EQ(first.bundleId, "com.krovalgames.dunmire");
    EXPECT_EQ(first.url, "https://play.google.com/store/apps/details?id=com.krovalgames.dunmire");
    EXPECT_EQ(first.award, Price::Gold(50));
    const GameOffer& second = *GameData::gamesOffers[1];
    EXPECT_EQ(second.id, "lokmara");
    // A disabled offer stays in the list, so whoever shows the offers has to look at the flag.
    EXPECT_FALSE(second.enabled);
    EXPECT_EQ(second.award, Price::Silver(20000));
}

TEST_F(GameOfferTest, AnEntryThatIsNoObjectOrLacksKeysGetsTheDefaults) {
    // One entry is a plain number, the other has only a name; the change must precede Load.
    document["KrovalOffer"]["games"] = Json::parse(R"({"a": 5, "b": {"displayName": "B"}})");
    ASSERT_TRUE(Load(document));
    ASSERT_EQ(GameData::gamesOffers.size(), 2u);
    for (const auto& offer : GameData::gamesOffers) {
        EXPECT_FALSE(offer->enabled) << offer->id;
        EXPECT_TRUE(offer->url.empty()) << offer->id;
        EXPECT_EQ(offer->award, Price::Silver(0)) << offer->id;
    }
    // The id is the entry's key, so even the number keeps one.
    EXPECT_EQ(GameData::gamesOffers[0]->id, "a");
    EXPECT_EQ(GameData::gamesOffers[1]->name, "B");
}

}  // namespace
