/*
 * Checks how AudioDispatcher hands out, reuses, trims and replaces the pooled AudioSourceInsert
 * objects behind its static play, stop and volume calls. A test makes a dispatcher through the
 * fixture, plays clips of a chosen length in seconds, advances time with Frames or For, and then
 * reads the pools and their sources directly. A null configuration gives a dispatcher without a
 * mixer, whose plays use the main pool of five inserts; table sounds need MakeConfig and use pools
 * kept per mixer group. Some tests make no dispatcher at all, to pin down what the static calls
 * report then.
 */
#include "src/fx/audio/audio_dispatcher.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/data/game_data.h"
#include "src/fx/audio/audio_obstacle_cutoff.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

using Channel = AudioSourceInsert::Channel;

class AudioDispatcherTest : public kr_test::AudioTest {
protected:
    // Tells a dropped play from one that took an idle insert, which the pool size alone can't
    // show.
    static int PlayingCount(const AudioDispatcher::Pool& pool) {
        int playing = 0;
        for (const auto& insert : pool) playing += insert->IsPlaying() ? 1 : 0;
        return playing;
    }
};

TEST_F(AudioDispatcherTest, ChannelSetUpBySceneLevelChannelAndAttachment) {
    // The low-pass component is expected only where three things meet: a blend of 1, normal or
    // high quality, and a source of its own instead of one on a target. Master is flat in the
    // hangar and 3D in battle, Crash is 3D in both, and Voice and SpatialBlendOff stay flat even
    // in battle.
    const struct {
        bool hangar;
        GraphicsLevel level;
        Channel channel;
        bool attached;
        float blend;
        bool cutoff;
    } cases[] = {
        {true, GraphicsLevel::ultraQuality, Channel::Master, false, 0.0f, false},
        {false, GraphicsLevel::normalQuality, Channel::Master, false, 1.0f, true},
        {false, GraphicsLevel::mediumQuality, Channel::Master, false, 1.0f, false},
        {false, GraphicsLevel::lowQuality, Channel::Master, false, 1.0f, false},
        {false, GraphicsLevel::highQuality, Channel::Master, true, 1.0f, false},
        {true, GraphicsLevel::highQuality, Channel::Crash, false, 1.0f, true},
        {false, GraphicsLevel::mediumQuality, Channel::Crash, false, 1.0f, false},
        {false, GraphicsLevel::ultraQuality, Channel::Voice, false, 0.0f, false},
        {false, GraphicsLevel::ultraQuality, Channel::SpatialBlendOff, false, 0.0f, false},
    };
    for (const auto& c : cases) {
        if (c.hangar) OpenHangar(); else OpenBattle();
        SetGraphicsLevel(c.level);
        engine::GameObject* target = c.attached ? engine::GameObject::Create("Vehicle") : nullptr;
        const auto insert = AudioSourceInsert::CreateAudioSource(7, c.channel, !c.attached, nullptr, target, nullptr);
        const std::string label = std::string(c.hangar ? "hangar " : "battle ") +
                                  std::to_string(static_cast<int>(c.level)) + " " + EnumNames::Name(c.channel) +
                                  (c.attached ? " attached" : "");
        EXPECT_EQ(insert->source->spatialBlend(), c.blend) << label;
        EXPECT_EQ(insert->source->GetComponent<AudioObstacleCutoff>() != nullptr, c.cutoff) << label;
        EXPECT_EQ(insert->IsAttachedToSpecificObject, c.attached) << label;
        // An attached source sits on the target object itself and so carries its name. Otherwise a
        // new object is named from the index and the channel, such as "AudioSource_7 (Master)".
        EXPECT_EQ(insert->source->name(), c.attached ? "Vehicle" : "AudioSource_7 (" + EnumNames::Name(c.channel) + ")");
        EXPECT_FALSE(insert->source->playOnAwake());
        EXPECT_EQ(insert->source->spread(), 179.0f);
        EXPECT_EQ(insert->source->dopplerLevel(), 0.0f);
        EXPECT_EQ(insert->source->rolloffMode(), audio::AudioRolloffMode::Linear);
        EXPECT_EQ(insert->source->maxDistance(), 65.0f);
    }
}

TEST_F(AudioDispatcherTest, MaxDistanceByTitle) {
    EXPECT_EQ(AudioDispatcher::MaxDistance(), 65.0f);
    GameData::SetCurrentGame(Game::Corvell);
    EXPECT_EQ(AudioDispatcher::MaxDistance(), 200.0f);
    GameData::SetCurrentGame(Game::Vyndral);
    EXPECT_EQ(AudioDispatcher::MaxDistance(), 800.0f);
    // The title is set through a static call, so it is put back here; left at 800, the range could
    // carry over into tests that count on 65.
    GameData::SetCurrentGame(Game::Ugrastan);
}

