/*
 * Checks ProfileInfo::Price: its JSON form, its texts, sprites and colours, and its comparison
 * with the player's balance. Reading is lenient, so the tables pair odd input with the price it
 * falls back to, and currency numbers outside the enum are tried throughout. Colours depend on the
 * current build and formatted values on the culture of the GameData component, so those tests
 * change that state between checks.
 */
#include "src/data/price.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/culture.h"
#include "platform/engine/game_object.h"
#include "src/data/game_data.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Price = ProfileInfo::Price;
using Currency = ProfileInfo::PriceCurrency;

Price Read(std::string_view json) {
    // With exceptions switched off, text that does not parse gives a discarded value and does not
    // throw.
    const Json dict = Json::parse(json, nullptr, false);
    return Price::FromDictionary(&dict);
}

TEST(Price, WritesBothMembersAsStrings) {
    EXPECT_EQ(Price::Gold(25).ToDictionary().dump(), R"({"currency":"Gold","value":"25"})");
    EXPECT_EQ(Price::Silver(-3).ToDictionary().dump(), R"({"currency":"Silver","value":"-3"})");
}

TEST(Price, WrittenFormReadsBack) {
    // Covers zero, a negative amount and the largest 32-bit value, since the amount travels as
    // text and has to come back unchanged.
    for (const Price& price : {Price::Gold(25), Price::Silver(0), Price::Silver(-7), Price::Gold(2147483647)}) {
        const Json parsed = Json::parse(price.ToDictionary().dump(), nullptr, false);
        EXPECT_EQ(Price::FromDictionary(&parsed), price) << price.ToString();
    }
}

struct ReadCase {
    const char* json;
    Price expected;
};

TEST(Price, ReadsNamesNumbersAndTexts) {
    // Currency and value fall back separately. Names ignore case, and 1 means Gold as a number or
    // as text. An unknown name such as "Platinum" becomes Silver but keeps its 5, while an
    // unreadable value becomes 0 but keeps Gold. A list in place of the object gives Silver 0.
    const ReadCase cases[] = {
        {R"({"currency":"gold","value":5})", Price::Gold(5)},
        {R"({"currency":"GOLD","value":"5"})", Price::Gold(5)},
        {R"({"currency":1,"value":5})", Price::Gold(5)},
        {R"({"currency":"1","value":5})", Price::Gold(5)},
        {R"({"currency":"Silver","value":12.0})", Price::Silver(12)},
        {R"({"currency":"Platinum","value":5})", Price::Silver(5)},
        {R"({"currency":true,"value":5})", Price::Silver(5)},
        {R"({"value":5})", Price::Silver(5)},
        {R"({"currency":"Gold"})", Price::Gold(0)},
        {R"({"currency":"Gold","value":"lots"})", Price::Gold(0)},
        {R"({"currency":"Gold","value":[1]})", Price::Gold(0)},
        {R"([1, 2])", Price::Silver(0)},
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(Read(c.json), c.expected) << c.json;
    }
    EXPECT_EQ(Price::FromDictionary(nullptr), Price::Silver(0));
}

TEST(Price, UndefinedCurrencyNumberIsKept) {
    // A number outside the enum is kept as it is, unlike an unknown name, which becomes Silver.
    // The sprite name is then the number as text.
    const Price odd = Read(R"({"currency":7,"value":3})");
    EXPECT_EQ(static_cast<int>(odd.currency), 7);
    EXPECT_EQ(odd.SpriteName(), "7");
}

TEST(Price, TextsAndTruth) {
    EXPECT_EQ(Price::Gold(25).ToString(), "(currency: Gold, value = 25)");
    EXPECT_EQ(Price::Gold(1).SpriteName(), "gold");
    EXPECT_EQ(Price::Silver(1).SpriteName(), "silver");
    EXPECT_FALSE(static_cast<bool>(Price::Gold(0)));
    // A price is true when its value is not zero, so a negative amount counts as well.
    EXPECT_TRUE(static_cast<bool>(Price::Silver(-3)));
}

struct SpriteCase {
    Price price;
    const char* sprite;
};

