// The vehicle effect's wire form inside the effect events, and its panel id.
#include "src/weapons/vehicle_effect.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "src/core/event_info_ie.h"
#include "tests/testing/hex.h"

namespace {

using Type = VehicleEffect::ParameterType;
using Mod = VehicleEffect::ModifierType;

class VehicleEffectTest : public ::testing::Test {
protected:
    VehicleEffectTest() { VehicleEffect::InstallCodec(); }
    ~VehicleEffectTest() override { EventInfo_IE::SetEffectCodec(nullptr, nullptr); }
};

TEST_F(VehicleEffectTest, TravelsInsideTheEffectEventAndComesBackWhole) {
    EventInfo_IE sent(7, std::make_shared<VehicleEffect>(9, Type::Speed, Mod::Product, 1.5f, 10.0f, 100.25,
                                                         BonusType::Consumable, "icon", 5));
    // int1 7 | id 9 | type 4 | mod 1 | 1.5f | 10.0f | 100.25 | source 200 | consumable 5
    EXPECT_EQ(kr_test::Hex(sent.Serialize()),
              "07 00 00 00 09 00 00 00 04 01 00 00 C0 3F 00 00 20 41 00 00 00 00 00 10 59 40 C8 05 00 00 00");
    EventInfo_IE received;
    ASSERT_TRUE(received.Deserialize(sent.Serialize(), 0));
    const VehicleEffect& effect = *received.effect;
    EXPECT_EQ(received.int1, 7);
    EXPECT_EQ(effect.Id(), 9);
    EXPECT_EQ(effect.Type(), Type::Speed);
    EXPECT_EQ(effect.ModType(), Mod::Product);
    EXPECT_FLOAT_EQ(effect.ModValue(), 1.5f);
    EXPECT_DOUBLE_EQ(effect.EndTime(), 110.25);
    EXPECT_EQ(effect.Source(), BonusType::Consumable);
    EXPECT_EQ(effect.UI_Id(), 1005);
    EXPECT_TRUE(effect.MustBeReturned());
}

TEST_F(VehicleEffectTest, KindsOutOfRangeAndNumbersNotFiniteAreRefused) {
    const VehicleEffectWire good{9, 4, 1, 1.5f, 10.0f, 100.0, 7, 0};
    ASSERT_NE(VehicleEffect::FromWire(good), nullptr);
    using Spoil = void (*)(VehicleEffectWire&);
    const Spoil spoils[] = {
        [](VehicleEffectWire& w) { w.type = 11; },
        [](VehicleEffectWire& w) { w.modType = 3; },
        [](VehicleEffectWire& w) { w.source = 1; },  // no bonus type
        [](VehicleEffectWire& w) { w.duration = std::nanf(""); },
        [](VehicleEffectWire& w) { w.startTime = INFINITY; },
    };
    for (std::size_t i = 0; i < std::size(spoils); ++i) {
        VehicleEffectWire bad = good;
        spoils[i](bad);
        EXPECT_EQ(VehicleEffect::FromWire(bad), nullptr) << i;
    }
}

TEST_F(VehicleEffectTest, IdsCountUpAndSourcesOtherThanConsumablesShareTheStatisticsCell) {
    const std::int32_t first = VehicleEffect::GetNewId();
    EXPECT_EQ(VehicleEffect::GetNewId(), first + 1);
    const VehicleEffect bonus(1, Type::Attack, Mod::Sum, 5.0f, 0.0f, 0.0, BonusType::Attack, "", 5);
    EXPECT_EQ(bonus.UI_Id(), 3);
    EXPECT_FALSE(bonus.MustBeReturned());
}

}  // namespace