// The limit is inclusive, measured from the listener at the origin: 65.01 is dropped without
// touching the pool, 65.0 plays.
TEST_F(AudioDispatcherTest, PositionalPlayAtMaxDistancePlaysAndFartherIsDropped) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    AudioDispatcher::PlayClipAtPosition(Clip("far", 2.0f), engine::Vector3{0.0f, 0.0f, 65.01f}, nullptr);
    EXPECT_EQ(PlayingCount(dispatcher->audioSourceInserts), 0);
    EXPECT_EQ(dispatcher->audioSourceInserts.size(), 5u);

    AudioDispatcher::PlayClipAtPosition(Clip("edge", 2.0f), engine::Vector3{0.0f, 0.0f, 65.0f}, nullptr);
    EXPECT_EQ(PlayingCount(dispatcher->audioSourceInserts), 1);
    const auto& played = dispatcher->audioSourceInserts.front();
    EXPECT_EQ(played->source->clip()->name(), "edge");
    EXPECT_EQ(played->source->transform()->position(), (engine::Vector3{0.0f, 0.0f, 65.0f}));
    // With no mixer the source takes the sound volume of the settings page, 0.5 in the fixture.
    EXPECT_EQ(played->source->volume(), 0.5f);
}

TEST_F(AudioDispatcherTest, IdleInsertsAboveFiveAreTrimmedFromTheEnd) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    Frames(1);
    // The clips last 2 s and start together, so the first five occupy the whole pool and the sixth
    // forces a new insert at the end.
    for (int i = 0; i < 6; ++i) AudioDispatcher::PlayClip(Clip("click", 2.0f));
    ASSERT_EQ(dispatcher->audioSourceInserts.size(), 6u);
    // An engine reference compares equal to null once its object is destroyed, so it shows later
    // that the trim destroyed the source as well as shortening the pool.
    const engine::Ref<audio::AudioSource> newest = dispatcher->audioSourceInserts.back()->source;
    For(15.0f);
    EXPECT_EQ(dispatcher->audioSourceInserts.size(), 6u) << "played within the last 20 s";
    // Brings the total to 31 s. The clips ended after 2 s, but at 15 s their last play was still
    // too recent for a trim.
    For(16.0f);
    EXPECT_EQ(dispatcher->audioSourceInserts.size(), 5u);
    EXPECT_EQ(newest, nullptr) << "the newest idle one goes";
}

TEST_F(AudioDispatcherTest, SourceDestroyedWithItsParentIsSkippedAndDropped) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    Frames(1);
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
    // The parent given here owns the source while it plays, so destroying the vehicle takes the
    // source with it and leaves a dead insert in the pool.
    AudioDispatcher::PlayClipAtPosition(Clip("engine", 2.0f), engine::Vector3{0.0f, 0.0f, 10.0f}, vehicle->transform());
    // A copy, which keeps the insert alive for the checks after the pool has let go of it.
    const auto first = dispatcher->audioSourceInserts.front();
    EXPECT_EQ(first->source->transform()->parent(), vehicle->transform());
    engine::Object::Destroy(vehicle);
    Frames(1);
    ASSERT_EQ(first->source, nullptr);

    // Four of the five inserts are still usable, so the fifth click has to create one: 5 + 1 = 6
    // with the dead insert still in the list.
    for (int i = 0; i < 5; ++i) AudioDispatcher::PlayClip(Clip("click", 2.0f));
    EXPECT_EQ(dispatcher->audioSourceInserts.size(), 6u) << "the dead insert is not handed out";
    // Well short of the 20 s that protect a recently played insert, so the dead one goes without
    // waiting for the idle trim.
    For(10.5f);
    ASSERT_EQ(dispatcher->audioSourceInserts.size(), 5u);
    for (const auto& insert : dispatcher->audioSourceInserts) EXPECT_NE(insert->source, nullptr);
}

TEST_F(AudioDispatcherTest, ReconnectGivesAFreshMainPoolAndKeepsGroupPools) {
    AudioDispatcher* dispatcher = MakeDispatcher(MakeConfig());
    // The table holds only a Default entry, yet asking for Back is expected to report a play.
    dispatcher->gameSoundData->hangarData->uiHangarSoundGroups = {UIHangarSoundGroup(UIHangarSoundEnum::Default)};
    ASSERT_TRUE(AudioDispatcher::PlayClip(UIHangarSoundEnum::Back, false, false));
    // Copies the list, so the old inserts stay alive and can be compared with the new pool.
    const auto old = dispatcher->audioSourceInserts;
    Dispatcher::SendLocalEvent(EventId::BeforeReconnecting);
    ASSERT_EQ(dispatcher->audioSourceInserts.size(), 5u);
    EXPECT_NE(dispatcher->audioSourceInserts.front(), old.front());
    // Numbering runs on across pools: 0 to 4 went to the first main pool and 5 to the insert of
    // the "UI" group, so the fresh pool starts at 6.
    EXPECT_EQ(dispatcher->audioSourceInserts.front()->source->name(), "AudioSource_6 (Master)");
    EXPECT_NE(old.front()->source, nullptr) << "the old pool's objects stay";
    EXPECT_EQ(dispatcher->AudioSourceInsertDict.at(Group("UI").get()).size(), 1u);
}

