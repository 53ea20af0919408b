/*
 * Dispatcher events drive this code: becoming master starts a routine that runs the map-bonus
 * rounds, and a kill leads to at most one drop. Both paths end in `AnnounceBonus`, which raises a
 * cached room event and creates no object itself. The round time and the map-bonus count live in
 * room properties rather than in fields, so they outlast the client that wrote them. The master
 * role can be lost during any wait, so the routine checks it again after each one.
 */
#include "src/weapons/bonus_dispatcher.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait_instructions.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/gold_rush_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/misc_tools.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "src/weapons/bonus_info.h"
#include "src/weapons/bonus_points.h"
#include "src/weapons/template_name_prefix.h"

KR_COMPONENT(BonusDispatcher);

namespace {

// Network time at which the next map-bonus round is due.
constexpr const char* kNextRound = "nbr";
// Counts map bonuses only; a kill bonus does not raise it.
constexpr const char* kBonusCount = "bc";
constexpr std::string_view kMissileBonus = "Bonus_Missile";
// Kill bonuses drop half a unit above the wreck, in the Zundrak title two units below it.
constexpr float kDropHeight = 0.5f;
constexpr float kZundrakDropHeight = -2.0f;
// Space reserved up front, not a limit; the list grows past it.
constexpr std::size_t kBonusItemsCapacity = 10;
// The map-bonus table's names, in its order, and the kill bonuses'.
constexpr std::array<std::string_view, 7> kMapBonusNames{"Bonus_Health",   "Bonus_Fuel",    "Bonus_Attack",
                                                         "Bonus_Reload",   "Bonus_Speedup", "Bonus_Landmine",
                                                         kMissileBonus};
// `GenerateKillBonus` writes these names out itself, so a new kill bonus has to be added here too
// or `IsBonusTemplate` rejects it.
constexpr std::array<std::string_view, 4> kKillBonusNames{"Bonus_Gold", "Bonus_Silver", "Bonus_Experience",
                                                          "Bonus_GoldRush"};

// Null until the battle server exists and has loaded its options. The pointer leads into the
// server's own object, so callers fetch it again after a wait instead of keeping it.
const Http::BonusDispatcher* Options() {
    const auto* server = Http::BattleServer::Instance();
    return server != nullptr && server->options.loaded ? &server->options.bonusDispatcher : nullptr;
}

// Null both outside a room and for a key the room does not have.
const net::Value* RoomProperty(const char* key) {
    const net::Room* room = net::Network::CurrentRoom();
    return room != nullptr ? room->CustomProperties.Find(key) : nullptr;
}

}  // namespace

std::int32_t BonusDispatcher::RoomBonusCount() {
    const net::Value* count = RoomProperty(kBonusCount);
    return count != nullptr ? count->AsInt() : 0;
}

// Registering the same item twice keeps one entry.
void BonusDispatcher::RegisterBonusItem(BonusItem& item) {
    if (instance != nullptr && std::ranges::find(instance->bonusItems, &item) == instance->bonusItems.end()) {
        instance->bonusItems.push_back(&item);
    }
}

// The list holds raw pointers, so an item has to be taken out before it is destroyed. An item that
// is not listed changes nothing.
void BonusDispatcher::UnRegisterBonusItem(BonusItem& item) {
    if (instance != nullptr) std::erase(instance->bonusItems, &item);
}

void BonusDispatcher::Awake() {
    if (instance != nullptr && instance != this) engine::Debug::LogError("There are more than one BonusDispatcher on the scene");
    // A second dispatcher is logged but still takes over as the instance.
    instance = this;
    bonusItems.reserve(kBonusItemsCapacity);
    // Each subscription binds `this`, so each needs its match in `OnDestroy`; one left behind
    // would call a destroyed dispatcher.
    Dispatcher::Subscribe(EventId::TryingTakeItem, {this, &BonusDispatcher::OnItemTakenTry}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TankKilled, {this, &BonusDispatcher::OnTankKilled}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::HelicopterKilled, {this, &BonusDispatcher::OnHelicopterKilled},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::NowImMaster, {this, &BonusDispatcher::OnImMaster}, Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::BeforeReconnecting, {this, &BonusDispatcher::OnDisconnect},
                          Dispatcher::NORMAL_PRIORITY);
    Dispatcher::Subscribe(EventId::TroubleDisconnect, {this, &BonusDispatcher::OnDisconnect},
                          Dispatcher::NORMAL_PRIORITY);
}