TEST(Price, BankSpriteByRange) {
    // Each upper bound belongs to its range: 5 gold is still gold_0 and 6 is gold_1, 10 is gold_1
    // and 11 is gold_2. Silver steps by thousands in the same way, so 1000 is silver_0 and 1001 is
    // silver_1. The last range has no upper end. A negative silver amount gives gold_0, and an
    // undefined currency gives a silver sprite.
    const SpriteCase cases[] = {
        {Price::Gold(0), "gold_0"},       {Price::Gold(5), "gold_0"},       {Price::Gold(6), "gold_1"},
        {Price::Gold(10), "gold_1"},      {Price::Gold(11), "gold_2"},      {Price::Gold(25), "gold_4"},
        {Price::Gold(26), "gold_5"},      {Price::Gold(100000), "gold_5"},  {Price::Silver(1000), "silver_0"},
        {Price::Silver(1001), "silver_1"}, {Price::Silver(4001), "silver_4"}, {Price::Silver(5001), "silver_5"},
        {Price::Silver(-1), "gold_0"},    {Price(40, static_cast<Currency>(9)), "silver_0"},
    };
    for (const SpriteCase& c : cases) {
        EXPECT_EQ(c.price.GetBankSpriteByPriceRange(), c.sprite) << c.price.ToString();
    }
}

TEST(Price, MoneyColourOfTheTitle) {
    const engine::Color ugGold = Price::Gold(1).MoneySpecificColor();
    EXPECT_FLOAT_EQ(ugGold.r, 191.0f / 255.0f);
    EXPECT_FLOAT_EQ(ugGold.g, 151.0f / 255.0f);
    EXPECT_FLOAT_EQ(ugGold.b, 107.0f / 255.0f);
    // A currency outside the enum has no colour of its own and gives white.
    EXPECT_EQ(Price(1, static_cast<Currency>(5)).MoneySpecificColor(), engine::Color::white());

    GameData::SetCurrentGame(Game::Gorvint);
    EXPECT_EQ(Price::Silver(1).MoneySpecificColor(), engine::Color::white());
    EXPECT_EQ(Price::Gold(1).MoneySpecificColor(), (engine::Color{1.0f, 0.64f, 0.2f, 1.0f}));

    // In this build gold is white too, so the two currencies cannot be told apart by colour.
    GameData::SetCurrentGame(Game::ZundrakAmazon);
    EXPECT_EQ(Price::Gold(1).MoneySpecificColor(), engine::Color::white());
    EXPECT_EQ(Price::Silver(1).MoneySpecificColor(), engine::Color::white());
}

TEST(Price, PlayerHasThisMoneyAgainstItsBalance) {
    ProfileInfo::gold = 10;
    ProfileInfo::silver = 3;
    // A price equal to the balance can be paid: 10 against 10 passes, 11 does not.
    EXPECT_TRUE(Price::Gold(10).PlayerHasThisMoney());
    EXPECT_FALSE(Price::Gold(11).PlayerHasThisMoney());
    EXPECT_FALSE(Price::Silver(4).PlayerHasThisMoney());
    // The currency number 3 matches neither balance, and a price of 0 in it counts as affordable.
    EXPECT_TRUE(Price(0, static_cast<Currency>(3)).PlayerHasThisMoney());
}

class PriceDisplayTest : public kr_test::EngineTest {};

TEST_F(PriceDisplayTest, LocalizedValueUsesTheGameDataCulture) {
    // Has to run before the component exists: without GameData there is no culture, and the digits
    // come out ungrouped.
    EXPECT_EQ(Price::Silver(1234567).LocalizedValue(), "1234567");
    auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    // The desktop reports no locale, so the culture is en-US.
    EXPECT_EQ(Price::Silver(1234567).LocalizedValue(), "1,234,567");
    // The culture is read at each call, so replacing it changes the separators at once.
    data->cultureInfo = engine::Culture::Create("de-DE");
    EXPECT_EQ(Price::Silver(1234567).LocalizedValue(), "1.234.567");
}

}  // namespace
