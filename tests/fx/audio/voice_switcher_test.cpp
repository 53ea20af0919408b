/*
 * Runs VoiceSwitcher against a fake voice bundle whose loads take a set number of frames. A test
 * changes the scene, profile or language, lets a new switcher or an event pick that up, runs
 * frames and reads from Live which table was instantiated. The slow loads let requests overlap, so
 * the tests also see what becomes of a load that is overtaken or whose switcher is gone. The
 * listing of languages outlives a switcher and serves later ones until ForgetLanguages is called.
 */
#include "src/fx/audio/voice_switcher.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/scene_manager.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/fx/audio/audio_content.h"
#include "src/fx/audio/voice_manager.h"
#include "tests/fx/audio/audio_fixture.h"

namespace kr_test {
namespace {

constexpr std::int32_t kRussian = 1;
constexpr std::int32_t kEnglish = 2;
constexpr std::int32_t kGerman = 3;

std::shared_ptr<engine::ObjectTemplate> Table(const std::string& name) {
    Json root = {{"name", name}, {"components", Json::array({{{"type", "VoiceManager"}}})}};
    auto made = std::make_shared<engine::ObjectTemplate>(std::move(root), name);
    made->SetName(name);
    return made;
}

// The "voices" bundle, each load taking `frames` frames; and the localizer.
struct Voices : AudioContent {
    engine::Task<std::optional<Templates>> LoadAllGameTemplates(std::string bundle) override {
        // Counted before the wait and for any bundle, so a repeated listing shows even if it never
        // finishes.
        ++listings;
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        if (bundle != "voices") co_return std::nullopt;
        Templates all;
        for (const auto& [name, table] : tables) all.push_back(table);
        co_return all;
    }
    engine::Task<std::shared_ptr<engine::ObjectTemplate>> LoadGameTemplate(std::string, std::string name) override {
        // Noted before the wait, so a test can tell that a load has begun while its result is
        // still frames away.
        asked.push_back(name);
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        const auto table = tables.find(name);
        co_return table != tables.end() ? table->second : nullptr;
    }
    bool TextsLoaded() const override { return true; }
    std::int32_t Language() const override { return language; }
    std::string LanguageName(std::int32_t value) const override {
        for (const auto& [name, number] : names) {
            if (number == value) return name;
        }
        return "Undefined";
    }
    std::optional<std::int32_t> LanguageOf(std::string_view name) const override {
        const auto found = names.find(std::string(name));
        return found != names.end() ? std::optional<std::int32_t>(found->second) : std::nullopt;
    }

    std::map<std::string, std::shared_ptr<engine::ObjectTemplate>> tables;
    std::map<std::string, std::int32_t> names = {{"Russian", kRussian}, {"English", kEnglish}, {"German", kGerman}};
    std::vector<std::string> asked;
    std::int32_t language = kEnglish;
    int frames = 1;
    int listings = 0;
};

class VoiceSwitcherTest : public AudioTest {
protected:
    VoiceSwitcherTest() {
        UpwardLink<AudioContent>::Install(&voices);
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        ProfileInfo::languageIndex = kEnglish;
        // With the tutorial done a battle takes the plain battle table; a test clears the flag to
        // get the tutorial one.
        ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = true;
        for (const char* name : {"VoiceManagerHangarUG_English", "VoiceManagerBattleUG_English",
                                 "VoiceManagerBattleTutorialUG_English", "VoiceManagerHangarUG_Russian"}) {
            voices.tables[name] = Table(name);
        }
        OpenHangar();
    }
    // The languages listed from these voices end with the test, as a listing ends with its run.
    ~VoiceSwitcherTest() override {
        VoiceSwitcher::ForgetLanguages();
        UpwardLink<AudioContent>::Install(nullptr);
    }

    static VoiceSwitcher* MakeSwitcher() { return engine::GameObject::Create("Switcher")->AddComponent<VoiceSwitcher>(); }
    // The templates of the live voice tables.
    static std::vector<std::string> Live() {
        std::vector<std::string> names;
        for (VoiceManager* manager : engine::FindObjectsOfType<VoiceManager>()) {
            const std::string& name = manager->gameObject()->name();
            // Instances carry the template's name plus "(Clone)". Without that suffix `find` gives
            // npos and the whole name is kept.
            names.push_back(name.substr(0, name.find("(Clone)")));
        }
        return names;
    }
    using Names = std::vector<std::string>;

