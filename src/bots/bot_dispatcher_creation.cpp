// One bot made on the master: its vehicle from the room's level group, its modules, bodykits, name,
// team, behaviour and kick time, announced to the room with event 2 (cached for later joiners).
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/random.h"
#include "platform/engine/thread_pool.h"
#include "platform/engine/transform.h"
#include "platform/net/network.h"
#include "src/battle/i_match_maker.h"
#include "src/battle/spawn_points.h"
#include "src/battle_state/battle_state.h"
#include "src/battle_state/instantiation_data.h"
#include "src/bots/bot_dispatcher.h"
#include "src/bots/bot_spawn_announcement.h"
#include "src/core/misc_tools.h"
#include "src/core/random_source.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/records/decal_data.h"
#include "src/data/records/pattern_data.h"
#include "src/data/user_vehicle.h"
#include "src/server/battle_server.h"
#include "src/vehicles/base/tank_data.h"
#include "src/vehicles/base/vehicle_controller.h"

namespace {

// A room whose "lv" is 100 plays with group 1. RoomLevelGroup swaps the value before clamping, as
// the clamp alone would lead such a room to the highest group.
constexpr std::int32_t kSandboxLevel = 100;
constexpr std::int32_t kTutorialVehicleId = 1;
// Added to the network time for a tutorial bot, in place of the lifetime drawn from
// GameData::botLifetime.
constexpr double kTutorialKickDelay = 100000.0;
constexpr ModuleType kBotModules[] = {ModuleType::Cannon, ModuleType::Tracks, ModuleType::Reloader,
                                      ModuleType::Engine, ModuleType::Armor};

// The two overloads give GiveBodykitIdForBot one name for the seasonal test of either record type.
// A further record type needs its own overload before the template compiles for it.
bool IsSeasonal(const PatternData& pattern) { return pattern.IsForHalloween(); }
bool IsSeasonal(const DecalData& decal) { return decal.IsForVictoryDay(); }

struct BotVehicle {
    std::shared_ptr<UserVehicle> userVehicle;
    VehicleInfo::Parameters parameters;
};

// The vehicle without upgrades and its parameters with the bot's modules; runs on a pool worker and
// reads only the catalogues, which do not change during a battle.
BotVehicle BuildBotVehicle(std::int32_t vehicleId, const VehicleInfo::Parameters& baseParams,
                           BotDispatcher::BotBehaviours behaviour, std::uint64_t seed) {
    BotVehicle built{std::make_shared<UserVehicle>(vehicleId, nullptr), {}};
    // A key the catalogue lacks is written as 0, so the bot's parameters hold all six values
    // before a module is applied.
    for (const VehicleInfo::VehicleParameter parameter :
         {VehicleInfo::VehicleParameter::Armor, VehicleInfo::VehicleParameter::Damage,
          VehicleInfo::VehicleParameter::Speed, VehicleInfo::VehicleParameter::RoF,
          VehicleInfo::VehicleParameter::IRCMRoF, VehicleInfo::VehicleParameter::RocketDamage}) {
        const auto found = baseParams.find(parameter);
        built.parameters[parameter] = found != baseParams.end() ? found->second : 0.0f;
    }
    // GiveModuleForBot changes built.parameters in place, so the base values must be in before
    // this loop.
    for (const ModuleType module : kBotModules) {
        BotDispatcher::GiveModuleForBot(*built.userVehicle, built.parameters, module, behaviour, seed);
    }
    return built;
}

// Counts a creation under way for as long as it lives.
class CreationScope {
public:
    explicit CreationScope(std::int32_t& count) : m_count(count) { ++m_count; }
    // Runs on each way out of the coroutine that holds the scope, early co_return included, so the
    // count cannot stay raised.
    ~CreationScope() { --m_count; }
    // A copy would lower the count a second time without having raised it.
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

private:
    // A reference, so the counter has to outlive the scope.
    std::int32_t& m_count;
};

// Gives nothing both when the list is not loaded and when GetName has no name, so CreateBot can
// fall back on a single test.
std::optional<BotName> NextName(std::optional<BotNames>& names) {
    return names ? names->GetName(true) : std::nullopt;
}

}  // namespace