void BonusDispatcher::OnDestroy() {
    Dispatcher::Unsubscribe(EventId::TryingTakeItem, {this, &BonusDispatcher::OnItemTakenTry});
    Dispatcher::Unsubscribe(EventId::TankKilled, {this, &BonusDispatcher::OnTankKilled});
    Dispatcher::Unsubscribe(EventId::HelicopterKilled, {this, &BonusDispatcher::OnHelicopterKilled});
    Dispatcher::Unsubscribe(EventId::NowImMaster, {this, &BonusDispatcher::OnImMaster});
    Dispatcher::Unsubscribe(EventId::BeforeReconnecting, {this, &BonusDispatcher::OnDisconnect});
    Dispatcher::Unsubscribe(EventId::TroubleDisconnect, {this, &BonusDispatcher::OnDisconnect});
    // Only the current holder clears the pointer, so an older dispatcher that goes later does not
    // unset its successor.
    if (instance == this) instance = nullptr;
}

void BonusDispatcher::OnImMaster(EventId /*id*/, EventInfo* info) {
    engine::Debug::Log("I'm MASTER!");
    // A payload of another type, or none, counts as taking over an existing room.
    const auto* created = dynamic_cast<const EventInfo_B*>(info);
    CleanRoom();
    StartRoutine(CheckRoomBonuses(created != nullptr && created->bool1));
}

// Ends the running `CheckRoomBonuses`; the rounds begin again when `OnImMaster` starts a new one.
void BonusDispatcher::OnDisconnect(EventId /*id*/, EventInfo* /*info*/) {
    StopAllRoutines();
    CancelInvoke();
}

void BonusDispatcher::OnTankKilled(EventId /*id*/, EventInfo* info) {
    // The helicopter title's kills drop theirs through `HelicopterKilled`.
    if (GameData::IsGame(Game::Gorvint)) return;
    const auto* killed = dynamic_cast<const EventInfo_III*>(info);
    // `int1` is the victim and `int2` the attacker; equal ids are a self-kill and drop nothing.
    // Every client may hear of the kill, so the master check keeps it to one announcement.
    if (killed == nullptr || killed->int1 == killed->int2 || !BattleState::IsMasterClient()) return;
    const auto victim = BattleState::allVehicles.find(killed->int1);
    const auto attacker = BattleState::allVehicles.find(killed->int2);
    if (victim == BattleState::allVehicles.end() || attacker == BattleState::allVehicles.end()) return;
    GenerateKillBonus(victim->second, attacker->second);
}

void BonusDispatcher::OnHelicopterKilled(EventId /*id*/, EventInfo* info) {
    const auto* killed = dynamic_cast<const EventInfo_IIV*>(info);
    if (killed == nullptr || !BattleState::IsMasterClient()) return;
    const auto victim = BattleState::allVehicles.find(killed->int1);
    const auto attacker = BattleState::allVehicles.find(killed->int2);
    if (victim == BattleState::allVehicles.end() || attacker == BattleState::allVehicles.end()) return;
    // The event brings its own drop point; a zero vector falls back to the victim's position.
    GenerateKillBonus(victim->second, attacker->second, killed->vector);
}

