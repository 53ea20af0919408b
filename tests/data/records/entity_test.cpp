// Reward entities read from option objects: kinds by name or number, the logged faults that leave
// defaults, hours of a super weapon and pieces of a consumable, captions and sprite names; and the
// kit that holds them.
#include "src/data/records/entity.h"

#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "src/core/clock.h"
#include "src/core/json_prefs.h"
#include "src/core/misc_tools.h"
#include "src/data/game_catalogues.h"
#include "src/data/records/consumable_info.h"
#include "src/data/records/consumable_kit_info.h"
#include "tests/data/records/catalogue_fixture.h"

namespace {

using Kroval::Entity;

// The catalogue's consumables 12 and 13 and a super weapon 40.
class EntityTest : public kr_test::CatalogueTest {
protected:
    EntityTest() {
        // Entities look consumables up by id in this shared list, so the weapon has to be in it
        // before a test reads an entity.
        GameCatalogues::consumableInfos->emplace_back(
            40, std::make_shared<ConsumableInfo>(Json{{"id", 40}, {"isSuperWeapon", true}, {"icon", "sw"}}));
        // Tests count errors exactly; whatever the setup logged must not be included.
        log.Clear();
    }
    static Entity Read(const char* json) { return Entity(Json::parse(json)); }
};

TEST_F(EntityTest, KindsComeByNameInAnyCaseOrByNumber) {
    const struct {
        const char* json;
        EntityTypes type;
    } cases[] = {
        {R"({"type": "Decal", "decal": {"id": 5, "lifetime": 3600}})", EntityTypes::decal},
        {R"({"type": 3, "decal": {"id": 5, "lifetime": 3600}})", EntityTypes::decal},
        {R"({"type": "cam", "camouflage": {"id": 7, "lifetime": 86400}})", EntityTypes::cam},
        {R"({"type": "vip"})", EntityTypes::vip},
        {R"({"type": "consumableKit"})", EntityTypes::consumableKit},
    };
    // The number 3 and the name "Decal" lead to the same type, so both forms are accepted in the
    // same key.
    for (const auto& c : cases) EXPECT_EQ(Read(c.json).type, c.type) << c.json;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    const Entity decal = Read(cases[0].json);
    EXPECT_EQ(decal.id, 5);
    EXPECT_EQ(decal.lifeTime, 3600.0f);
    // A decal's lifetime is in seconds and goes to the timer text unconverted, unlike the hours of
    // a super weapon.
    EXPECT_EQ(decal.Text(), Clock::GetTimerString(3600, true));
    // Sprite names are the id padded to two digits: 5 becomes "05", while 123 keeps its three.
    EXPECT_EQ(decal.GetSprite(false), "05");
    EXPECT_EQ(Read(R"({"type": "decal", "decal": {"id": 123}})").GetSprite(false), "123");
    // A VIP reward has neither sprite nor caption. The row is picked by its position, as row 0 is
    // above, so new cases belong at the end of the table.
    EXPECT_EQ(Read(cases[3].json).GetSprite(true), "");
    EXPECT_EQ(Read(cases[3].json).Text(), "");
}

TEST_F(EntityTest, AMissingTypeIsAMoneyRewardWithEveryFaultLogged) {
    const Entity entity = Read(R"({"price": {"value": 7, "currency": "Gold"}, "backColor": "green"})");
    EXPECT_EQ(entity.type, EntityTypes::money);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'type'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Entity parsing errors!!! type  = money"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dictionary parsing error. No value with key 'money'"));
    // One missing "type" costs three entries: the absent key, the summary for the entity, and the
    // absent "money" block that the fallback type then looks for.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(entity.Price(), ProfileInfo::Price::Gold(7)) << "the price stays as \"price\" gave it";
    EXPECT_EQ(entity.bgType, Kroval::BgType::green);

    // When both blocks are present, "money" replaces what "price" gave: silver 2500, not 7.
    const Entity money = Read(R"({"type": "money", "price": {"value": 7}, "money": {"value": 2500, "currency": "Silver"}})");
    EXPECT_EQ(money.Price(), ProfileInfo::Price::Silver(2500));
    EXPECT_EQ(money.Text(), money.Price().LocalizedValue());
    EXPECT_EQ(money.GetSprite(false), money.Price().GetBankSpriteByPriceRange());
}

TEST_F(EntityTest, ASuperWeaponCountsHoursAndAConsumablePieces) {
    // Id 40 is a super weapon, so "amount" is taken as hours and stored in lifeTime, and the piece
    // count stays 0. The caption converts to seconds: 1.5 * 3600 = 5400.
    const Entity weapon = Read(R"({"type": "consumable", "consumable": {"id": 40, "amount": 1.5}})");
    EXPECT_EQ(weapon.lifeTime, 1.5f);
    EXPECT_EQ(weapon.amount, 0);
    EXPECT_EQ(weapon.Text(), Clock::GetTimerString(5400, true));
    EXPECT_EQ(weapon.GetSprite(true), "sw_square");

    // 12.5 lies midway between two ids the catalogue has, so the lookup would succeed either way
    // and only the expected id shows which one was chosen.
    const Entity pieces = Read(R"({"type": "consumable", "consumable": {"id": 12.5, "amount": 12000}})");
    EXPECT_EQ(pieces.id, 12) << "halves to even";
    EXPECT_EQ(pieces.amount, 12000);
    EXPECT_EQ(pieces.Text(), MiscTools::GetCultureSpecificFormatOfNumber(12000));
    EXPECT_EQ(pieces.GetSprite(false), "repair");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // No "id": looked up under 0, which the catalogue lacks.
    const Entity unknown = Read(R"({"type": "consumable", "consumable": {"amount": 3}})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reference for unknown consumable! id = 0"));
    // The 3 from the JSON is dropped: without a catalogue record it can't be known whether it
    // means hours or pieces, so both fields keep their zero defaults.
    EXPECT_EQ(unknown.amount, 0);
    EXPECT_EQ(unknown.lifeTime, 0.0f);
    EXPECT_EQ(unknown.GetSprite(true), "");
    EXPECT_EQ(unknown.Text(), "");
}

TEST_F(EntityTest, AKitHoldsItsRewardsInOrderAndNoneWithoutItems) {
    const Json json = Json::parse(R"({"id": 2, "position": 2, "price": {"value": 99, "currency": "Gold"}, "icon": "kit",
        "localizationKey": "kitMedium", "items": [{"type": "consumable", "consumable": {"id": 13, "amount": 5}},
        {"type": "money", "money": {"value": 50000, "currency": "Silver"}}]})");
    // Braces are needed: with parentheses C++ would read this line as the declaration of a
    // function taking a JsonPrefs reference named json.
    const ConsumableKitInfo kit{JsonPrefs(&json)};
    // An assertion that ends the test, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(kit.items.size(), 2u);
    EXPECT_EQ(kit.items[0].id, 13);
    EXPECT_EQ(kit.items[0].amount, 5);
    EXPECT_EQ(kit.items[1].Price(), ProfileInfo::Price::Silver(50000));
    // A kit without "items" is still built and simply has an empty list.
    EXPECT_TRUE(ConsumableKitInfo(JsonPrefs(&Element("kits", 0))).items.empty());
}

}  // namespace
