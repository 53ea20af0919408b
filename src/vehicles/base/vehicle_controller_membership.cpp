// A vehicle's property keys, its layer and tags from its relation to the local player's vehicle,
// and the masks it derives for enemies, shots and obstacles.
#include <fmt/format.h>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/wait_instructions.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/layer.h"
#include "src/core/misc_tools.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_bot_services.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/vehicles/base/vehicle_weapon_services.h"

using Kroval::Constants::Layer;

namespace {

// The flying titles aim with their own controllers.
constexpr Game kFlyingTitles = static_cast<Game>(17825800);

}  // namespace

// Players use the bare keys, while a bot's keys carry its id so that bots do not share entries:
// for player id 12 "hl" becomes "bthl12". The id is read at this moment, so a bot's data must be
// set first, otherwise its keys end in 0.
void VehicleController::SetPropertyKeys() {
    const auto key = [this](std::string_view playerKey) {
        return IsBot() ? fmt::format("bt{0}{1}", playerKey, data != nullptr ? data->playerId : 0)
                       : std::string(playerKey);
    };
    KeyForHealth = key("hl");
    KeyForScore = key("sc");
    KeyForKills = key("kl");
    KeyForDeaths = key("dt");
    KeyForAttack = key("at");
    KeyForRoF = key("rf");
    KeyForSpeed = key("sp");
    KeyForMaxArmor = key("mar");
    KeyForDamageRatio = key("tdr");
    KeyForRegen = key("rg");
    KeyForShield = key("sh");
}

// Everything here is relative to the local player's vehicle, so nothing happens until that exists;
// OnMainTankAppeared then runs it again.
void VehicleController::SetMembership() {
    VehicleController* mine = BattleState::MyVehicle();
    if (mine == nullptr) return;
    if (IsMain()) {
        ownLayer = engine::LayerMask::NameToLayer(Layer::PLAYER);
    } else if (IsBot()) {
        ownLayer = UpwardLink<VehicleBotServices>::Get().GetNewBotLayer(*this);
        // Zero means that no layer could be given. The bot is removed and the rest skipped, since
        // the masks rely on each bot having a layer of its own.
        if (ownLayer == 0) {
            UpwardLink<VehicleBotServices>::Get().RemoveBot(*this, false);
            return;
        }
    } else {
        ownLayer = engine::LayerMask::NameToLayer(AreFriends(mine, this) ? Layer::FRIEND : Layer::ENEMY);
    }
    if (IsBot()) {
        // Tells the vehicles on this client which team the new layer belongs to;
        // OnNewLayerInTeamMask adds it to the enemy masks of the other team. It has to follow the
        // choice of `ownLayer`.
        EventInfo_II info(data != nullptr ? data->teamId : 0, ownLayer);
        Dispatcher::Send(EventId::NewLayerInTeamMask, &info, Dispatcher::EventTargetType::Local);
    }
    if (engine::GameObject* critZones = CritZones()) {
        critZones->SetTag(std::string(Layer::CRIT_ZONE));
        if (GameData::IsGame(Game::Ugrastan)) critZones->SetLayer(engine::LayerMask::NameToLayer(Layer::CRIT_ZONE));
    }
    if (GameData::IsTeamMode()) Dispatcher::Send(EventId::TeamChange, nullptr, Dispatcher::EventTargetType::Local);
    if (!IsMain()) gameObject()->SetTag(IsMainsFriend() ? "Friend" : "Enemy");
    StartRoutine(ResetMasksAsync());
}

// The order matters: SetMembership works out `ownLayer`, which is then spread over the vehicle's
// objects.
void VehicleController::OnMainTankAppeared(EventId /*id*/, EventInfo* /*info*/) {
    SetMembership();
    SetLayerForObjectAndChildrens(ownLayer);
}

// Waits a frame, so the masks are computed from the bot layers as they stand after the current
// frame's assignments.
engine::Routine VehicleController::ResetMasksAsync() {
    co_yield engine::NextFrame{};
    // The routine ends with its vehicle, so reaching here means the vehicle still exists.
    ResetMasks();
}