void BonusDispatcher::GenerateKillBonus(VehicleController* victim, VehicleController* attacker,
                                        engine::Vector3 position) {
    if (!BattleState::IsMasterClient()) return;
    if (victim == nullptr || victim->data == nullptr) {
        engine::Debug::LogError("GenerateKillBonus(): no victim specified!");
        return;
    }
    std::string name;
    std::int32_t amount = 0;
    // A leader of 0 means there is none, so without that test a victim with player id 0 would
    // match it.
    if (GoldRushState::Activated() && GoldRushState::Leader() != 0 && GoldRushState::Leader() == victim->data->playerId) {
        name = "Bonus_GoldRush";
        amount = GoldRushState::TotalStake();
        // The leader is cleared here and in the room, so that the same pot is not dropped again by
        // the next kill.
        GoldRushState::SetLeader(0);
        net::Network::SetRoomProperties(net::Hashtable{{"goldLeader", net::Value(0)}});
    } else {
        if (attacker == nullptr || attacker->data == nullptr) return;
        const GameData::BonusChances& chances = *GameData::BonusChancesData();
        const std::int32_t level = attacker->data->playerLevel;
        // The gold weight falls with the square of the attacker's level. With a chance of 100 and
        // a minimum of 10, level 5 gives 100 - 25 = 75, and level 10 gives 0, raised to 10.
        // `std::clamp` needs the minimum to be no greater than the chance.
        const std::int32_t gold =
            std::clamp(chances.goldChance - level * level, chances.goldChanceMin, chances.goldChance);
        // The order of the weights matches the cases below: gold, silver, experience.
        const std::array<std::int32_t, 3> weights{gold, chances.silverChance, chances.experienceChance};
        switch (MiscTools::GetRandomIndex(weights)) {
            case 0:
                name = "Bonus_Gold";
                amount = GoldBonusAmount();
                break;
            case 1:
                name = "Bonus_Silver";
                // The delta is positive when the victim's group is the higher one.
                amount = SilverBonusAmount(*victim, victim->VehicleGroup() - attacker->VehicleGroup());
                break;
            default:
                name = "Bonus_Experience";
                // Not instant, so the clanmate scaling is left for the moment the bonus is taken.
                amount = ExperienceBonusAmount(*victim, *attacker, false);
                if (amount < 1) return;
                break;
        }
    }
    if (position == engine::Vector3{}) {
        const float drop = GameData::IsGame(Game::Zundrak) ? kZundrakDropHeight : kDropHeight;
        position = victim->transform()->position() + engine::Vector3{0, drop, 0};
    }
    // The point index is 0, as a kill bonus occupies no map point. The victim's id goes along for
    // the later clanmate check.
    AnnounceBonus(name, position, false, BonusInfo(amount, 0, net::Network::Time(), victim->data->playerId));
}

void BonusDispatcher::AnnounceBonus(const std::string& name, engine::Vector3 position, bool mapBonus,
                                    const BonusInfo& info) {
    // The view id is allocated once and sent, so every client registers its copy under the same
    // id. The four data values have no keys, so their order is part of the message and must match
    // what the receiver reads.
    const net::Hashtable content{
        {"bonusNetId", net::Value(net::Network::AllocateSceneViewId())},
        {"data", net::Value(net::ObjectArray{net::Value(PrefixedTemplateName(name)), net::Value(position),
                                             net::Value(mapBonus), net::CustomTypes::Make(info)})}};
    net::RaiseEventOptions options;
    options.Receivers = net::ReceiverGroup::All;
    // The cached event also reaches players who join later, and the global cache keeps it when the
    // client that raised it leaves.
    options.CachingOption = net::EventCaching::AddToRoomCacheGlobal;
    net::Network::RaiseEvent(BONUS_SPAWN_EVENT, net::Value(content), options, true);
}

void BonusDispatcher::SetChances() {
    // The first call fixes the table for good, which is why `CheckRoomBonuses` waits for the
    // options before calling.
    if (chancesSet) return;
    const Http::BonusDispatcher defaults;
    const Http::BonusDispatcher& options = Options() != nullptr ? *Options() : defaults;
    std::ranges::copy(kMapBonusNames, mapBonusNames.begin());
    // Paired by index with the names, so both lists must keep the same order; index 5 is the
    // landmine in each.
    mapBonusChances = {options.healthBonusChance,  options.fuelBonusChance,     options.attackBonusChance,
                       options.reloadBonusChance,  options.speedupBonusChance,  options.landmineBonusChance,
                       options.missileBonusChance};
    chancesSet = true;
}

// The prefix is required and the rest must match a listed name exactly. With a prefix "X_",
// "X_Bonus_Fuel" passes while "Bonus_Fuel" and "X_Bonus_Fuel2" do not.
bool BonusDispatcher::IsBonusTemplate(std::string_view name) {
    const std::string_view prefix = TemplateNamePrefix();
    if (!name.starts_with(prefix)) return false;
    const std::string_view bare = name.substr(prefix.size());
    return std::ranges::find(kMapBonusNames, bare) != kMapBonusNames.end() ||
           std::ranges::find(kKillBonusNames, bare) != kKillBonusNames.end();
}