// Groups the vehicles by vehicleGroup and keeps the catalogue's order within a group. Clearing
// first makes a repeated call rebuild the groups instead of listing vehicles twice.
void BotDispatcher::LoadTankInfo() {
    vehicleInfos.clear();
    for (const std::shared_ptr<VehicleInfo>& info : GameData::vehiclesSortedByPosition) {
        if (info == nullptr || info->IsComingSoon() || info->IsHidden()) continue;
        vehicleInfos[info->vehicleGroup].push_back(info);
    }
}

// Brings the room's "lv" into the range from 1 to the highest loaded group. With groups up to 8, a
// room at 12 gives 8, one at 0 gives 1 and one at 100 gives 1; without a room the answer is 1 too.
// The group returned may have no vehicles, which CreateBot handles by stepping down.
std::int32_t BotDispatcher::RoomLevelGroup() const {
    const std::int32_t largest = vehicleInfos.empty() ? 1 : vehicleInfos.rbegin()->first;
    std::int32_t level = 1;
    if (const net::Room* room = net::Network::CurrentRoom()) {
        const net::Value* value = room->CustomProperties.Find("lv");
        const std::int32_t* number = value != nullptr ? value->Get<std::int32_t>() : nullptr;
        // A missing or null property counts as 0 without a warning; only a value of another type
        // is reported.
        if (value != nullptr && !value->IsNull() && number == nullptr) {
            engine::Debug::LogWarning("[BotDispatcher] room property \"lv\" is no int32: read as 0");
        }
        level = number != nullptr ? *number : 0;
    }
    if (level == kSandboxLevel) level = 1;
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // bounds are reversed.
    return std::clamp(level, 1, std::max(largest, 1));
}

engine::Task<> BotDispatcher::CreateBotForCurrentProject() {
    if (GameData::IsGame(Game::Dunmire)) co_return;
    if (ProfileInfo::IsBattleTutorial()) {
        co_await CreateBot(BotBehaviours::Tutorial, false);
        co_return;
    }
    const VehicleController* mine = BattleState::MyVehicle();
    // Without a vehicle or its data the player is not taken for a newbie. For a newbie the bot
    // gets 0 for both bodykit ids.
    const bool newbie = mine != nullptr && mine->data != nullptr && mine->data->newbie;
    co_await CreateBot(SelectRandomBotType(), !newbie);
}

