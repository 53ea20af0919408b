/*
 * Plays sound kits through AudioPlayer3d and checks which item sounds, from where, and whether a
 * play is refused. The fixture builds a dispatcher and a collection holding one Explosion kit with
 * two items. A test takes a player from AudioDispatcher::Player3d or constructs one, calls Play,
 * then reads the outcome from the player's insert and from the dispatcher's pool for the "SFX"
 * group. Time is handed to Play as an argument, so the cool-down test runs no frames.
 */
#include "src/fx/audio/audio_player_3d.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/json.h"
#include "src/fx/audio/sound_events_data.h"
#include "src/fx/audio/sound_events_kit.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

// A template whose audio source plays 3D through "SFX" up to `maxDistance`.
std::shared_ptr<engine::ObjectTemplate> Template(const char* name, float maxDistance) {
    // playOnAwake is off so that a clone stays silent until the player starts it. Otherwise
    // isPlaying() in the tests would prove nothing about Play.
    Json root = {{"name", name},
                 {"components",
                  {{{"type", "AudioSource"},
                    {"fields",
                     {{"outputAudioMixerGroup", {{"asset", "Audio/Main"}, {"group", "SFX"}}},
                      {"playOnAwake", false},
                      {"spatialBlend", 1.0},
                      {"maxDistance", maxDistance}}}}}}};
    return std::make_shared<engine::ObjectTemplate>(std::move(root), name);
}

SoundEventsItem Event(std::shared_ptr<engine::ObjectTemplate> audioPrefab, const char* clip) {
    SoundEventsItem item;
    item.audioPrefab = std::move(audioPrefab);
    item.clips = {audio::AudioClip::Create(clip, 1.0f)};
    return item;
}

// Holds one kit with "Near" before "Far". The collection item's maxDistance of 50 differs on
// purpose from the templates' 100 and 300, so a test can tell the hearing limit from the audio
// source's own range.
class AudioPlayer3dTest : public kr_test::AudioTest {
protected:
    AudioPlayer3dTest() {
        dispatcher = MakeDispatcher(MakeConfig());
        auto events = std::make_shared<SoundEventsData>();
        events->soundEventsItems = {Event(Template("Near", 100.0f), "first"), Event(Template("Far", 300.0f), "second")};
        collection = std::make_shared<SoundsCollectionData>();
        SoundsCollectionItem item;
        item.soundType = SoundsCollectionEnum::Explosion;
        item.soundEvents = events;
        item.maxDistance = 50.0f;
        collection->soundsCollectionItemArray = {item};
    }
    SoundEventsKit Kit() const { return collection->Kit(SoundsCollectionEnum::Explosion); }
    // at() needs the group's pool to exist, so call this after a successful play.
    // HearingDistanceIsStrict asks with count() instead, because no play has made a pool there
    // yet.
    const AudioDispatcher::Pool& SfxPool() const { return dispatcher->AudioSourceInsertDict.at(Group("SFX").get()); }

    AudioDispatcher* dispatcher = nullptr;
    std::shared_ptr<SoundsCollectionData> collection;
};

TEST_F(AudioPlayer3dTest, OnlyTheFirstPlayableItemPlays) {
    AudioPlayer3d player = AudioDispatcher::Player3d(engine::Vector3{0.0f, 0.0f, 20.0f});
    ASSERT_TRUE(player.Play(Kit(), 0.0f));
    ASSERT_EQ(SfxPool().size(), 1u);
    const audio::AudioSource& source = *player.Insert()->source;
    EXPECT_EQ(source.clip()->name(), "first");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.outputAudioMixerGroup(), Group("SFX"));
    // The name comes from the template of the first item, which shows that "Near" was cloned and
    // not "Far".
    EXPECT_EQ(source.name(), "Near(Clone) (5)");
    // A player that has a position but no parent gets its source under the dispatcher. The
    // parented case below ends up under the ship instead.
    EXPECT_EQ(source.transform()->parent(), dispatcher->transform());
    EXPECT_EQ(source.transform()->position(), (engine::Vector3{0.0f, 0.0f, 20.0f}));
    EXPECT_EQ(player.ScType(), SoundsCollectionEnum::Explosion);
}

