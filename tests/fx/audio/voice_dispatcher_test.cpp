/*
 * Checks which voice keys the dispatcher asks for when game events arrive, and for which ones it
 * keeps quiet. Small factories build the payloads, so one table can hold events of many shapes;
 * they are sent either locally or as serialized bytes from a numbered peer. The asked keys are
 * then compared with the expected ones, an empty list meaning silence. The remaining tests cover
 * rules that depend on the current game, on who sent an event and on the lifetime of the
 * dispatcher.
 */
#include "src/fx/audio/voice_dispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/data/game_data.h"
#include "tests/fx/audio/voice_fixture.h"

namespace kr_test {
namespace {

using Make = std::function<std::shared_ptr<EventInfo>()>;

// The arguments are captured by value, so the factory can be stored in a table and builds a new
// payload on each call.
template <class T, class... A>
Make Info(A... args) {
    return [=] { return std::make_shared<T>(args...); };
}

// Each argument becomes a 32-bit integer value in the object array. The braces reject narrowing,
// so a fractional argument does not compile. Called without arguments it gives an empty array, as
// for the received module.
template <class... A>
Make List(A... items) {
    return [=] { return std::make_shared<EventInfo_U>(net::ObjectArray{net::Value(std::int32_t{items})...}); };
}

// A damage as its victim's owner applies it: victim, damage, attacker, shell type and the point.
Make Applied(std::int32_t victim, std::int32_t damage, std::int32_t attacker, std::int32_t shell) {
    return [=] {
        return std::make_shared<EventInfo_U>(net::ObjectArray{victim, damage, attacker, shell, engine::Vector3()});
    };
}

// `info` may be empty, which sends the event without a payload. An empty `keys` means that no
// voice may be asked.
struct Case {
    const char* name;
    EventId id;
    Make info;
    std::vector<std::int32_t> keys;
};

class VoiceDispatcherTest : public VoiceTest {
protected:
    VoiceDispatcherTest() { engine::GameObject::Create("Voice")->AddComponent<VoiceDispatcher>(); }

    static void Send(EventId id, const Make& info) {
        // The shared pointer keeps the payload alive until the send returns; the bus gets only the
        // raw pointer.
        const std::shared_ptr<EventInfo> payload = info ? info() : nullptr;
        Dispatcher::SendLocalEvent(id, payload.get());
    }
    // `info` must not be empty here: it is called without the check that Send makes, and calling
    // an empty std::function throws.
    static void FromPeer(std::int32_t sender, EventId id, const Make& info) {
        net::CustomValue custom;
        custom.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        custom.bytes = Dispatcher::NetEventAdapter::SerializeAdapter({static_cast<std::int32_t>(id), info()});
        Dispatcher::OnNetEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(custom)), sender);
    }
};

TEST_F(VoiceDispatcherTest, EachEventAsksItsKeyOrNone) {
    const std::vector<Case> cases = {
        {"SACLOS launch", EventId::SACLOSLaunchRequired, Info<EventInfo_B>(true), {0}},
        {"SACLOS launch off", EventId::SACLOSLaunchRequired, Info<EventInfo_B>(false), {}},
        {"SACLOS aimed by me", EventId::SACLOSAimed, Info<EventInfo_IB>(1, true), {0}},
        {"SACLOS aimed by another", EventId::SACLOSAimed, Info<EventInfo_IB>(2, true), {}},
        {"missile threat", EventId::MissileThreat, Info<EventInfo_B>(true), {1}},
        {"IRCM launch", EventId::IRCMLaunchRequired, Info<EventInfo_B>(true), {2}},
        {"my crashing", EventId::VehicleCrashing, Info<EventInfo_I>(1), {3}},
        {"another's crashing", EventId::VehicleCrashing, Info<EventInfo_I>(2), {}},
        {"shell hit on me", EventId::ShellHit, List(1, 2, 3), {4}},
        {"shell hit on another", EventId::ShellHit, List(2, 1, 3), {}},
        {"damage needs voice", EventId::TankTakeDamageNeedVoice, nullptr, {4}},
        {"helicopter killed by me", EventId::HelicopterKilled, Info<EventInfo_IIV>(5, 1, engine::Vector3()), {5}},
        {"silver taken", EventId::ItemTaken, Info<EventInfo_III>(2, 0, 1), {12}},
        {"health taken", EventId::ItemTaken, Info<EventInfo_III>(10, 0, 1), {6}},
        {"boost taken", EventId::ItemTaken, Info<EventInfo_III>(7, 0, 1), {}},
        {"silver taken by another", EventId::ItemTaken, Info<EventInfo_III>(2, 0, 2), {}},
        {"out of time", EventId::TankOutOfTime, Info<EventInfo_I>(1), {14}},
        {"voice required", EventId::VoiceRequired, Info<EventInfo_I>(31), {31}},
        {"voice required beyond the keys", EventId::VoiceRequired, Info<EventInfo_I>(500), {}},
        {"module received", EventId::ModuleReceived, List(), {44}},
        {"vehicle installed", EventId::VehicleInstalled, nullptr, {39}},
        {"update required", EventId::GameUpdateRequired, nullptr, {36}},
        {"quest completed", EventId::QuestCompleted, nullptr, {10}},
        {"target aimed", EventId::TargetAimed, Info<EventInfo_IIB>(1, 0, true), {46}},
        {"target lost", EventId::TargetAimed, Info<EventInfo_IIB>(1, 0, false), {}},
        {"good shot", EventId::TankDamageApplied, List(2, 0, 1, 0), {47}},
        {"good machine-gun shot", EventId::TankDamageApplied, List(2, 0, 1, 7), {81}},
        {"another's good shot", EventId::TankDamageApplied, List(2, 0, 3, 0), {}},
        {"weapon overheated", EventId::WeaponOverheated, nullptr, {49}},
        {"my tank destroyed", EventId::TankKilled, Info<EventInfo_III>(1, 2, 0), {50}},
        {"enemy killed", EventId::TankKilled, Info<EventInfo_III>(2, 1, 0), {5}},
        {"self-destruction", EventId::TankKilled, Info<EventInfo_III>(1, 1, 0), {50}},
        {"pattern expired", EventId::PatternExpired, nullptr, {52}},
        {"decal expired", EventId::DecalExpired, nullptr, {53}},
        {"missed shot", EventId::TankShotMissed, Info<EventInfo_II>(1, 0), {48}},
        {"missed machine-gun shot", EventId::TankShotMissed, Info<EventInfo_II>(1, 7), {80}},
        {"chat thanks", EventId::BattleChatCommand, List(1, 5), {73}},
        {"chat out of range", EventId::BattleChatCommand, List(1, 6), {}},
    };
    for (const Case& c : cases) {
        Send(c.id, c.info);
        EXPECT_EQ(Asked(), c.keys) << c.name;
    }
    // The single error belongs to chat command 6. Every other silent row, including the voice key
    // 500, has to be dropped without an error being logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "VoiceDispatcher: chat command 6 refused"));
    EXPECT_TRUE(VoiceDispatcher::IsInitialized());
}