// The vehicle is picked first and its parameters are built on a pool worker; after that wait come
// the view id, the record, the team, the name and the announcement. A step that fails ends the
// creation before Raise, so nothing half made is announced. The bot enters allBots and teamBots
// later, when OnNewVehConnected hears that it joined.
engine::Task<> BotDispatcher::CreateBot(BotBehaviours botBehaviour, bool randomEquipment) {
    const CreationScope creating(m_creating);
    const bool tutorial = ProfileInfo::IsBattleTutorial();
    std::shared_ptr<VehicleInfo> vehicle;
    if (tutorial) {
        if (GameData::vehicleInfos) {
            const auto found = GameData::vehicleInfos->find(kTutorialVehicleId);
            if (found != GameData::vehicleInfos->end()) vehicle = found->second;
        }
    } else {
        // An empty group takes the nearest lower one that has vehicles.
        for (auto group = vehicleInfos.upper_bound(RoomLevelGroup()); group != vehicleInfos.begin() && !vehicle;) {
            // upper_bound gives the first group above the level, so stepping back comes before
            // looking. With groups 1, 3 and 5 and level 4 it starts at 5 and steps to 3.
            --group;
            if (!group->second.empty()) {
                // The upper bound of a whole-number Range is excluded, so the size can be passed
                // and the index stays inside the group.
                vehicle = group->second[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<std::int32_t>(group->second.size())))];
            }
        }
    }
    if (vehicle == nullptr) {
        engine::Debug::LogError("[BotDispatcher][CreateBot] no vehicle for a bot");
        co_return;
    }
    const std::int32_t vehicleId = vehicle->Id();
    const VehicleInfo::Parameters baseParams = vehicle->baseParams;
    // The modules' draw is seeded here: the shared source is the main thread's, and a seeded battle repeats.
    const auto seed = static_cast<std::uint64_t>(MiscTools::random.Next(std::numeric_limits<std::int32_t>::max()));
    // The lambda owns copies of what it needs, so the worker does not touch this coroutine's
    // locals.
    const engine::Task<BotVehicle> building = engine::ThreadPool::Run<BotVehicle>([vehicleId, baseParams, botBehaviour, seed] {
        return BuildBotVehicle(vehicleId, baseParams, botBehaviour, seed);
    });
    const BotVehicle built = co_await building;
    // Mastership may have moved during the wait. Testing it before a scene view id is taken keeps
    // a former master from announcing a bot.
    if (!BattleState::IsMasterClient() && !net::Network::OfflineMode()) co_return;

    const std::int32_t viewId = net::Network::AllocateSceneViewId();
    if (viewId == 0) co_return;
    auto data = std::make_shared<TankData>(
        std::string(), GetAveragePlayerLevel(), std::string(), false, SocialPlatform::Undefined, std::string(),
        built.parameters, GiveBodykitIdForBot(randomEquipment, GameData::patternInfos.get()),
        GiveBodykitIdForBot(randomEquipment, GameData::decalInfos.get()), 0, GameData::IsTeamMode(),
        -(viewId + DEFAULT_BOT_ID), false, std::string(), 0, 0, 1.0f);
    // Set before the match maker sees the record, so that it gets the bot's final id.
    data->playerId = viewId + DEFAULT_BOT_ID;
    // A negative team means that there is no place; without a match maker the bot joins team 0.
    data->teamId = matchMaker != nullptr ? matchMaker->GetTeamForNewPlayer(*data) : 0;
    if (data->teamId < 0) {
        engine::Debug::LogWarning("[BotDispatcher][CreateBot] no place in the teams for a bot");
        co_return;
    }

    std::optional<BotName> name;
    if (tutorial) {
        name = NextName(tutorialBotNames);
    } else {
        // Built for the first bot outside the tutorial and kept, so later bots go on drawing from
        // the same list.
        if (!m_serverBotNames) {
            Http::BattleServer* server = Http::BattleServer::Instance();
            const auto tree = std::make_shared<Json>(Json::object());
            if (server != nullptr && !server->botNames.is_null()) (*tree)["bots"] = server->botNames;
            m_serverBotNames = BotNames(JsonPrefs(std::shared_ptr<const Json>(tree)));
        }
        name = NextName(m_serverBotNames);
    }
    // The fallback list is the one StartFilling loads before it asks for bots.
    if (!name) name = NextName(tutorialBotNames);
    if (!name) {
        engine::Debug::LogError("<color=orange>[BotDispatcher][CreateBot] Error! BotName is null! </color>");
        co_return;
    }
    data->playerName = name->Name;
    data->country = name->Country;

    // The factor spreads the departures of bots made together: a lifetime of 300 ends 270 to 300
    // after now.
    const double kickBotAt =
        tutorial ? net::Network::Time() + kTutorialKickDelay
                 : net::Network::Time() + static_cast<double>(GameData::botLifetime * engine::Random::Range(0.9f, 1.0f));
    BotSpawnEvent bot;
    bot.botNetId = viewId;
    bot.templateName = vehicle->PrefabNameBot();
    bot.behaviour = botBehaviour;
    bot.leaveAt = kickBotAt;
    bot.vehicleId = vehicleId;
    // Stands when there are no spawn points or none is found for the team.
    bot.rotation = engine::Quaternion::identity();
    if (SpawnPoints* points = SpawnPoints::Instance()) {
        if (engine::Transform* point = points->GetRandomPoint(data->teamId)) {
            bot.position = point->position();
            bot.rotation = point->rotation();
        }
    }
    // Moved last, because the spawn point above still reads the team from the record.
    bot.record = std::move(data);
    BotSpawnAnnouncement::Raise(bot);
}