TEST_F(AudioDispatcherTest, DontDestroyStartBattleSoundOutlivesTheSceneThenGoes) {
    OpenHangar();
    auto config = MakeConfig();
    config->hangarData->uiHangarSoundGroups = {UIHangarSoundGroup(UIHangarSoundEnum::StartBattle)};
    config->hangarData->uiHangarSoundGroups[0].audioClip = Clip("start", 3.0f);
    MakeDispatcher(config);
    // The last argument asks for a sound that survives the scene change; the other hangar plays in
    // these tests pass false.
    ASSERT_TRUE(AudioDispatcher::PlayClip(UIHangarSoundEnum::StartBattle, false, true));
    // The main pool took numbers 0 to 4, so the object made for this play is number 5.
    const engine::Ref<engine::GameObject> sound = engine::GameObject::Find("AudioSource_5 (Master)");
    ASSERT_NE(sound, nullptr);
    OpenBattle();
    Frames(1);
    EXPECT_EQ(AudioDispatcher::instance(), nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->GetComponent<audio::AudioSource>()->isPlaying());
    // The 3 s clip is over by now but its object remains; it is gone one second later, so the
    // removal falls between about 4.5 and 5.5 s after the scene change.
    For(4.5f);
    EXPECT_NE(sound, nullptr);
    For(1.0f);
    EXPECT_EQ(sound, nullptr);
}

// Three different play calls share one error within a scene. Loading the same map again counts as
// a new scene, so the total rises to 2.
TEST_F(AudioDispatcherTest, PlaysWithoutDispatcherLogOncePerScene) {
    OpenBattle();
    const auto shot = Clip("shot", 1.0f);
    AudioDispatcher::PlayClip(shot);
    AudioDispatcher::PlayClipAtPosition(shot, engine::Vector3::zero(), nullptr);
    EXPECT_FALSE(AudioDispatcher::PlayClipWithMixer(Group("SFX"), shot, false, false, false));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "no audio dispatcher"));
    OpenBattle();
    AudioDispatcher::PlayClip(shot);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "the next scene says it again";
}

// The linear setting becomes decibels on the mixer's exposed parameter: 0 maps to the floor of -80
// dB and 1 to 0 dB, which is unchanged loudness.
TEST_F(AudioDispatcherTest, VolumesInDecibelsThroughTheMixer) {
    MakeDispatcher(MakeConfig());
    EXPECT_TRUE(AudioDispatcher::SetVolume("sfxVolume", 0.0f));
    EXPECT_FLOAT_EQ(*mixer->GetFloat("sfxVolume"), -80.0f);
    EXPECT_TRUE(AudioDispatcher::SetVolume("musicVolume", 1.0f));
    EXPECT_FLOAT_EQ(*mixer->GetFloat("musicVolume"), 0.0f);
}

TEST_F(AudioDispatcherTest, WithoutMixerVolumesReportFalseAndTheMainPoolFollowsTheSettings) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    EXPECT_FALSE(AudioDispatcher::SetVolume("sfxVolume", 0.0f));
    EXPECT_FALSE(AudioDispatcher::SetVolume("musicVolume", 1.0f));
    EXPECT_EQ(dispatcher->audioSourceInserts.front()->source->volume(), 0.5f);
    SetSoundVolume(0.25f);
    for (EventId id : {EventId::SoundVolumeChanged, EventId::SettingsSubmited, EventId::BattleSettingsSubmited}) {
        // Moved away from the setting before each event; otherwise the 0.25 left by the previous
        // event would let an ignored one pass.
        dispatcher->audioSourceInserts.front()->source->SetVolume(1.0f);
        Dispatcher::SendLocalEvent(id);
        EXPECT_EQ(dispatcher->audioSourceInserts.front()->source->volume(), 0.25f) << EnumNames::Name(id);
    }
}

