/*
 * Turns game events into spoken lines. Awake subscribes one handler to a fixed list of events;
 * OnEvent asks KeyOf for a voice key and, if there is one, passes it to VoiceManager at the sound
 * volume from the settings. KeyOf reads the event's payload and filters by the local player, the
 * sender's right to report on a vehicle and the game title. An event with a missing or mismatched
 * payload gives no line where its case reads one.
 */
#include "src/fx/audio/voice_dispatcher.h"

#include <array>
#include <limits>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/bonus_type.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_game.h"
#include "src/fx/audio/voice_manager.h"

KR_COMPONENT(VoiceDispatcher);

namespace {

using Key = VoiceEventKey;

// Awake and OnDestroy both walk this list, so subscriptions and removals stay paired. A new case
// in KeyOf is reached only if its event is listed here as well.
constexpr std::array kEvents = {
    EventId::SACLOSLaunchRequired, EventId::SACLOSAimed,        EventId::MissileThreat,
    EventId::IRCMLaunchRequired,   EventId::VehicleCrashing,    EventId::ShellHit,
    EventId::TankTakeDamageNeedVoice, EventId::HelicopterKilled, EventId::ItemTaken,
    EventId::TankOutOfTime,        EventId::VoiceRequired,      EventId::ModuleReceived,
    EventId::VehicleInstalled,     EventId::GameUpdateRequired, EventId::QuestCompleted,
    EventId::TargetAimed,          EventId::TankDamageApplied,  EventId::WeaponOverheated,
    EventId::TankKilled,           EventId::PatternExpired,     EventId::DecalExpired,
    EventId::TankShotMissed,       EventId::BattleChatCommand,
};

// `ShellType.MachineGun`: the shell type that takes the machine-gun lines.
constexpr std::int32_t kMachineGunShell = 7;
// Tied to the voice keys: commands 0 to 5 are added to ChatMyAttack, so that key and the five
// after it must stay consecutive and in command order.
constexpr std::int32_t kLastChatCommand = 5;
constexpr float kOthersChatVolume = 0.75f;

// Titles in which the destruction of the local player's own tank has its own line.
constexpr Game kMyTankDestroyedTitles = Game::Zundrak | Game::Lokmara | Game::Ugrastan | Game::Polvane | Game::Quibbit | Game::Corvell;

template <class T>
const T* As(const EventInfo* info) {
    // A null info and a payload of another type both come out as null, so callers need a single
    // test.
    return dynamic_cast<const T*>(info);
}

// An integer element of an object-list payload, of any integer kind that fits 32 bits.
std::optional<std::int32_t> IntItem(const EventInfo* info, std::size_t index) {
    const auto* payload = As<EventInfo_U>(info);
    // Covers short lists: index 3 needs at least four elements.
    if (payload == nullptr || payload->objects.size() <= index) return std::nullopt;
    const net::Value& value = payload->objects[index];
    if (const std::int64_t* wide = value.Get<std::int64_t>()) {
        // A 64-bit value outside the 32-bit range is refused, not cut down, since a truncated
        // number could pass for a real player id.
        if (*wide < std::numeric_limits<std::int32_t>::min() || *wide > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
        return static_cast<std::int32_t>(*wide);
    }
    constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    const std::int32_t number = value.AsInt(kNone);
    // The fallback number is also a legal 32-bit value, so getting it back is ambiguous. It counts
    // as failure only when the element does not really hold a 32-bit integer.
    if (number == kNone && value.Get<std::int32_t>() == nullptr) return std::nullopt;
    return number;
}

std::optional<Key> BonusKey(std::int32_t bonusType) {
    switch (static_cast<BonusType>(bonusType)) {
        case BonusType::Silver: return Key::PickedUpBonusSilver;
        case BonusType::Gold: return Key::PickedUpBonusGold;
        case BonusType::Experience: return Key::PickedUpBonusExperience;
        case BonusType::Fuel: return Key::PickedUpBonusFuel;
        case BonusType::Reload: return Key::PickedUpBonusROF;
        case BonusType::Attack: return Key::PickedUpBonusDamage;
        case BonusType::Health: return Key::PickedUpBonusArmor;
        // Any other bonus type has no line, so picking it up stays silent.
        default: return std::nullopt;
    }
}

std::optional<Key> If(bool condition, Key key) { return condition ? std::optional<Key>(key) : std::nullopt; }

bool BoolOf(const EventInfo* info) {
    const auto* payload = As<EventInfo_B>(info);
    // A false flag and a wrong payload read the same, so a warning event speaks when its flag is
    // true and stays silent otherwise.
    return payload != nullptr && payload->bool1;
}

bool IsMe(std::int32_t playerId) { return playerId == UpwardLink<AudioGame>::Get().MyPlayerId(); }

// A peer's word about a vehicle counts only from the vehicle's owner or the master.
bool FromOwnerOf(std::int32_t playerId) {
    return UpwardLink<AudioGame>::Get().MaySpeakFor(Dispatcher::CurrentSender(), playerId);
}

}  // namespace

void VoiceDispatcher::Awake() {
    for (const EventId id : kEvents) Dispatcher::Subscribe(id, {this, &VoiceDispatcher::OnEvent}, Dispatcher::NORMAL_PRIORITY);
    m_subscribed = true;
    m_isInitialized = true;
}

void VoiceDispatcher::OnDestroy() {
    // Makes a second call, or one without an earlier Awake, do nothing.
    if (!m_subscribed) return;
    for (const EventId id : kEvents) Dispatcher::Unsubscribe(id, {this, &VoiceDispatcher::OnEvent});
    m_subscribed = false;
    m_isInitialized = false;
}

void VoiceDispatcher::OnEvent(EventId id, EventInfo* info) {
    // Full volume unless KeyOf lowers it, which it does only for chat commands from other players.
    float volumeFactor = 1.0f;
    const std::optional<Key> key = KeyOf(id, info, volumeFactor);
    if (key) VoiceManager::Play(*key, Settings::SoundVolume() * volumeFactor);
}

// Returns at most one key, and no value means silence. It is not a pure lookup: the TankKilled
// case can also play a line itself, and the chat case can write volumeFactor and log an error.
std::optional<VoiceEventKey> VoiceDispatcher::KeyOf(EventId id, const EventInfo* info, float& volumeFactor) {
    switch (id) {
        case EventId::SACLOSLaunchRequired: return If(BoolOf(info), Key::SACLOSLaunchRequired);
        case EventId::MissileThreat: return If(BoolOf(info), Key::MissileThreat);
        case EventId::IRCMLaunchRequired: return If(BoolOf(info), Key::IRCMLaunchRequired);
        case EventId::SACLOSAimed: {
            const auto* payload = As<EventInfo_IB>(info);
            // Shares its key with SACLOSLaunchRequired, so both events draw on the same voice row
            // and its interval.
            return If(payload != nullptr && IsMe(payload->int1) && payload->bool1, Key::SACLOSLaunchRequired);
        }
        case EventId::VehicleCrashing: {
            const auto* payload = As<EventInfo_I>(info);
            return If(payload != nullptr && IsMe(payload->int1), Key::Crashing);
        }
        case EventId::ShellHit: {
            // Element 0 is the player who was hit; hits on others are silent.
            const std::optional<std::int32_t> victim = IntItem(info, 0);
            return If(victim && IsMe(*victim), Key::ShellHit);
        }
        // Takes no payload and makes no player check, so whoever sends this event decides that the
        // line is due.
        case EventId::TankTakeDamageNeedVoice: return Key::ShellHit;
        case EventId::HelicopterKilled: {
            const auto* payload = As<EventInfo_IIV>(info);
            return If(payload != nullptr && IsMe(payload->int2), Key::EnemyKilled);
        }
        case EventId::ItemTaken: {
            const auto* payload = As<EventInfo_III>(info);
            // int3 is the player who took the item and int1 the bonus type; pickups by others are
            // silent.
            if (payload == nullptr || !IsMe(payload->int3)) return std::nullopt;
            return BonusKey(payload->int1);
        }
        case EventId::TankOutOfTime: {
            const auto* payload = As<EventInfo_I>(info);
            return If(payload != nullptr && IsMe(payload->int1), Key::BattleEndTimeouted);
        }
        case EventId::VoiceRequired: {
            const auto* payload = As<EventInfo_I>(info);
            if (payload == nullptr) return std::nullopt;
            return static_cast<Key>(payload->int1);
        }
        case EventId::ModuleReceived: return Key::ModuleDelivered;
        case EventId::VehicleInstalled: return Key::VehicleInstall;
        case EventId::GameUpdateRequired: return Key::UpdateGameRequired;
        case EventId::QuestCompleted: return Key::QuestCompleted;
        case EventId::TargetAimed: {
            // This title has no line for an aimed target.
            if (GameData::IsGame(Game::Yorvath)) return std::nullopt;
            const auto* payload = As<EventInfo_IIB>(info);
            if (payload == nullptr || !IsMe(payload->int1) || !payload->bool1) return std::nullopt;
            // An aimed target calls for a shot only while the usual weapon is ready; otherwise the
            // event passes in silence.
            return If(UpwardLink<AudioGame>::Get().IsMyUsualWeaponReady(), Key::ShotRequired);
        }
        case EventId::TankDamageApplied: {
            const std::optional<std::int32_t> victim = IntItem(info, 0);
            const std::optional<std::int32_t> attacker = IntItem(info, 2);
            const std::optional<std::int32_t> shell = IntItem(info, 3);
            // Victim and attacker must both be readable, the attacker must be the local player,
            // and the report must come from someone entitled to speak for the victim. The shell is
            // left out of this test because it only chooses the line.
            if (!victim || !attacker || !IsMe(*attacker) || !FromOwnerOf(*victim)) return std::nullopt;
            // An absent shell type never equals 7, so it gives the ordinary GoodShot.
            return shell == kMachineGunShell ? Key::GoodShotMachineGun : Key::GoodShot;
        }
        case EventId::WeaponOverheated: return Key::WeaponOverheated;
        case EventId::TankKilled: {
            const auto* payload = As<EventInfo_III>(info);
            if (payload == nullptr || !FromOwnerOf(payload->int1)) return std::nullopt;
            // Played here because the return value can carry only one key. It therefore bypasses
            // the volume that OnEvent works out.
            if (IsMe(payload->int1) && GameData::IsGame(kMyTankDestroyedTitles)) VoiceManager::Play(Key::MyTankDestroyed);
            // int1 is the destroyed player and int2 the killer. If local player 4 destroys itself,
            // both are 4, and the inequality keeps that from being announced as an enemy kill.
            return If(payload->int1 != payload->int2 && IsMe(payload->int2), Key::EnemyKilled);
        }
        case EventId::PatternExpired: return Key::PatternConsumed;
        case EventId::DecalExpired: return Key::DecalConsumed;
        case EventId::TankShotMissed: {
            const auto* payload = As<EventInfo_II>(info);
            if (payload == nullptr || !IsMe(payload->int1)) return std::nullopt;
            // int2 is the shell type; 7 selects the machine-gun line.
            return payload->int2 == kMachineGunShell ? Key::MissedShotMachineGun : Key::MissedShot;
        }
        case EventId::BattleChatCommand: {
            const std::optional<std::int32_t> command = IntItem(info, 1);
            // The command becomes an offset into the voice keys below, so a number outside 0 to 5
            // would select an unrelated line. A missing number is refused in the same way, and
            // both are logged.
            if (!command || *command < 0 || *command > kLastChatCommand) {
                engine::Debug::LogError(fmt::format("VoiceDispatcher: chat command {0} refused: not a command of 0 to {1}",
                                                    command ? std::to_string(*command) : "of no number", kLastChatCommand));
                return std::nullopt;
            }
            const std::int32_t sender = Dispatcher::CurrentSender();
            // Sender 0 and the local player keep full volume. With the sound volume at 0.8,
            // another player's command is requested at 0.8 * 0.75 = 0.6.
            if (sender != 0 && !IsMe(sender)) volumeFactor = kOthersChatVolume;
            // Command 0 gives ChatMyAttack itself, and command 2 the key two places after it.
            return static_cast<Key>(static_cast<std::int32_t>(Key::ChatMyAttack) + *command);
        }
        default: return std::nullopt;
    }
}
