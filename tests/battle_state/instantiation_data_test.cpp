/*
 * Checks that the arrays describing spawned vehicles, bonuses and weapons read back as they were
 * written, and that unfit arrays are refused. A payload goes from Create through GetObjectArray
 * and the network's value codec to the static Parse, which answers a new payload or null. The
 * member Parse works on an existing payload instead and reports why it refused. Records and
 * bonuses travel as custom types, so the fixture registers these before each test and clears them
 * afterwards.
 */
#include "src/battle_state/instantiation_data.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/custom_types.h"
#include "platform/net/value_codec.h"
#include "src/battle/battle_net_types.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/bonus_info.h"

namespace {

class InstantiationDataTest : public ::testing::Test {
protected:
    InstantiationDataTest() { BattleNetTypes().Register(); }
    // The registry is static and would otherwise carry its types over into the next test.
    ~InstantiationDataTest() override { net::CustomTypes::Clear(); }

    // The array as a peer receives it: encoded and decoded through the network's value codec.
    static net::ObjectArray Travelled(const net::ObjectArray& array) {
        std::string error;
        const std::optional<net::Value> back = net::DecodeValue(net::EncodeValue(net::Value(array)), &error);
        // An ASSERT cannot be used here, since it returns without a value. A failed decoding gives
        // an empty array instead, which Parse refuses, so the caller stops at its own null check.
        EXPECT_TRUE(back) << error;
        return back ? *back->Get<net::ObjectArray>() : net::ObjectArray{};
    }
    static std::shared_ptr<const TankData> Record(std::int32_t playerId) {
        auto data = std::make_shared<TankData>();
        data->playerId = playerId;
        // Both letters lie outside ASCII and take two bytes each in UTF-8, so a codec that
        // confused characters with bytes would spoil the name.
        data->playerName = "Ёж";
        return data;
    }
};

TEST_F(InstantiationDataTest, EveryKindTravelsAndComesBackWhole) {
    const auto player = InstantiationDataBase::Parse<InstantiationDataPlayer>(
        Travelled(InstantiationDataPlayer::Create(Record(4), 12, 301)->GetObjectArray()));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->VehicleData()->playerName, "Ёж");
    EXPECT_EQ(player->SuperWeaponId(), 12);
    EXPECT_EQ(player->VehicleId(), 301);
    EXPECT_TRUE(player->HasSuperWeapon());

    const auto bot = InstantiationDataBase::Parse<InstantiationDataBot>(Travelled(
        InstantiationDataBot::Create(Record(905), BotBehaviours::Agressor, 1234.5, 0, 302)->GetObjectArray()));
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->VehicleData()->playerId, 905);
    EXPECT_EQ(bot->BotBehaviour(), BotBehaviours::Agressor);
    // Exact comparison is right here: 1234.5 has an exact binary form and the time travels as a
    // double.
    EXPECT_EQ(bot->KickBotAt(), 1234.5);
    EXPECT_EQ(bot->VehicleId(), 302);
    EXPECT_FALSE(bot->HasSuperWeapon());

    const auto bonus = InstantiationDataBase::Parse<InstantiationDataBonus>(Travelled(
        InstantiationDataBonus::Create(std::make_shared<BonusInfo>(1000, 3, 2.5, 7))->GetObjectArray()));
    ASSERT_NE(bonus, nullptr);
    // The decoded bonus is a new object, so the contents are compared and not the pointers.
    EXPECT_EQ(*bonus->BonusInfo(), BonusInfo(1000, 3, 2.5, 7));

    const auto weapon = InstantiationDataBase::Parse<InstantiationDataSuperWeapon>(Travelled(
        InstantiationDataSuperWeapon::Create(4, 70, -1, engine::Vector3(1, 2, 3))->GetObjectArray()));
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->TargetId(), -1);
    EXPECT_EQ(weapon->AimPointLocalToTarget(), engine::Vector3(1, 2, 3));

    // The array is parsed as it stands, without travelling, because only the null in element 0
    // matters.
    const auto empty = InstantiationDataBase::Parse<InstantiationDataPlayer>(net::ObjectArray{nullptr, 0, 1});
    ASSERT_NE(empty, nullptr) << "a record may be null";
    EXPECT_EQ(empty->VehicleData(), nullptr);
}