    Voices voices;
};

TEST_F(VoiceSwitcherTest, TheSceneKindAndLanguagePickTheTable) {
    MakeSwitcher();
    Frames(10);
    EXPECT_EQ(Live(), Names{"VoiceManagerHangarUG_English"});
    EXPECT_NE(VoiceManager::Instance(), nullptr);

    OpenBattle();
    MakeSwitcher();
    Frames(10);
    EXPECT_EQ(Live(), Names{"VoiceManagerBattleUG_English"});
    ProfileInfo::accomplishedTutorials[Tutorials::battleTutorial] = false;
    Dispatcher::SendLocalEvent(EventId::BattleSettingsSubmited);
    Frames(10);
    EXPECT_EQ(Live(), Names{"VoiceManagerBattleTutorialUG_English"});
    // Two switchers and a settings event needed one listing; its answer is kept between them.
    EXPECT_EQ(voices.listings, 1);
}

TEST_F(VoiceSwitcherTest, VoiceOffOrALanguageWithoutATableLeavesNoTable) {
    MakeSwitcher();
    Frames(10);
    ProfileInfo::isVoiceDisabled = true;
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
    Frames(1);
    EXPECT_TRUE(Live().empty());
    // The extra frames would bring up a table from a load still under way.
    Frames(10);
    EXPECT_TRUE(Live().empty());

    ProfileInfo::isVoiceDisabled = false;
    // German is a known language, but no table in the fixture is named for it.
    voices.language = kGerman;
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    Frames(10);
    EXPECT_TRUE(Live().empty());
    voices.language = kRussian;
    Dispatcher::SendLocalEvent(EventId::OnLanguageChange);
    Frames(10);
    EXPECT_EQ(Live(), Names{"VoiceManagerHangarUG_Russian"});
}

TEST_F(VoiceSwitcherTest, OfTwoQuickSubmitsOnlyTheSecondInstantiates) {
    voices.frames = 3;
    MakeSwitcher();
    Frames(8);
    voices.language = kRussian;
    Dispatcher::SendLocalEvent(EventId::SettingsSubmited);
    // The Russian table takes three frames to load, so after two there is neither it nor the
    // English one.
    Frames(2);
    EXPECT_TRUE(Live().empty());
    Frames(10);
    EXPECT_EQ(Live(), Names{"VoiceManagerHangarUG_Russian"});
}

TEST_F(VoiceSwitcherTest, CallersDuringTheListingAwaitItsAnswerAndABadNameIsSkipped) {
    voices.frames = 3;
    // The name ends without a language, so it costs one logged error while the other tables still
    // count.
    voices.tables["VoiceManagerHangarUG"] = Table("VoiceManagerHangarUG");
    const engine::Task<bool> first = VoiceSwitcher::AvailabilityChecking();
    // Called before any frame has passed, so the first listing is still in its three-frame wait;
    // the count of 1 below shows that both calls share it.
    const engine::Task<bool> second = VoiceSwitcher::AvailabilityChecking();
    Frames(6);
    ASSERT_TRUE(first.isDone() && second.isDone());
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(voices.listings, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "'VoiceManagerHangarUG' of bundle 'voices' names no language"));
    voices.language = kGerman;
    // The tables listed are English and Russian, so German is refused.
    EXPECT_FALSE(VoiceSwitcher::IsCurrentLanguageAvailable());
}

TEST_F(VoiceSwitcherTest, ADestroyedSwitchersLoadPutsNoTableIntoTheNextScene) {
    voices.frames = 3;
    VoiceSwitcher* switcher = MakeSwitcher();
    // Stops at the first frame in which a table is asked for, with its three-frame load still
    // open; the bound of 20 keeps a switcher that never asks from hanging the test.
    for (int i = 0; i < 20 && voices.asked.empty(); ++i) Frames(1);
    ASSERT_FALSE(voices.asked.empty());
    engine::Object::DestroyImmediate(switcher->gameObject());
    Frames(10);
    EXPECT_TRUE(Live().empty());
}

}  // namespace
}  // namespace kr_test