// Rebuilds the masks from the current layers and replaces the old values. `ownLayer` must be
// settled before, as several masks leave it out.
void VehicleController::ResetMasks() {
    const bool team = GameData::IsTeamMode();
    std::int32_t names = 0;
    // The named layers express the local player's view: FRIEND and ENEMY are relative to that
    // player, so a vehicle on the opposing team has PLAYER and FRIEND as its enemies.
    if (IsMain()) {
        names = MiscTools::GetLayerMask({Layer::ENEMY});
    } else if (!team) {
        names = MiscTools::GetLayerMask({Layer::PLAYER, Layer::FRIEND, Layer::ENEMY});
    } else if (IsMainsFriend()) {
        names = MiscTools::GetLayerMask({Layer::ENEMY});
    } else {
        names = MiscTools::GetLayerMask({Layer::PLAYER, Layer::FRIEND});
    }
    const std::int32_t bots = BattleState::BotLayersMask();
    if (team) {
        // Teams are numbered 0 and 1, so 1 minus the own team gives the other: 1 for team 0, and 0
        // for team 1. A vehicle without data is treated as team 0.
        const std::int32_t otherTeam = 1 - (data != nullptr ? data->teamId : 0);
        enemyLayerMask = names | UpwardLink<VehicleBotServices>::Get().GetBotsLayerMaskForTeam(otherTeam);
    } else {
        // Without teams each bot is an enemy, except the vehicle itself, whose own layer is taken
        // out.
        enemyLayerMask = names | MiscTools::ExcludeLayerFromMask(bots, ownLayer);
    }

    const std::int32_t battleHits = BattleState::HitMask();
    if (IsMain()) {
        hitMask = MiscTools::ExcludeLayerFromMask(battleHits, engine::LayerMask::NameToLayer(Layer::PLAYER));
    } else if (IsBot()) {
        hitMask = MiscTools::ExcludeLayerFromMask(battleHits, ownLayer);
    } else {
        // Another player's vehicle shares the FRIEND or ENEMY layer with others, so removing it
        // here would take those others out of the shots' reach too.
        hitMask = battleHits;
    }

    if (!GameData::IsGame(kFlyingTitles)) aimingController = UpwardLink<VehicleWeaponServices>::Get().MakeAimingController(*this);

    // For the local player's vehicle this leaves ENEMY, FRIEND and the layers of the bots.
    othersLayerMask = MiscTools::ExcludeLayerFromMask(
        MiscTools::GetLayerMask({Layer::ENEMY, Layer::FRIEND, Layer::PLAYER}) | bots, ownLayer);
    m_hitExceptSelfLayer = MiscTools::ExcludeLayerFromMask(battleHits, ownLayer);
}

// The payload holds the team in `int1` and the layer in `int2`. Deathmatch has no teams to
// compare, so its masks come from ResetMasks alone.
void VehicleController::OnNewLayerInTeamMask(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    if (payload == nullptr || GameData::IsMode(GameData::GameMode::Deathmatch) || data == nullptr) return;
    // A shift by a count outside 0 to 31 is undefined for a 32-bit value, so such layers are
    // dropped.
    if (payload->int2 < 0 || payload->int2 > 31) return;
    // Layer 12 sets the bit 4096. Shifting an unsigned 1 keeps layer 31 valid as well.
    if (payload->int1 != data->teamId) enemyLayerMask |= static_cast<std::int32_t>(1u << payload->int2);
}

// The counterpart of OnNewLayerInTeamMask, with the same payload: a layer given up by the other
// team leaves the enemy mask.
void VehicleController::OnOffLayerInTeamMask(EventId /*id*/, EventInfo* info) {
    const auto* payload = dynamic_cast<const EventInfo_II*>(info);
    if (payload == nullptr || GameData::IsMode(GameData::GameMode::Deathmatch) || data == nullptr) return;
    if (payload->int1 != data->teamId) enemyLayerMask = MiscTools::ExcludeLayerFromMask(enemyLayerMask, payload->int2);
}
