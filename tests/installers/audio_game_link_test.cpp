// The announcer between three clients of the in-process test room: this client A (the master) and
// the scripted peers B and C, with the installers' link to the battle's owner rule.
#include "src/installers/audio_game_link.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/net/custom_types.h"
#include "platform/net/network.h"
#include "platform/net/player.h"
#include "platform/net/test_room.h"
#include "platform/render/camera.h"
#include "src/battle/battle_event_guard.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/core/upward_link.h"
#include "src/data/battle_sound_settings.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/voice_dispatcher.h"
#include "src/fx/audio/voice_manager.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {
namespace {

// The profile's language index and the locale of the table made below both take this value. The
// two have to agree, or the announcer would find no lines for the player's language.
constexpr std::int32_t kEnglish = 2;

// The live battle of this client, which only names the local player.
struct Battle : BattleState {
    // The battle counts as entered as soon as the object exists. It is built with the actor number
    // this client holds in the room, so the room must be joined first.
    explicit Battle(std::int32_t me) {
        EnterBattle();
        myPlayerId = me;
    }
    // Leaving here pairs with the entry in the constructor, so a test that stops early at a failed
    // ASSERT still leaves the battle.
    ~Battle() { LeaveBattle(); }
};

// A fixed half volume. The thanks test compares two lines played under the same setting, so this
// factor cancels out of its ratio.
struct SoundSetting : BattleSoundSettings {
    float SoundVolume() const override { return 0.5f; }
};

// The battle camera does not exist yet; the fallback path plays at it.
struct LinkWithCamera : AudioGameLink {
    engine::Transform* BattleCamera() const override { return camera; }
    engine::Transform* camera = nullptr;
};

class AnnouncerRoomTest : public EngineTest {
protected:
    // The room takes its time from `now` through the lambda, so its clock stands still until Run
    // advances it.
    AnnouncerRoomTest() : room([this] { return now; }, 0.05) {
        room.Install();
        net::Network::SetAppId("app");
        net::Network::SetAuthUserId("a");
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject::Create("AudioDispatcher")->AddComponent<AudioDispatcher>();
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag(std::string(render::Camera::kMainCameraTag));
        camera->AddComponent<render::Camera>();
        camera->AddComponent<audio::AudioListener>();
        link.camera = camera->transform();
        // The links, the language and the voice table are in place before the VoiceDispatcher
        // object is made, so whatever it asks for at its start is already there. The links point
        // at members of this fixture.
        UpwardLink<AudioGame>::Install(&link);
        UpwardLink<BattleSoundSettings>::Install(&sound);
        UpwardLink<TravellingEventSenders>::Install(&senders);
        ProfileInfo::languageIndex = kEnglish;
        MakeTable();
        engine::GameObject::Create("Voice")->AddComponent<VoiceDispatcher>();

        b = &room.AddPeer("b", "app", "v1");
        c = &room.AddPeer("c", "app", "v1");
        net::Network::Connect("v1");
        Run(0.2);
        // This client creates the room and the peers join afterwards, which makes it the first
        // player and so the master. The Run after each step gives the room time to carry the step
        // out before the next one relies on it.
        net::Network::CreateRoom("r", net::RoomOptions{});
        Run(0.2);
        b->JoinRoom("r");
        c->JoinRoom("r");
        Run(0.2);
        // Made last, because the local actor number belongs to the joined room.
        battle = std::make_unique<Battle>(net::Network::LocalPlayer().ActorNumber);
    }
    ~AnnouncerRoomTest() override {
        // The destructor body runs before the members are destroyed, so the links are withdrawn
        // while `link`, `sound` and `senders` still exist. Otherwise the next test would start
        // with pointers to dead objects.
        UpwardLink<AudioGame>::Install(nullptr);
        UpwardLink<BattleSoundSettings>::Install(nullptr);
        UpwardLink<TravellingEventSenders>::Install(nullptr);
        net::Network::Reset();
        net::CustomTypes::Clear();
    }

