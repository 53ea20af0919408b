// The vehicle effect: its wire form inside the effect events, what it does to a vehicle's
// statistics and publishes, its panel id, its text and the conversion of power parameters.
#include "src/weapons/vehicle_effect.h"

#include <cmath>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "src/core/event_info_ie.h"
#include "src/data/game_data.h"
#include "src/data/records/consumable_info.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/testing/hex.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using Type = VehicleEffect::ParameterType;
using Mod = VehicleEffect::ModifierType;
using Power = VehicleEffect::PowerParameterType;

// Checks one effect from its sources to its consequences: read from a consumable's record or from
// the bytes of an EventInfo_IE, applied to a vehicle and undone again, then shown as text and
// panel id. This helper fixes what most cases do not care about: id 1, start time 0, no icon and
// consumable -1. The codec that lets the event carry an effect and the counter for new ids are
// static, so the fixture installs and removes the one, and Init restarts the other.
VehicleEffect Make(Type type, Mod mod, float value, float duration = 10.0f, BonusType source = BonusType::Boost) {
    return VehicleEffect(1, type, mod, value, duration, 0.0, source, IEIcon::None, -1);
}

class VehicleEffectTest : public kr_test::VehicleTest {
protected:
    // Without the codec the event has no means to write or read its effect, so it must be
    // installed before the first Serialize.
    VehicleEffectTest() { VehicleEffect::InstallCodec(); }
    // Takes the static codec out again, so tests outside this fixture do not inherit it.
    ~VehicleEffectTest() override { EventInfo_IE::SetEffectCodec(nullptr, nullptr); }
};

// player 5 | id 1 | RoF 5 | Product 1 | 2.0f | 30.0f | 100.0 | Reload 6 | consumable -1
constexpr const char* kGolden =
    "05 00 00 00 01 00 00 00 05 01 00 00 00 40 00 00 F0 41 00 00 00 00 00 00 59 40 06 FF FF FF FF";

TEST_F(VehicleEffectTest, TravelsInThirtyOneBytesAndEveryCutIsRefused) {
    EventInfo_IE sent(5, std::make_shared<VehicleEffect>(1, Type::RoF, Mod::Product, 2.0f, 30.0f, 100.0,
                                                         BonusType::Reload, IEIcon::Bonus_ROF, -1));
    // The sizes add up as 4 + 4 + 1 + 1 + 4 + 4 + 8 + 1 + 4 = 31, with the low byte of each number
    // first.
    const std::vector<std::uint8_t> bytes = sent.Serialize();
    EXPECT_EQ(kr_test::Hex(bytes), kGolden);

    EventInfo_IE received;
    ASSERT_TRUE(received.Deserialize(bytes, 0));
    const VehicleEffect& effect = *received.effect;
    EXPECT_EQ(received.int1, 5);
    EXPECT_EQ(effect.Id(), 1);
    EXPECT_EQ(effect.Type(), Type::RoF);
    EXPECT_EQ(effect.ModType(), Mod::Product);
    EXPECT_FLOAT_EQ(effect.ModValue(), 2.0f);
    // The end is not sent but worked out on arrival: start 100 plus duration 30.
    EXPECT_DOUBLE_EQ(effect.EndTime(), 130.0);
    EXPECT_EQ(effect.Source(), BonusType::Reload);
    EXPECT_EQ(effect.ConsumableId(), -1);
    EXPECT_EQ(effect.IconName(), "None") << "the icon does not travel";
    EXPECT_EQ(effect.UI_Id(), 5);

    // Runs from no bytes at all up to 30, one short of complete, so a cut inside any field is
    // tried as well as one between fields.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EventInfo_IE shorter;
        EXPECT_FALSE(shorter.Deserialize(std::span(bytes).first(cut), 0)) << cut;
    }
}

