/*
 * Builds bot vehicles by hand and collects what their actions cause. A bot's object is made first,
 * with its collider, body, turret and muzzle points; the controller is then added and given its
 * view, data and loaded gun. Two helpers gather results: one listens for health notices while it
 * sends damage, the other picks remote calls out of the events the peer has seen.
 */
#include "tests/bot_vehicles/bot_tank_fixture.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/layer_mask.h"
#include "platform/engine/transform.h"
#include "platform/net/internal_events.h"
#include "platform/net/network.h"
#include "platform/net/scripted_peer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/effects/effect_pool_dispatcher.h"
#include "src/vehicles/base/tank_data.h"
#include "src/weapons/weapon.h"

namespace kr_test {

BotTankTest::BotTankTest() {
    UpwardLink<VehicleBotServices>::Install(&brains);
    engine::GameObject::Create("EffectPoolDispatcher")->AddComponent<EffectPoolDispatcher>();
}

// The destructor's body runs before the members are destroyed, so the link is cleared while
// `brains` still exists.
BotTankTest::~BotTankTest() { UpwardLink<VehicleBotServices>::Install(nullptr); }

engine::GameObject* BotTankTest::Box(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                                     const char* layer) {
    auto* object = engine::GameObject::Create(name);
    object->SetLayer(engine::LayerMask::NameToLayer(layer));
    object->transform()->SetPosition(at);
    object->AddComponent<physics::BoxCollider>()->SetSize(size);
    return object;
}

engine::GameObject* BotTankTest::BotObject(std::int32_t playerId, engine::Vector3 at) {
    engine::GameObject* object = Box("Bot" + std::to_string(playerId), at, {2.0f, 1.0f, 4.0f}, "Bot1");
    // Without gravity a bot stays at the height the test chose, with no ground needed.
    object->AddComponent<physics::Rigidbody>()->SetUseGravity(false);
    auto* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(object->transform(), false);
    auto* turret = engine::GameObject::Create("Turret");
    turret->transform()->SetParent(body->transform(), false);
    for (const char* name : {"ShotPoint", "CannonEnd"}) {
        auto* point = engine::GameObject::Create(name);
        point->transform()->SetParent(turret->transform(), false);
        // Inside the body, so the way back from a hit meets the shooter.
        point->transform()->SetLocalPosition({0.0f, 0.0f, 1.5f});
    }
    return object;
}

void BotTankTest::SetUpBot(VehicleController& bot, std::int32_t playerId, std::int32_t teamId) {
    // The player's set-up comes first, and the lines below then replace its view ids with a bot's.
    // In the other order it could overwrite them.
    SetUpPlayerVehicle(bot, playerId, teamId);
    bot.NetView().ViewId = playerId;
    bot.NetView().OwnerActorNr = 0;
    bot.SetPropertyKeys();
    // Registered only after the ids are set, so the network knows the view by the bot's id.
    net::Network::RegisterView(bot.NetView());
    bot.rb = bot.gameObject()->GetComponent<physics::Rigidbody>();
    bot.data->speed = 2.0f;
    bot.data->attack = 40;
    bot.data->rof = 30.0f;
    bot.hitMask = BattleState::HitMask();
    // Far beyond the time a test runs, so the bot is not due to leave in the middle of one.
    bot.kickBotAt = 1e9;
    bot.m_isInitialized = true;
    auto gun = std::make_shared<Weapon>(bot, ShellType::Usual);
    // The gun starts loaded, so a first shot does not have to wait for the reload.
    gun->SetIsReloaded(true);
    bot.weapons[ShellType::Usual] = std::move(gun);
}

std::vector<std::int32_t> BotTankTest::HealthNoticesAfterHits(std::initializer_list<std::int32_t> victims,
                                                               std::int32_t attackerId) {
    std::vector<std::int32_t> healthOf;
    const Dispatcher::EventSubscribeHandler notice([&healthOf](EventId, EventInfo* info) {
        healthOf.push_back(dynamic_cast<EventInfo_II*>(info)->int1);
    });
    Dispatcher::Subscribe(EventId::TankHealthChanged, notice, 3);
    for (const std::int32_t victim : victims) {
        EventInfo_U taken({victim, 30, attackerId, static_cast<std::int32_t>(ShellType::Usual), 1, engine::Vector3{}});
        Dispatcher::Send(EventId::TankTakesDamage, &taken, Dispatcher::EventTargetType::Local);
    }
    // The handler holds a reference to the local list, so it must be gone before the function
    // returns. Only notices sent while the damage events are being handled are counted.
    Dispatcher::Unsubscribe(EventId::TankHealthChanged, notice);
    return healthOf;
}

std::vector<net::ObjectArray> BotTankTest::CallsSeen(const std::string& method) const {
    std::vector<net::ObjectArray> calls;
    for (const net::EventMessage& event : peer->Events()) {
        if (event.Code != net::kRpcEventCode) continue;
        if (auto call = net::ReadRpcContent(event.Content); call && call->Method == method) {
            // The arguments are moved out of the call just read, not out of the peer's events, so
            // the same calls can be asked for again.
            calls.push_back(std::move(call->Args));
        }
    }
    return calls;
}

}  // namespace kr_test
