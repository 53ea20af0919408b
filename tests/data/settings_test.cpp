/*
 * Checks the player's settings: the graphics level with its device default, sound and music
 * volume, the transferable text, and the application of a quality level. Settings works through
 * static state and through links to objects installed from outside, such as the audio dispatcher
 * or the battle window. The fixture installs a recording dispatcher and resets the quality levels,
 * and a test adds a page or a window where the result depends on one.
 */
#include "src/data/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/prefs.h"
#include "platform/engine/system_info.h"
#include "platform/render/quality_settings.h"
#include "src/core/upward_link.h"
#include "src/data/audio_volumes.h"
#include "src/data/battle_sound_settings.h"
#include "src/data/profile_info.h"
#include "src/data/quality_manager.h"
#include "tests/data/support/event_log.h"
#include "tests/testing/engine_fixture.h"

namespace {

using ::testing::ElementsAre;

class SettingsTest : public kr_test::EngineTest {
protected:
    SettingsTest() {
        // Members are constructed before this body runs, so the address is already valid although
        // volumes is declared further down.
        UpwardLink<AudioVolumes>::Install(&volumes);
        render::QualitySettings::SetQualityLevel(0);
        QualityManager::SetCurrentQualityLevel(0);
    }
    static void Device(engine::DeviceType type, int memory) {
        engine::DeviceInfo info;
        info.deviceType = type;
        info.systemMemorySize = memory;
        engine::SystemInfo::Set(info);
    }

    // Lives in the fixture's data directory; values set here are the ones Settings reads back.
    std::unique_ptr<engine::Prefs> prefs = std::make_unique<engine::Prefs>(dataDir.Path());
    // Runs before the members are destroyed, so the link never points to a dead volumes object.
    ~SettingsTest() override { UpwardLink<AudioVolumes>::Install(nullptr); }