TEST_F(InstantiationDataTest, TheArraysParseAcrossTheKindsThatShareALayout) {
    const net::ObjectArray superWeapon = InstantiationDataSuperWeapon::Create(4, 70, 9, {1, 0, 0})->GetObjectArray();
    // A consumable reads the owner and the consumable id from the first two elements, and a super
    // weapon's array begins with the same two. Moving them in one kind would break reading it as
    // the other.
    const auto consumable = InstantiationDataBase::Parse<InstantiationDataConsumable>(superWeapon);
    ASSERT_NE(consumable, nullptr);
    EXPECT_EQ(consumable->OwnerId(), 4);
    EXPECT_EQ(consumable->ConsumableId(), 70);

    const net::ObjectArray guided = InstantiationDataConsumableWeapon::Create(5, 71, 8, {0, 2, 0})->GetObjectArray();
    const auto asSuperWeapon = InstantiationDataBase::Parse<InstantiationDataSuperWeapon>(guided);
    ASSERT_NE(asSuperWeapon, nullptr);
    // Writing the payload out again gives the same array, so no element was lost or reordered by
    // reading it as the other kind.
    EXPECT_EQ(asSuperWeapon->GetObjectArray(), guided);

    const auto first = InstantiationDataBase::Parse<InstantiationDataSuperWeapon>(guided);
    EXPECT_NE(first, asSuperWeapon) << "each parse makes a payload of its own";
    EXPECT_EQ(InstantiationDataBase::Parse<InstantiationDataConsumable>(net::ObjectArray{1, 2, 3, 4, 5})->OwnerId(), 1)
        << "trailing elements are ignored";
    // Only a positive id counts as a super weapon: 12 does, while 0 and -3 do not.
    EXPECT_FALSE(InstantiationDataPlayer::Create(nullptr, -3, 1)->HasSuperWeapon());
    EXPECT_FALSE(InstantiationDataPlayer::Create(nullptr, 0, 1)->HasSuperWeapon());
}

TEST_F(InstantiationDataTest, ShortOrMistypedArraysAreRefusedAndChangeNothing) {
    // The code is the record's own, but the value still holds raw bytes and not a decoded record.
    // A matching code alone must not let it through.
    net::CustomValue rawRecord;
    rawRecord.code = 'T';
    rawRecord.bytes = {1, 2, 3};
    struct Case {
        const char* name;
        std::shared_ptr<InstantiationDataBase> payload;
        net::ObjectArray array;
        const char* error;
    };
    const Case cases[] = {
        {"short player", std::make_shared<InstantiationDataPlayer>(), {nullptr, 1}, "element 2: missing (the array has 2)"},
        {"double as an int", std::make_shared<InstantiationDataPlayer>(), {nullptr, 1.0, 2}, "element 1: not an int"},
        {"int as the kick time", std::make_shared<InstantiationDataBot>(), {nullptr, 1, 5, 0, 2}, "element 2: not a double"},
        {"bonus in the vehicle's place", std::make_shared<InstantiationDataPlayer>(),
         {net::CustomTypes::Make(BonusInfo()), 1, 2}, "element 0: not a record 'T'"},
        {"undecoded record", std::make_shared<InstantiationDataPlayer>(), {net::Value(rawRecord), 1, 2},
         "element 0: not a record 'T'"},
        {"text as the owner", std::make_shared<InstantiationDataConsumable>(), {std::string("4"), 1}, "element 0: not an int"},
        {"no aim point", std::make_shared<InstantiationDataSuperWeapon>(), {4, 1, 2}, "element 3: missing (the array has 3)"},
        {"empty bonus", std::make_shared<InstantiationDataBonus>(), {}, "element 0: missing (the array has 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the attempt to show that a refusal leaves the payload whole. In "no aim
        // point" the first three elements are good and the fourth is missing; storing each as it
        // was read would leave owner 4 behind.
        const net::ObjectArray before = c.payload->GetObjectArray();
        std::string error;
        EXPECT_FALSE(c.payload->Parse(c.array, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(c.payload->GetObjectArray(), before);
    }
    // The static form turns a refusal into a null pointer, so its callers must check the result.
    EXPECT_EQ(InstantiationDataBase::Parse<InstantiationDataBot>(net::ObjectArray{nullptr}), nullptr);
}

TEST_F(InstantiationDataTest, NarrowingAnswersOnlyForItsOwnClass) {
    const auto bot = InstantiationDataBot::Create(nullptr, BotBehaviours::Target, 0.0, 0, 1);
    const auto player = InstantiationDataPlayer::Create(nullptr, 0, 1);
    // Narrowing hands back the same object, not a copy, so the result lives no longer than the
    // pointer's owner.
    EXPECT_EQ(InstantiationDataPlayer::AsBot(bot.get()), bot.get());
    EXPECT_EQ(InstantiationDataPlayer::AsBot(player.get()), nullptr);
    EXPECT_EQ(InstantiationDataPlayer::AsBot(nullptr), nullptr);

    const auto guided = InstantiationDataConsumableWeapon::Create(1, 2, 3, {});
    EXPECT_EQ(InstantiationDataConsumable::AsConsumableWeapon(guided.get()), guided.get());
    // The two kinds share an array layout, yet narrowing goes by the object's class. Parse would
    // accept the array where this answers null.
    EXPECT_EQ(InstantiationDataConsumable::AsSuperWeapon(guided.get()), nullptr);
}

}  // namespace
