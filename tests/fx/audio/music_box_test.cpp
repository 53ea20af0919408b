/*
 * Drives MusicBox through scene changes, dispatcher events and its static calls, and reads back
 * what its audio source plays. MakeBox hands it a JSON table of track lists, MusicBundle supplies
 * the clips and records each request, and Scenes turns the active scene into a map number. Both
 * fakes are installed through UpwardLink before a box exists and removed when the fixture goes.
 */
#include "src/fx/audio/music_box.h"

#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/data/settings.h"
#include "src/fx/audio/audio_content.h"
#include "src/fx/audio/audio_game.h"
#include "tests/fx/audio/audio_fixture.h"

namespace kr_test {
namespace {

// The inner key 23 is the map number that Scenes reports for "scnh_ug_standart".
constexpr const char* kTable = R"({"8": {"23": {"LoopMode": "List", "ListTracks": ["a", "b"]}}})";

// The title's music bundle: clips by name; a miss counts the asks.
struct MusicBundle : AudioContent {
    // The request is recorded before the lookup, so misses show up in `asked` too. The body never
    // suspends, and the tests can check the playing track right after opening the hangar. The
    // strings are taken by value so that the coroutine owns them.
    engine::Task<audio::AudioClipPtr> LoadClip(std::string bundle, std::string name) override {
        asked.push_back(bundle + ":" + name);
        const auto clip = clips.find(name);
        co_return clip != clips.end() ? clip->second : nullptr;
    }
    std::map<std::string, audio::AudioClipPtr> clips;
    std::vector<std::string> asked;
};

struct Scenes : AudioGame {
    std::int32_t CurrentMap() const override {
        const std::string name = engine::SceneManager::GetActiveScene().name();
        if (name == "LoadingScene") return 0;
        if (name == "scnh_ug_standart") return 23;
        return 801;
    }
};

class MusicBoxTest : public AudioTest {
protected:
    MusicBoxTest() {
        UpwardLink<AudioContent>::Install(&bundle);
        UpwardLink<AudioGame>::Install(&scenes);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        bundle.clips = {{"a", Clip("a", 3.0f)}, {"b", Clip("b", 5.0f)}};
        // With this tutorial pending the hangar stays silent, so it is marked done for the tests
        // that expect music.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        // Must not be zero, since a volume of zero stops the music instead of muting it.
        Settings::SetMusicVolume(0.2f);
    }
    ~MusicBoxTest() override {
        UpwardLink<AudioContent>::Install(nullptr);
        UpwardLink<AudioGame>::Install(nullptr);
    }

    MusicBox* MakeBox(const std::string& table) {
        engine::GameObject* object = engine::GameObject::Create("MusicBox");
        // Kept inactive until the table is set, because the box reads it when it wakes.
        object->SetActive(false);
        MusicBox* box = object->AddComponent<MusicBox>();
        box->allTracksJson = table;
        object->SetActive(true);
        return box;
    }
    static std::string Playing(const MusicBox& box) {
        const audio::AudioSource* source = box.Source();
        // An empty string stands for silence, whether the source is stopped or has no clip.
        return source->isPlaying() && source->clip() ? source->clip()->name() : "";
    }

