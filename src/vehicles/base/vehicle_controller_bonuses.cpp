// The rewards of the bonuses a vehicle takes: money, experience, health, fuel and the gold-rush
// lead; the owner alone takes them, the player's own pick-ups are reported and notified.
#include <fmt/format.h>

#include "platform/net/network.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/price.h"
#include "src/data/profile_info.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_battle_services.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"

// Applies a picked-up bonus on the client that owns the vehicle, then logs and shows it unless the
// vehicle is a bot. TakeBonus picks the method for the type, and each method checks ownership
// again, so it can also be called alone. Experience, health and gold rush work for any vehicle
// that is IsMine, while money and fuel need IsMain. Rewards of the main vehicle are announced as
// local events.
void VehicleController::TakeBonus(BonusType type, std::int32_t amount) {
    if (!IsMine()) return;
    switch (type) {
        case BonusType::Silver: TakeSilverBonus(amount); break;
        case BonusType::Gold: TakeGoldBonus(amount); break;
        case BonusType::Experience: TakeExperienceBonus(amount); break;
        case BonusType::Fuel: TakeFuelBonus(); break;
        case BonusType::Health: TakeHealthBonus(); break;
        case BonusType::GoldRush:
            // The amount passed in is replaced by the total stake, so the notice at the end shows
            // the stake.
            amount = UpwardLink<VehicleBattleServices>::Get().GoldRushTotalStake();
            TakeGoldRushBonus();
            break;
        default: break;
    }
    if (IsBot()) return;
    VehicleHudServices& hud = UpwardLink<VehicleHudServices>::Get();
    hud.LogPickedUpBonus(type, UpwardLink<VehicleBattleServices>::Get().CurrentMap(), ProfileInfo::level,
                         ProfileInfo::currentVehicle);
    hud.ShowBonus(type, amount);
}

// The score goes to any owned vehicle, but the event is sent for the main one only.
void VehicleController::TakeExperienceBonus(std::int32_t amount) {
    if (!IsMine()) return;
    UpwardLink<VehicleBattleServices>::Get().ScoreInto(*this, amount);
    if (!IsMain()) return;
    EventInfo_I info(amount);
    Dispatcher::Send(EventId::ExperienceAcquired, &info, Dispatcher::EventTargetType::Local);
}

void VehicleController::TakeGoldBonus(std::int32_t amount) {
    if (!IsMain()) return;
    ProfileInfo::ReplenishBalance(ProfileInfo::Price::Gold(amount));
    EventInfo_I info(amount);
    Dispatcher::Send(EventId::GoldAcquired, &info, Dispatcher::EventTargetType::Local);
}

void VehicleController::TakeSilverBonus(std::int32_t amount) {
    if (!IsMain()) return;
    ProfileInfo::ReplenishBalance(ProfileInfo::Price::Silver(amount));
    EventInfo_I info(amount);
    Dispatcher::Send(EventId::SilverAcquired, &info, Dispatcher::EventTargetType::Local);
}

void VehicleController::TakeHealthBonus() {
    if (!IsMine()) return;
    // Armor is set to its maximum whatever it was, then published so that the other clients see
    // it.
    SetArmor(MaxArmor());
    PublishHealth();
}

void VehicleController::TakeFuelBonus() {
    if (!IsMain()) return;
    EventInfo_I info(1);
    Dispatcher::Send(EventId::FuelAcquired, &info, Dispatcher::EventTargetType::Local);
}

void VehicleController::TakeGoldRushBonus() {
    if (!IsMine() || !GameData::IsGoldRushEnabled || data == nullptr) return;
    VehicleBattleServices& battle = UpwardLink<VehicleBattleServices>::Get();
    const std::int32_t remaining = battle.TimeRemaining();
    const auto minimum = static_cast<std::int32_t>(GameData::GoldRushMinTime());
    if (remaining < minimum) {
        // Only the shortfall is added: with a minimum of 60 and 45 remaining, the battle grows by
        // 15. With 60 or more left nothing changes.
        battle.ProlongGameForFree(minimum - remaining);
        UpwardLink<VehicleHudServices>::Get().ShowCriticalTime(false, 0);
    }
    battle.SetGoldRushAwardPermission(true);
    // The leader is kept as a room property, so the whole room shares one value and a later taker
    // overwrites it.
    net::Network::SetRoomProperties({{"goldLeader", data->playerId}});
    MakeRespawn(false, false);
}