    // The object stays inactive until `locales` is filled, so that the manager does not wake up
    // with an empty table.
    void MakeTable() {
        engine::GameObject* object = engine::GameObject::Create("VoiceManagerBattleUG_English");
        object->SetActive(false);
        VoiceManager* manager = object->AddComponent<VoiceManager>();
        VoiceLocale locale{kEnglish, {}};
        for (const VoiceEventKey key : {VoiceEventKey::ChatMyThanks, VoiceEventKey::GoodShot}) {
            VoiceClip row;
            row.eventKey = key;
            // The clip carries the key's name, which is what Volume recognises a playing line by.
            row.variantSounds = {audio::AudioClip::Create(EnumNames::Name(key), 2.0f)};
            locale.clips.push_back(row);
        }
        manager->locales = {locale};
        object->SetActive(true);
    }
    // Advances the clock in steps of 10 ms and services the network after each. The small
    // tolerance absorbs the rounding of the repeated sums: Run(0.2) makes 20 steps and not a 21st.
    void Run(double seconds) {
        for (const double end = now + seconds; now < end - 1e-9;) {
            now += 0.01;
            net::Network::Service();
        }
    }
    // Packs the event into the dispatcher's own custom type and event code, so that it reaches
    // this client by the same way as one sent by another copy of the program.
    static void Raise(net::ScriptedPeer& peer, EventId id, std::shared_ptr<EventInfo> info) {
        net::CustomValue custom;
        custom.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        custom.bytes = Dispatcher::NetEventAdapter::SerializeAdapter({static_cast<std::int32_t>(id), std::move(info)});
        peer.RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(custom)));
    }
    static std::shared_ptr<EventInfo> List(std::vector<std::int32_t> items) {
        net::ObjectArray objects;
        for (const std::int32_t item : items) objects.emplace_back(item);
        return std::make_shared<EventInfo_U>(std::move(objects));
    }
    // No damage to `victim` by `attacker`, as the victim's owner reports it.
    static std::shared_ptr<EventInfo> Applied(std::int32_t victim, std::int32_t attacker) {
        // The victim stands first and the attacker third. Both are plain integers, so a swap would
        // still compile.
        return std::make_shared<EventInfo_U>(net::ObjectArray{victim, 0, attacker, 0, engine::Vector3()});
    }
    // The volume the line of `key` plays at, or -1.
    static float Volume(VoiceEventKey key) {
        // The first playing source with the key's clip gives the answer. The -1 for silence cannot
        // be confused with a line that plays at volume 0.
        for (audio::AudioSource* source : engine::FindObjectsOfType<audio::AudioSource>()) {
            if (source->isPlaying() && source->clip() && source->clip()->name() == EnumNames::Name(key)) return source->volume();
        }
        return -1.0f;
    }
    std::int32_t Me() const { return net::Network::LocalPlayer().ActorNumber; }

    // Declared before `room`, whose clock reads it.
    double now = 1000.0;
    net::TestRoom room;
    LinkWithCamera link;
    SoundSetting sound;
    BattleEventGuard senders;
    std::unique_ptr<Battle> battle;
    net::ScriptedPeer* b = nullptr;
    net::ScriptedPeer* c = nullptr;
};

TEST_F(AnnouncerRoomTest, APeersThanksIsHeardAtThreeQuartersAndOnlyInItsOwnName) {
    // B sends the command with this client's id in the first slot. The id is not the sender's, so
    // no line may play; the same command with B's own id is then heard.
    Raise(*b, EventId::BattleChatCommand, List({Me(), 5}));
    Run(0.2);
    EXPECT_EQ(Volume(VoiceEventKey::ChatMyThanks), -1.0f);
    Raise(*b, EventId::BattleChatCommand, List({b->Actor(), 5}));
    Run(0.2);
    const float fromB = Volume(VoiceEventKey::ChatMyThanks);
    ASSERT_GT(fromB, 0.0f);
    // Volume takes the first match it meets, so the peer's line has to be over before the own one
    // is measured, or the line would be compared with itself.
    Frames(30);
    // The temporary list lives until the end of this statement, which covers the whole local
    // dispatch.
    Dispatcher::SendLocalEvent(EventId::BattleChatCommand, List({Me(), 5}).get());
    // If the own line played at 0.5, the peer's would have to be 0.375. A silent own line gives
    // -0.75 on the right and fails, since `fromB` is above 0.
    EXPECT_FLOAT_EQ(fromB, 0.75f * Volume(VoiceEventKey::ChatMyThanks));
}

TEST_F(AnnouncerRoomTest, AThirdClientsDamageReportAboutBGivesNoGoodShot) {
    // C owns neither vehicle of this report. The same payload sent by B, the victim's owner, is
    // accepted below, which shows that the sender and not the content was the reason for the
    // silence.
    Raise(*c, EventId::TankDamageApplied, Applied(b->Actor(), Me()));
    Run(0.2);
    EXPECT_EQ(Volume(VoiceEventKey::GoodShot), -1.0f);
    Raise(*b, EventId::TankDamageApplied, Applied(b->Actor(), Me()));
    Run(0.2);
    EXPECT_GT(Volume(VoiceEventKey::GoodShot), 0.0f);
}

}  // namespace
}  // namespace kr_test