    MusicBundle bundle;
    Scenes scenes;
};

TEST_F(MusicBoxTest, AListPlaysItsTracksInTurnByTheirLengthsInRealTime) {
    MusicBox* box = MakeBox(kTable);
    OpenHangar();
    EXPECT_EQ(Playing(*box), "a");
    EXPECT_EQ(bundle.asked.front(), "ugrastan/music:a");
    // At half speed, game time would need 6 s of real time to cover the 3 s of "a". The change to
    // "b" between 2.9 and 3.1 s shows that real time counts. Five more seconds pass the end of "b"
    // at 8 s, and the list is back at "a".
    engine::Time::SetTimeScale(0.5f);
    For(2.9f);
    EXPECT_EQ(Playing(*box), "a");
    For(0.2f);
    EXPECT_EQ(Playing(*box), "b");
    For(5.0f);
    EXPECT_EQ(Playing(*box), "a");
    EXPECT_FALSE(box->Source()->loop());
}

TEST_F(MusicBoxTest, SingleModeLoopsOneTrackAtRandomAndChainsNothing) {
    // The mode may be a number as well as a name; 0 is the single mode.
    MusicBox* box = MakeBox(R"({"8": {"23": {"LoopMode": 0, "ListTracks": ["a", "b"]}}})");
    OpenHangar();
    const std::string first = Playing(*box);
    EXPECT_TRUE(first == "a" || first == "b");
    EXPECT_TRUE(box->Source()->loop());
    // Longer than either track, so a chained track would have added a second request by now.
    For(12.0f);
    EXPECT_EQ(bundle.asked.size(), 1u);
    EXPECT_EQ(Playing(*box), first);
}

TEST_F(MusicBoxTest, ModeNamesIgnoreCaseButEntryKeysDoNot) {
    MusicBox* box = MakeBox(R"({"8": {"23": {"LoopMode": "list", "ListTracks": ["a"]}}})");
    EXPECT_EQ(box->allTracks.size(), 1u);
    OpenHangar();
    EXPECT_EQ(box->CurrentLoopMode(), MBLoopMode::List);
    // The old box has to be gone before the next is made, as a second box would delete itself.
    engine::Object::DestroyImmediate(box->gameObject());

    // The "loopMode" entry fails because of its small first letter. The entry for 7 was read
    // before it and is kept, so the table ends up with one entry and not empty.
    const std::string table = R"({"7": {}, "8": {"23": {"loopMode": "List", "ListTracks": ["a"]}}})";
    box = MakeBox(table);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cant Deserialize tracks string " + table + "! Error = "));
    EXPECT_EQ(box->allTracks.size(), 1u);
    EXPECT_TRUE(box->allTracks.contains(7));
}

TEST_F(MusicBoxTest, TheLoadingSceneStopsItAndAPendingTutorialKeepsTheHangarSilent) {
    MusicBox* box = MakeBox(kTable);
    OpenHangar();
    EXPECT_EQ(Playing(*box), "a");
    engine::SceneManager::LoadScene("LoadingScene");
    EXPECT_EQ(Playing(*box), "");

    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    // Clears the requests of the first visit, so that the list stays empty only if neither the
    // scene change nor the event asks for a track.
    bundle.asked.clear();
    OpenHangar();
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_TRUE(bundle.asked.empty());
    EXPECT_EQ(Playing(*box), "");
}

TEST_F(MusicBoxTest, ASceneChangeStartsTheHangarOnceAndASecondInitAgain) {
    MakeBox(kTable);
    OpenHangar();
    EXPECT_EQ(bundle.asked.size(), 1u);
    // The scene change has already started the music, so the first AfterHangarInit is absorbed.
    // The next one finds nothing to absorb it and asks for a track again.
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(bundle.asked.size(), 1u);
    Dispatcher::SendLocalEvent(EventId::AfterHangarInit);
    EXPECT_EQ(bundle.asked.size(), 2u);
}

TEST_F(MusicBoxTest, AMissingTrackIsSkippedAndAllMissingLogOnceAndStaySilent) {
    MusicBox* box = MakeBox(R"({"8": {"23": {"LoopMode": "List", "ListTracks": ["missing", "b"]}}})");
    OpenHangar();
    EXPECT_EQ(Playing(*box), "b");
    // "b" lasts 5 s, so by 5.5 s the list has come round. It plays "b" again without asking for
    // the missing track a second time.
    For(5.5f);
    EXPECT_EQ(Playing(*box), "b");
    EXPECT_EQ(std::count(bundle.asked.begin(), bundle.asked.end(), "ugrastan/music:missing"), 1);
    engine::Object::DestroyImmediate(box->gameObject());

    log.Clear();
    bundle.asked.clear();
    box = MakeBox(R"({"8": {"23": {"LoopMode": "Random", "ListTracks": ["missing"]}}})");
    OpenHangar();
    EXPECT_EQ(bundle.asked.size(), 1u);
    // With no track left to try, the box gives up after one request and one error and does not
    // keep retrying.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find track missing in assets bundle Ugrastan/Music!"));
    EXPECT_EQ(Playing(*box), "");
}

TEST_F(MusicBoxTest, VolumeStopsAtZeroAndScalesForGorvintWithoutAGroup) {
    MusicBox* box = MakeBox(kTable);
    OpenHangar();
    MusicBox::Volume(0.0f);
    EXPECT_EQ(Playing(*box), "");
    // Zero stopped the source, so raising the volume has to start the music again as well as set
    // the level.
    MusicBox::Volume(0.6f);
    EXPECT_EQ(Playing(*box), "a");
    EXPECT_FLOAT_EQ(box->Source()->volume(), 0.6f);

    GameData::SetCurrentGame(Game::Gorvint);
    MusicBox::Volume(1.0f);
    // For Gorvint a source without a mixer group plays at 0.35 of the given volume.
    EXPECT_FLOAT_EQ(box->Source()->volume(), 0.35f);
    box->Source()->SetOutputAudioMixerGroup(Group("UI"));
    // Reset by hand, so that the 0.35 from above cannot linger. With a group set, the scaling no
    // longer applies.
    box->Source()->SetVolume(1.0f);
    MusicBox::Volume(1.0f);
    EXPECT_FLOAT_EQ(box->Source()->volume(), 1.0f);
}

TEST_F(MusicBoxTest, ASecondBoxDeletesItselfAndTheStaticCallsNeedABox) {
    MusicBox* first = MakeBox(kTable);
    MakeBox(kTable);
    // Gives the second box a frame to be destroyed; the first one stays the instance.
    Frames(1);
    EXPECT_EQ(MusicBox::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<MusicBox>().size(), 1u);
    engine::Object::DestroyImmediate(first->gameObject());
    // Without an instance the static calls must return quietly.
    MusicBox::Volume(1.0f);
    MusicBox::Play();
    MusicBox::Stop();
    EXPECT_EQ(MusicBox::Instance(), nullptr);
}

}  // namespace
}  // namespace kr_test