TEST_F(AudioDispatcherTest, WithoutDispatcherEverythingReportsFalse) {
    EXPECT_FALSE(AudioDispatcher::PlayClip(UIHangarSoundEnum::Back, false, false));
    EXPECT_FALSE(AudioDispatcher::PlayClip(UIBattleSoundEnum::Alarm));
    EXPECT_FALSE(AudioDispatcher::VoicePlayClip(Clip("voice", 1.0f)));
    EXPECT_FALSE(AudioDispatcher::StopVoiceClip(Clip("voice", 1.0f)));
    EXPECT_FALSE(AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm));
    EXPECT_FALSE(AudioDispatcher::SetVolume("sfxVolume", 1.0f));
    EXPECT_EQ(AudioDispatcher::GameSD(), nullptr);
    // Nothing is checked after these two plays; they only have to return without a dispatcher.
    AudioDispatcher::PlayClip(Clip("click", 1.0f));
    AudioDispatcher::PlayClipAtPosition(Clip("boom", 1.0f), engine::Vector3::zero(), nullptr);
}

TEST_F(AudioDispatcherTest, TablePlaysRouteThroughTheirGroupAndLoopByEntry) {
    AudioDispatcher* dispatcher = MakeDispatcher(MakeConfig());
    auto& battle = *dispatcher->gameSoundData->battleData;
    battle.uiBattleSoundGroups = {UIBattleSoundGroup(UIBattleSoundEnum::Alarm)};
    battle.uiBattleSoundGroups[0].audioClip = Clip("alarm", 1.0f);
    battle.uiBattleSoundGroups[0].isLoop = true;
    ASSERT_TRUE(AudioDispatcher::PlayClip(UIBattleSoundEnum::Alarm));
    EXPECT_TRUE(AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm));
    // Table sounds take their insert from the pool of their mixer group, keyed by the raw group
    // pointer, and not from the main pool.
    const auto& insert = dispatcher->AudioSourceInsertDict.at(Group("UI").get()).front();
    EXPECT_EQ(insert->source->outputAudioMixerGroup(), Group("UI"));
    // Full volume, not the 0.5 of the settings page that sources get from a dispatcher without a
    // mixer.
    EXPECT_EQ(insert->source->volume(), 1.0f);
    EXPECT_FALSE(insert->source->bypassReverbZones());
    // Three times the length of the 1 s clip, so only a looping source can still be playing.
    For(3.0f);
    EXPECT_TRUE(AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm)) << "loops";
    AudioDispatcher::StopClip(UIBattleSoundEnum::Alarm);
    EXPECT_FALSE(AudioDispatcher::IsPlaying(UIBattleSoundEnum::Alarm));

    const auto voice = Clip("voice", 1.0f);
    ASSERT_TRUE(AudioDispatcher::VoicePlayClip(voice));
    EXPECT_TRUE(AudioDispatcher::IsPlayingVoiceClip(voice));
    EXPECT_TRUE(AudioDispatcher::StopVoiceClip(voice));
    EXPECT_FALSE(AudioDispatcher::IsPlayingVoiceClip(voice));
}

TEST_F(AudioDispatcherTest, ClipFormAfterALoopingPositionalPlayStopsAtItsEndWhereTheDispatcherIs) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle");
    vehicle->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 20.0f});
    AudioDispatcher::PlayClipAtPosition(Clip("engine", 1.0f), 1.0f, vehicle->transform(), true);
    const auto insert = dispatcher->audioSourceInserts.front();
    ASSERT_TRUE(insert->source->loop());
    // Frees the first insert while it still carries the loop flag and the vehicle as parent, so
    // the next play reuses it and must reset both.
    insert->Stop();

    AudioDispatcher::PlayClip(Clip("click", 1.0f));
    ASSERT_EQ(insert->source->clip()->name(), "click");
    EXPECT_NE(insert->source->transform()->parent(), vehicle->transform());
    EXPECT_EQ(insert->source->transform()->parent(), dispatcher->transform());
    // The click lasts 1 s. Had the loop flag stayed on from the engine sound, it would still be
    // playing after 1.5 s.
    For(1.5f);
    EXPECT_FALSE(insert->IsPlaying());
}

TEST_F(AudioDispatcherTest, SecondListenerIsReportedWhenLoggingInterfaceSounds) {
    // The camera of the fixture already has a listener, so this one makes two.
    engine::GameObject::Create("Other")->AddComponent<audio::AudioListener>();
    auto config = MakeConfig();
    config->logUI = true;
    AudioDispatcher* dispatcher = MakeDispatcher(config);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "<color=orange>[AudioDispatcher] On stage more than one audioListener!</color>"));
    EXPECT_EQ(dispatcher->targetTransform->name(), "AudioSourceInserts");
    // The sources hang under a separate object here, whereas the dispatcher without a
    // configuration puts a plain clip directly under its own transform.
    EXPECT_EQ(dispatcher->audioSourceInserts.front()->source->transform()->parent(), dispatcher->targetTransform.Get());
}

}  // namespace