TEST_F(VehicleEffectTest, AnUnknownParameterModifierOrSourceByteIsRefused) {
    // Offsets in the 31 bytes: the parameter follows two 4-byte numbers at 8, the modifier is at
    // 9, and the source comes after 4 + 4 + 8 more bytes, at 26.
    for (const std::size_t offset : {8u, 9u, 26u}) {
        // Read afresh for each offset, so exactly one byte is wrong at a time.
        std::vector<std::uint8_t> bytes = kr_test::FromHex(kGolden);
        bytes[offset] = 0xEE;
        EventInfo_IE received;
        EXPECT_FALSE(received.Deserialize(bytes, 0)) << offset;
        EXPECT_EQ(received.effect, nullptr);
    }
    const VehicleEffectWire good{9, 4, 1, 1.5f, 10.0f, 100.0, 7, 0};
    // The unchanged wire form must be accepted first; otherwise the refusal below would not prove
    // that the infinite start time caused it.
    ASSERT_NE(VehicleEffect::FromWire(good), nullptr);
    VehicleEffectWire endless = good;
    endless.startTime = INFINITY;
    EXPECT_EQ(VehicleEffect::FromWire(endless), nullptr);
}

TEST_F(VehicleEffectTest, ChangesAndRestoresTheVehiclesStatistics) {
    kr_test::TestVehicle* vehicle = Spawn(1);
    // A product on armor is a share of this maximum and not of the current armor: 500 + 0.3 * 1000
    // = 800, and 900 + 300 is cut to 1000.
    vehicle->data->maxArmor = 1000;
    struct Row {
        const char* name;
        Type type;
        Mod mod;
        float value;
        float before;
        float applied;
        float undone;
    };
    // For armor, applied and undone are equal because a repair is not taken back. The last row
    // shows the loss by whole numbers: 101 * 1.5 = 151.5 becomes 151, and 151 / 1.5 = 100.67
    // becomes 100, not the former 101.
    const Row rows[] = {
        {"a repair by a share of the maximum", Type::Armor, Mod::Product, 0.3f, 500, 800, 800},
        {"a repair clamped at the maximum", Type::Armor, Mod::Product, 0.3f, 900, 1000, 1000},
        {"a fixed speed", Type::Speed, Mod::Fixed, 5.0f, 12, 5, 12},
        {"more attack", Type::Attack, Mod::Sum, 20.0f, 150, 170, 150},
        {"an integer toward zero", Type::Attack, Mod::Product, 1.5f, 101, 151, 100},
    };
    // Armor is read through its own getter, the other statistics through GetParameterForCalc.
    const auto value = [vehicle](Type type) {
        return type == Type::Armor ? static_cast<float>(vehicle->Armor()) : vehicle->GetParameterForCalc(type);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vehicle->SetParameter(row.type, row.before);
        VehicleEffect effect = Make(row.type, row.mod, row.value);
        effect.ApplyToVehicle(*vehicle, false);
        EXPECT_FLOAT_EQ(value(row.type), row.applied);
        // Undoing a fixed value must bring back the 12 remembered when it was applied, whatever
        // the statistic holds by then.
        if (row.mod == Mod::Fixed) vehicle->SetParameter(row.type, 7.0f);  // changed meanwhile
        effect.ApplyToVehicle(*vehicle, true);
        EXPECT_FLOAT_EQ(value(row.type), row.undone);
    }
}

TEST_F(VehicleEffectTest, OnlyTheOwnerPublishesAndABotHasNoRegenerationKey) {
    Join(false);
    kr_test::TestVehicle* player = Spawn(net::Network::LocalPlayer().ActorNumber);
    kr_test::TestVehicle* bot = SpawnBot(901);
    Make(Type::Regeneration, Mod::Sum, 5.0f).ApplyToVehicle(*player, false);
    Make(Type::Regeneration, Mod::Sum, 5.0f).ApplyToVehicle(*bot, false);
    Make(Type::Attack, Mod::Sum, 5.0f).ApplyToVehicle(*bot, false);
    // Gives the published properties time to arrive before they are read.
    Run(0.1);
    const net::Hashtable& own = net::Network::LocalPlayer().CustomProperties;
    ASSERT_NE(own.Find("rg"), nullptr);
    // The type counts as well as the number: the value has to be a 32-bit integer.
    EXPECT_EQ(*own.Find("rg"), net::Value(std::int32_t{5}));
    const net::Hashtable& roomProperties = net::Network::CurrentRoom()->CustomProperties;
    EXPECT_EQ(roomProperties.Find("btrg901"), nullptr) << "a bot's regeneration is not published";
    // A bot's values stand in the room's properties with its id in the key. Finding its attack
    // there shows that publishing works, so the absent regeneration key is deliberate.
    EXPECT_NE(roomProperties.Find("btat901"), nullptr);
    EXPECT_EQ(bot->Regeneration(), 5) << "but it does change";
}