TEST_F(AudioPlayer3dTest, HearingDistanceIsStrict) {
    // Exactly 50 away with a limit of 50 is refused, while 49.99 below is accepted.
    AudioPlayer3d edge = AudioDispatcher::Player3d(engine::Vector3{0.0f, 50.0f, 0.0f});
    EXPECT_FALSE(edge.Play(Kit(), 3.0f));
    // isCoolDown returns true when the player may play again, not while it is waiting.
    EXPECT_TRUE(edge.isCoolDown(3.0f)) << "a refused play starts no cool-down";
    // The refusal comes before any source is made: the group does not even have a pool.
    EXPECT_EQ(dispatcher->AudioSourceInsertDict.count(Group("SFX").get()), 0u);
    EXPECT_TRUE(AudioDispatcher::Player3d(engine::Vector3{0.0f, 49.99f, 0.0f}).Play(Kit(), 0.0f));
    // A player built without a position or a parent has no place to play from, so Play returns
    // false.
    AudioPlayer3d nowhere;
    EXPECT_FALSE(nowhere.Play(Kit(), 0.0f));
}

TEST_F(AudioPlayer3dTest, CoolDownPlaysIgnoresAndPlaysAgain) {
    AudioPlayer3d player(2.0f);
    player.SetPosition(engine::Vector3{0.0f, 0.0f, 5.0f});
    int played = 0;
    // With a cool-down of 2 s, the play at 10 blocks 11 and 11.99. At 12 exactly 2 s have passed,
    // which is enough, so two of the four times play.
    for (float time : {10.0f, 11.0f, 11.99f, 12.0f}) {
        if (player.isCoolDown(time) && player.Play(Kit(), time)) ++played;
    }
    EXPECT_EQ(played, 2);
}

TEST_F(AudioPlayer3dTest, FreeTemplateInsertOfTheGroupIsReusedWithItsFirstTemplate) {
    const SoundEventsItem& nearItem = collection->soundsCollectionItemArray[0].soundEvents->soundEventsItems[0];
    const SoundEventsItem& farItem = collection->soundsCollectionItemArray[0].soundEvents->soundEventsItems[1];
    AudioPlayer3d first = AudioDispatcher::Player3d(engine::Vector3::zero());
    // This overload takes the item directly instead of a kit, so the test decides which template
    // makes the first insert.
    ASSERT_TRUE(first.Play(SoundsCollectionEnum::Explosion, nearItem));
    // Stopping frees the insert. If it were still playing, the second play could not take it over.
    first.Insert()->Stop();
    AudioPlayer3d second = AudioDispatcher::Player3d(engine::Vector3::zero());
    ASSERT_TRUE(second.Play(SoundsCollectionEnum::Explosion, farItem));
    // Both templates go out through "SFX", and the free insert is found by that group and not by
    // its template. So the source keeps maxDistance 100 from "Near" although the second item's
    // template says 300, while the clip is replaced with the second item's.
    EXPECT_EQ(second.Insert(), first.Insert());
    EXPECT_EQ(SfxPool().size(), 1u);
    EXPECT_EQ(second.Insert()->source->maxDistance(), 100.0f) << "the first template's settings";
    EXPECT_EQ(second.Insert()->source->clip()->name(), "second");
}

TEST_F(AudioPlayer3dTest, ParentedPlayFollowsItsParentAndAnItemWithoutTemplatePlaysNothing) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition(engine::Vector3{3.0f, 0.0f, 0.0f});
    AudioPlayer3d player = AudioDispatcher::Player3d(ship->transform());
    ASSERT_TRUE(player.Play(Kit(), 0.0f));
    EXPECT_EQ(player.Insert()->source->transform()->parent(), ship->transform());
    EXPECT_EQ(player.Insert()->source->transform()->position(), (engine::Vector3{3.0f, 0.0f, 0.0f}));

    // The item has a clip but no audioPrefab, so there is nothing to clone a source from and Play
    // reports false.
    SoundEventsItem bare;
    bare.clips = {Clip("bare", 1.0f)};
    EXPECT_FALSE(player.Play(SoundsCollectionEnum::Hit, bare));
}

TEST_F(AudioPlayer3dTest, InsertsMadeForAVehicleApplyTheirItemsRanges) {
    SoundEventsItem item = Event(Template("Engine", 100.0f), "engine");
    item.soundRanges = {SoundRange{SoundRangeEnum::Pitch, {0.5f, 1.5f}}};
    const auto insert = AudioSourceInsert::CreateAudioSourceSEI(42, false, nullptr, item, nullptr);
    ASSERT_NE(insert, nullptr);
    // The first argument, 42, becomes the number in parentheses after the template's name.
    EXPECT_EQ(insert->source->name(), "Engine(Clone) (42)");
    // The middle of the range 0.5 to 1.5 is 1.0, and the second argument lifts the pitch by a
    // further 0.25 to 1.25.
    insert->ApplySoundRangesAll(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(insert->source->pitch(), 1.25f);
}

}  // namespace