// Draws a behaviour in proportion to its weight. With weights 20, 30 and 50 the total is 100, and
// a draw of 35 passes the first sum, 20, and stops at the second, 50. No entries at all give
// Target.
BotDispatcher::BotBehaviours BotDispatcher::SelectRandomBotType() {
    if (botTypePriorities.empty()) return BotBehaviours::Target;
    std::int64_t total = 0;
    // A negative weight counts as 0, and the 64-bit sum cannot overflow by adding a few int32
    // weights.
    for (const auto& [behaviour, weight] : botTypePriorities) total += std::max(weight, 0);
    if (total > 0) {
        const std::int64_t r = MiscTools::random.Next(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
        std::int64_t sum = 0;
        for (const auto& [behaviour, weight] : botTypePriorities) {
            sum += std::max(weight, 0);
            // Strictly greater, so a weight of 20 in first place owns the draws 0 to 19 and a
            // weight of 0 is never chosen here.
            if (sum > r) return behaviour;
        }
    }
    // Reached when no weight is above 0. The largest one then wins, and among equals the last in
    // the map's order.
    BotBehaviours heaviest = BotBehaviours::Target;
    std::int32_t largest = std::numeric_limits<std::int32_t>::min();
    for (const auto& [behaviour, weight] : botTypePriorities) {
        if (weight >= largest) {
            largest = weight;
            heaviest = behaviour;
        }
    }
    return heaviest;
}

void BotDispatcher::GiveModuleForBot(const UserVehicle& botUserVehicle, VehicleInfo::Parameters& botVehicleParams,
                                     ModuleType moduleType, BotBehaviours botBehaviour, std::uint64_t seed) {
    // The parameters keep their base values in these cases.
    if (ProfileInfo::IsBattleTutorial() || botBehaviour == BotBehaviours::Target) return;
    const std::shared_ptr<VehicleInfo> info = botUserVehicle.Info();
    // A module without an entry stays at 0 and is still applied, at level 0.
    std::int32_t maxLevel = 0;
    if (info != nullptr) {
        const auto found = info->moduleUpgradesMaxLevel.find(moduleType);
        if (found != info->moduleUpgradesMaxLevel.end()) maxLevel = found->second;
    }
    // Started anew from the seed on each call, so the modules of one bot share the same
    // percentage.
    RandomSource random(seed);
    // Behaviours other than the two below keep 0. The 64-bit type holds the product with the
    // maximum level: 57 percent of 7 is 399 / 100, which is cut to level 3.
    std::int64_t percent = 0;
    if (botBehaviour == BotBehaviours::Fighter) percent = random.Next(40, 60);
    if (botBehaviour == BotBehaviours::Agressor) percent = random.Next(60, 100);
    // In whole numbers, so 57 % of 100 is level 57, not 56.99.
    const auto level = static_cast<std::int32_t>(percent * maxLevel / 100);
    botUserVehicle.ApplyModule(botVehicleParams, moduleType, level, true);
}

template <class Record>
std::int32_t BotDispatcher::GiveBodykitIdForBot(bool randomEquipment,
                                                const std::map<std::int32_t, std::shared_ptr<Record>>* bodykits) {
    if (!randomEquipment) return 0;
    // Id 0 is a candidate too, so the list is never empty and the draw has a valid range. With
    // three fitting records, 0 comes up once in four draws on average.
    std::vector<std::int32_t> candidates{0};
    if (bodykits != nullptr) {
        for (const auto& [id, record] : *bodykits) {
            if (record != nullptr && record->VipCondition() && !record->IsHidden() && !IsSeasonal(*record)) {
                candidates.push_back(id);
            }
        }
    }
    return candidates[static_cast<std::size_t>(MiscTools::random.Next(static_cast<std::int32_t>(candidates.size())))];
}

// The template's body is in this source file, so other translation units can link only to the
// instantiations named here.
template std::int32_t BotDispatcher::GiveBodykitIdForBot<PatternData>(
    bool, const std::map<std::int32_t, std::shared_ptr<PatternData>>*);
template std::int32_t BotDispatcher::GiveBodykitIdForBot<DecalData>(
    bool, const std::map<std::int32_t, std::shared_ptr<DecalData>>*);

// Bots are left out, since their own level comes from this average and would feed back into it. In
// the default rounding mode halves go to the even number: levels 4 and 5 give 4, levels 5 and 6
// give 6.
std::int32_t BotDispatcher::GetAveragePlayerLevel() {
    double sum = 0.0;
    std::int32_t humans = 0;
    for (const auto& [playerId, vehicle] : BattleState::allVehicles) {
        if (vehicle == nullptr || vehicle->data == nullptr || vehicle->IsBot()) continue;
        sum += vehicle->data->playerLevel;
        ++humans;
    }
    // Without humans the bots take the first level.
    return humans == 0 ? 1 : static_cast<std::int32_t>(std::nearbyint(sum / humans));
}