// Without a text for a label key the parameter's own name is the label.
TEST_F(VehicleEffectTest, TextsShowTheWholePercentageTheEffectGives) {
    struct Row {
        Type type;
        float value;
        const char* text;
    };
    // Most parameters show the distance from 1, so 1.5 gives +50%, while armor shows the share
    // itself, so 0.3 gives +30%. Rounding matters: 0.8f is slightly above 0.8, so cutting off the
    // fraction would give -19%, and 12.5 has to become 13. MaxArmor shows 0%.
    const Row rows[] = {
        {Type::Attack, 1.5f, "Attack: +50%"},         {Type::TakenDamageRatio, 0.8f, "TakenDamageRatio: -20%"},
        {Type::Armor, 0.3f, "Armor: +30%"},           {Type::Attack, 1.2f, "Attack: +20%"},
        {Type::Armor, 0.125f, "Armor: +13%"},         {Type::MaxArmor, 1.5f, "MaxArmor: 0%"},
    };
    for (const Row& row : rows) EXPECT_EQ(Make(row.type, Mod::Product, row.value).BonusString(), row.text);
}

TEST_F(VehicleEffectTest, ReadsARecordsEffectAndFindsItsConsumablesIcon) {
    GameData::consumableInfos = std::make_unique<std::vector<std::pair<std::int32_t, std::shared_ptr<ConsumableInfo>>>>();
    // The first effect names no duration and the second has an unknown parameter, so one record
    // covers both the inherited value and the defaults.
    GameData::consumableInfos->emplace_back(
        7, std::make_shared<ConsumableInfo>(Json::parse(
               R"({"id": 7, "icon": "repair", "duration": 30,
                   "effects": [{"parameter": "attack", "modifier": 1, "value": 1.5}, {"parameter": "Nothing"}]})")));
    const std::vector<VehicleEffect> effects = VehicleEffect::LoadEffects(*ConsumableInfo::GetInfo(7));
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].Type(), Type::Attack);
    EXPECT_EQ(effects[0].ModType(), Mod::Product);
    EXPECT_FLOAT_EQ(effects[0].Duration(), 30.0f) << "the consumable's duration";
    // Effects read from a record carry id 0 and do not use up a number of the counter.
    EXPECT_EQ(effects[0].Id(), 0);
    EXPECT_EQ(effects[0].IconName(), "repair");
    // 1000 plus the consumable's id 7; effects without a consumable have small panel ids, such as
    // the 3 below.
    EXPECT_EQ(effects[0].UI_Id(), 1007);
    EXPECT_EQ(effects[1].Type(), Type::None) << "a name that does not read keeps the default";
    EXPECT_EQ(effects[1].ModType(), Mod::Sum);
    EXPECT_EQ(Make(Type::Attack, Mod::Sum, 1.0f, 0.0f, BonusType::Attack).UI_Id(), 3);
    // With a duration of 0 there is nothing to undo later.
    EXPECT_FALSE(Make(Type::Attack, Mod::Sum, 1.0f, 0.0f).MustBeReturned());
}

TEST_F(VehicleEffectTest, IdsRestartWithEachBattle) {
    // Moves the counter on, so that Init has something to reset.
    VehicleEffect::GetNewId();
    VehicleEffect::Init();
    // An id of 0 asks the constructor for the next number, here 1 after the reset, which leaves 2
    // for the following call.
    EXPECT_EQ(VehicleEffect(0, Type::Speed, Mod::Sum, 1.0f, 1.0f, 0.0, BonusType::Boost, IEIcon::Boost, 0).Id(), 1);
    EXPECT_EQ(VehicleEffect::GetNewId(), 2);
}

TEST_F(VehicleEffectTest, PowerParametersWithoutAStatisticGiveNoneAndALogLine) {
    EXPECT_EQ(VehicleEffect::ConvertToParameterType(Power::RoF), Type::RoF);
    EXPECT_EQ(VehicleEffect::ConvertToParameterType(Power::Damage), Type::Attack);
    // Magazine has no matching statistic: the answer is None, and the log names the parameter that
    // could not be converted.
    EXPECT_EQ(VehicleEffect::ConvertToParameterType(Power::Magazine), Type::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot convert Magazine to any VehicleEffect.ParameterType"));
}

}  // namespace