    // What the settings ask of the audio dispatcher, in order.
    struct Volumes : AudioVolumes {
        bool SetVolume(std::string_view variable, float value) override {
            calls.emplace_back(variable, value);
            return true;
        }
        std::vector<std::pair<std::string, float>> calls;
    } volumes;
};

// A page stand-in: the model reads its own volume only while a page exists.
struct Page : Settings {
    Page() { SetInstance(this); }
    // Clears the instance, so that later calls on Settings don't reach a page that no longer
    // exists.
    ~Page() override { SetInstance(nullptr); }
    // What the page's initialisation does with the stored choice.
    static void ChooseLevel(::GraphicsLevel level) { graphicsLevel = level; }
};

TEST_F(SettingsTest, DefaultGraphicsLevelAtTheMemoryBoundaries) {
    // The limits are exclusive: a handheld needs more than 2000 for normal and more than 700 for
    // medium. Desktops and consoles get high whatever their memory, and an unknown device is
    // judged by memory like a handheld.
    const struct {
        engine::DeviceType type;
        int memory;
        GraphicsLevel level;
    } cases[] = {
        {engine::DeviceType::Desktop, 256, GraphicsLevel::highQuality},
        {engine::DeviceType::Console, 256, GraphicsLevel::highQuality},
        {engine::DeviceType::Handheld, 2001, GraphicsLevel::normalQuality},
        {engine::DeviceType::Handheld, 2000, GraphicsLevel::mediumQuality},
        {engine::DeviceType::Handheld, 701, GraphicsLevel::mediumQuality},
        {engine::DeviceType::Handheld, 700, GraphicsLevel::lowQuality},
        {engine::DeviceType::Unknown, 4000, GraphicsLevel::normalQuality},
    };
    for (const auto& c : cases) {
        Device(c.type, c.memory);
        EXPECT_EQ(Settings::StoredGraphicsLevel(), c.level) << engine::DeviceTypeName(c.type) << " " << c.memory;
    }
}

TEST_F(SettingsTest, StoredGraphicsLevelIsClampedIntoTheLevels) {
    // Memory of 512 makes low the device default, which the text case at the end relies on.
    Device(engine::DeviceType::Handheld, 512);
    // Numbers outside the enum move to the nearest end: 9 becomes ultra and -3 becomes low.
    for (const auto& [stored, level] : {std::pair{4, GraphicsLevel::ultraQuality}, {9, GraphicsLevel::ultraQuality},
                                        {-3, GraphicsLevel::lowQuality}, {1, GraphicsLevel::mediumQuality}}) {
        prefs->SetInt(Settings::PREF_GRAPHICS_LEVEL, stored);
        EXPECT_EQ(Settings::StoredGraphicsLevel(), level) << stored;
    }
    prefs->SetString(Settings::PREF_GRAPHICS_LEVEL, "high");
    EXPECT_EQ(Settings::StoredGraphicsLevel(), GraphicsLevel::lowQuality) << "a text reads as the device default";
}

TEST_F(SettingsTest, SoundVolumeAnnouncesOnlyARealChangeButAlwaysSetsTheMixer) {
    // Needed for the last sound check: without a page SoundVolume would not return the stored
    // value.
    Page page;
    kr_test::EventLog events{EventId::SoundVolumeChanged};
    Settings::SetSoundVolume(0.5f);
    // 5e-7 is large enough to make a different float at 0.5, yet it counts as no change. All three
    // calls reach the mixer, but only the first raises an event.
    Settings::SetSoundVolume(0.5f + 5e-7f);
    Settings::SetSoundVolume(0.5f);
    EXPECT_EQ(events.entries.size(), 1u);
    ASSERT_EQ(volumes.calls.size(), 3u);
    EXPECT_EQ(volumes.calls[2], (std::pair<std::string, float>{"sfxVolume", 0.5f}));
    EXPECT_FLOAT_EQ(Settings::SoundVolume(), 0.5f);

    Settings::SetMusicVolume(0.0f);
    EXPECT_EQ(volumes.calls.back(), (std::pair<std::string, float>{"musicVolume", 0.0f}));
}

TEST_F(SettingsTest, SoundVolumeWithoutPageFollowsTheBattleWindowElseZero) {
    Settings::SetSoundVolume(0.7f);
    // The stored 0.7 is ignored while there is neither page nor battle window.
    EXPECT_EQ(Settings::SoundVolume(), 0.0f);
    struct BattleWindow : BattleSoundSettings {
        float SoundVolume() const override { return 0.3f; }
    } window;
    UpwardLink<BattleSoundSettings>::Install(&window);
    EXPECT_FLOAT_EQ(Settings::SoundVolume(), 0.3f);
    // The window is local to this test, so the link must be cleared before it goes out of scope.
    UpwardLink<BattleSoundSettings>::Install(nullptr);
}

TEST_F(SettingsTest, WithoutAnAudioDispatcherTheVolumeIsStillKept) {
    UpwardLink<AudioVolumes>::Install(nullptr);
    // With nothing installed, Get still returns a usable object whose SetVolume reports false, so
    // callers need no null check.
    EXPECT_FALSE(UpwardLink<AudioVolumes>::Get().SetVolume("musicVolume", 0.4f));
    Settings::SetMusicVolume(0.4f);
    EXPECT_FLOAT_EQ(Settings::MusicVolume(), 0.4f);
}

TEST_F(SettingsTest, SerializedTransferableSettings) {
    ProfileInfo::playerName = "Ann";
    ProfileInfo::isHideMyFlag = true;
    // The flag is written with a capital letter, "True" or "False", after the name, a comma and a
    // space.
    EXPECT_EQ(Settings::SerializedTransferableSettings(), "Ann, True");
    ProfileInfo::isHideMyFlag = false;
    EXPECT_EQ(Settings::SerializedTransferableSettings(), "Ann, False");
}

TEST_F(SettingsTest, SetQualityWithoutLevelRootStillAppliesTheLevelAndAnnounces) {
    Device(engine::DeviceType::Desktop, 8000);
    Page::ChooseLevel(GraphicsLevel::highQuality);
    kr_test::EventLog events{EventId::QualityLevelChanged, EventId::QualitySettingsChanged};
    // With no level root in the scene only the change of materials is skipped, with a warning; the
    // steps after it still run.
    Settings::SetQuality();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Level wrapper object not found! Skipping materials changing."));
    EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 3);
    // The order matters to listeners: the level is announced first, the general settings event
    // after it.
    EXPECT_THAT(events.entries, ElementsAre("QualityLevelChanged: EventInfo_I: int1 = 3", "QualitySettingsChanged: EventInfo_SimpleEvent"));
}

}  // namespace