bool BonusDispatcher::CheckPlayersAmount() {
    const auto& vehicles = BattleState::allVehicles;
    if (static_cast<std::int32_t>(vehicles.size()) < GameData::BonusChancesData()->minPlayersForSpawn) return false;
    const std::string* clan = nullptr;
    for (const auto& [playerId, vehicle] : vehicles) {
        // A vehicle without data or without a clan cannot belong to a shared clan, so it settles
        // the answer at once.
        if (vehicle == nullptr || vehicle->data == nullptr || vehicle->data->clanName.empty()) return true;
        if (clan != nullptr && *clan != vehicle->data->clanName) return true;
        // Comparing with the previous clan is enough, as all earlier ones were equal. Clans A, A,
        // B give true at the third vehicle; A, A gives false.
        clan = &vehicle->data->clanName;
    }
    return false;
}

void BonusDispatcher::GenerateMapBonuses(std::int32_t count) {
    // The count is negative when the room already holds more than the options ask for.
    if (count <= 0 || !BattleState::IsMasterClient()) return;
    SetChances();
    const std::vector<std::string> drawn =
        MiscTools::GetRandomFromSeveral<std::string>(mapBonusChances, mapBonusNames, count);
    std::int32_t placed = 0;
    for (const std::string& name : drawn) {
        std::int32_t point = 0;
        const std::optional<engine::Vector3> at = BonusPoints::GetRandomPoint(point);
        if (!at) {
            // With 5 wanted and 3 placed, this reports 2 of 5; the remaining names are dropped
            // until a later round.
            engine::Debug::LogWarning(fmt::format("BonusDispatcher: no free bonus point for {0} of {1} bonuses",
                                                  count - placed, count));
            break;
        }
        // Locked before the next draw, so that two bonuses of one round do not share a point.
        BonusPoints::LockPoint(point);
        const std::int32_t amount = name == kMissileBonus ? 1 : 0;
        AnnounceBonus(name, *at, true, BonusInfo(amount, point, net::Network::Time(), 0));
        ++placed;
    }
    // Written once, with the number really placed: a count of 4 and 3 placed gives 7.
    if (placed > 0) net::Network::SetRoomProperties(net::Hashtable{{kBonusCount, net::Value(RoomBonusCount() + placed)}});
}

engine::Routine BonusDispatcher::CheckRoomBonuses(bool roomCreated) {
    // The tutorial does not wait and goes on with the default options if none are loaded.
    while (Options() == nullptr && BattleState::IsMasterClient() && !ProfileInfo::IsBattleTutorial()) {
        co_yield engine::NextFrame{};
    }
    SetChances();
    // The wait above also ends when the role is lost (the battle's end leaves the room), and then
    // the round is no longer this client's to write.
    if (!BattleState::IsMasterClient()) co_return;
    // Stays 0 when a room taken over has no stored time, which makes a round due on the first
    // pass.
    double nextRound = 0.0;
    if (roomCreated) {
        nextRound = net::Network::Time();
        net::Network::SetRoomProperties(net::Hashtable{{kNextRound, net::Value(nextRound)}});
    } else if (const net::Value* stored = RoomProperty(kNextRound)) {
        nextRound = stored->AsDouble();
    }
    while (true) {
        if (net::Network::Time() >= nextRound) {
            if (net::Network::CurrentRoom() == nullptr) co_return;
            // Read anew each round, so unlike the chances, the bonus count and interval follow the
            // options loaded by then.
            const Http::BonusDispatcher defaults;
            const Http::BonusDispatcher& options = Options() != nullptr ? *Options() : defaults;
            if (CheckPlayersAmount() || ProfileInfo::IsBattleTutorial()) {
                // Tops the room up instead of adding a full set: 20 wanted is cut to 15, and with
                // 12 present 3 are made.
                GenerateMapBonuses(std::clamp(options.bonusesInRoom, 0, MAX_MAP_BONUSES) - RoomBonusCount());
            }
            // Counted from the due time, not from now, so polling delays do not add up: a round
            // due at 100 and noticed at 100.7 with an interval of 30 sets 130. An overdue schedule
            // catches up one round per pass, since even the shortest interval is longer than the
            // one-second wait.
            nextRound += std::max(options.bonusRefreshInterval, MIN_REFRESH_INTERVAL);
            net::Network::SetRoomProperties(net::Hashtable{{kNextRound, net::Value(nextRound)}});
        }
        co_yield engine::WaitSeconds{1.0f};
        if (!BattleState::IsMasterClient()) co_return;
    }
}