TEST_F(VoiceDispatcherTest, TitleRulesDropTheShotAndDestroyedLines) {
    battle.weaponReady = false;
    Send(EventId::TargetAimed, Info<EventInfo_IIB>(1, 0, true));
    EXPECT_TRUE(Asked().empty());
    // The weapon is made ready again so that the next silence can come only from the current game.
    battle.weaponReady = true;
    GameData::SetCurrentGame(Game::Yorvath);
    Send(EventId::TargetAimed, Info<EventInfo_IIB>(1, 0, true));
    Send(EventId::TankKilled, Info<EventInfo_III>(1, 2, 0));
    EXPECT_TRUE(Asked().empty());
    GameData::SetCurrentGame(Game::Vyndral);
    Send(EventId::TargetAimed, Info<EventInfo_IIB>(1, 0, true));
    Send(EventId::TankKilled, Info<EventInfo_III>(1, 1, 0));
    // In this game the aimed line is spoken again, but the player's own destruction still asks for
    // nothing.
    EXPECT_EQ(Asked(), std::vector<std::int32_t>{46});
}

TEST_F(VoiceDispatcherTest, APeersWordCountsOnlyFromTheVehiclesOwnerAndChatBySender) {
    // The victim is 2 but the sender is 3, so both events are dropped. The same damage from sender
    // 2 counts, and victim 905 is accepted from sender 9.
    FromPeer(3, EventId::TankDamageApplied, Applied(2, 0, 1, 0));
    FromPeer(3, EventId::TankKilled, Info<EventInfo_III>(2, 1, 0));
    EXPECT_TRUE(Asked().empty());
    FromPeer(2, EventId::TankDamageApplied, Applied(2, 0, 1, 0));
    FromPeer(9, EventId::TankKilled, Info<EventInfo_III>(905, 1, 0));
    // The keys do not come back in the order of sending: the damage behind 47 was sent before the
    // kill behind 5.
    EXPECT_EQ(Asked(), (std::vector<std::int32_t>{5, 47}));

    // A command in another's name never arrives; one in the sender's own does.
    MakeDispatcher(nullptr);
    // From here on the volume of playing sources is read, not just the asked keys, which is why an
    // audio dispatcher and a camera are added only now.
    battle.camera = camera->transform();
    FromPeer(2, EventId::BattleChatCommand, List(1, 5));
    EXPECT_TRUE(Asked().empty());
    FromPeer(2, EventId::BattleChatCommand, List(2, 5));
    EXPECT_EQ(Asked(), std::vector<std::int32_t>{73});
    // Looks a source up by clip name among those playing at this moment. When there is none it
    // returns -1, which is no possible volume, and two such misses fail the comparison below as
    // well, since -1 is not 0.75 x -1.
    const auto volumeOf = [](const char* clip) {
        for (audio::AudioSource* source : engine::FindObjectsOfType<audio::AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name() == clip) return source->volume();
        }
        return -1.0f;
    };
    // Read before the frames pass, because a source that has stopped is no longer found.
    const float others = volumeOf("73");
    Frames(30);
    Send(EventId::BattleChatCommand, List(2, 5));
    // The same command sent locally serves as the reference: the one that came from a peer plays
    // at three quarters of its volume.
    EXPECT_FLOAT_EQ(others, 0.75f * volumeOf("73"));
}

TEST_F(VoiceDispatcherTest, TheFlagFollowsTheDispatchersLife) {
    // Immediate destruction takes effect without waiting for the end of a frame, so the flag can
    // be read on the next line. The event sent afterwards must find no listener; a subscription
    // left behind would call into a destroyed object.
    engine::Object::DestroyImmediate(engine::FindObjectOfType<VoiceDispatcher>()->gameObject());
    EXPECT_FALSE(VoiceDispatcher::IsInitialized());
    Send(EventId::QuestCompleted, nullptr);
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
}  // namespace kr_test
