/*
 * Taps a touch button that carries a sound component and counts the plays the audio dispatcher
 * writes to the log. The component binds to the button when it is activated, and only if the
 * dispatcher then has a battle sound table. Switching the button off and on therefore both binds
 * it anew and renews a once-per-activation sound.
 */
#include "src/hud/controls/battle_2d_sound_item.h"

#include <gtest/gtest.h>

#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "tests/hud/touch_hud.h"

namespace {

constexpr engine::Vector2 kSoundItemAt{300.0f, 300.0f};
// Has to match the dispatcher's log line, or every count would read 0.
constexpr std::string_view kPlayed = "[UIBattlePlayClip] soundType=Alarm";

// A button with a click sound; the dispatcher logs every interface play, which is what is counted.
class ClickSoundTest : public kr_test::TouchHud {
protected:
    void MakeDispatcher(bool withBattleTable) {
        auto config = std::make_shared<GameSoundData>();
        config->logUI = true;
        if (withBattleTable) config->battleData = std::make_shared<UIBattleSoundData>();
        engine::GameObject* object = engine::GameObject::Create("AudioDispatcher");
        // Inactive until the sound data is in place, so the dispatcher wakes with it.
        object->SetActive(false);
        object->AddComponent<AudioDispatcher>()->gameSoundData = std::move(config);
        object->SetActive(true);
    }
    Battle2DSoundItem* MakeButton(bool oncePerActivation) {
        ui::UIItem* item = ButtonAt("Fire", kSoundItemAt);
        // Adding the sound to an inactive button lets its two settings take effect before it is
        // activated.
        item->gameObject()->SetActive(false);
        auto* sound = item->gameObject()->AddComponent<Battle2DSoundItem>();
        sound->soundType = UIBattleSoundEnum::Alarm;
        sound->playOncePerActivation = oncePerActivation;
        item->gameObject()->SetActive(true);
        return sound;
    }
    // The press and the lift each need a frame to be seen as separate steps.
    void Tap() {
        Touch(0, kSoundItemAt);
        Frame();
        Lift(0);
        Frame();
    }
    int Plays() const {
        int plays = 0;
        for (const auto& entry : log.Entries()) plays += entry.text.find(kPlayed) != std::string::npos ? 1 : 0;
        return plays;
    }
};

TEST_F(ClickSoundTest, EveryPressPlaysUnlessOncePerActivationAsks) {
    MakeDispatcher(true);
    MakeButton(false);
    Tap();
    Tap();
    EXPECT_EQ(Plays(), 2);
}

TEST_F(ClickSoundTest, OncePerActivationPlaysAgainOnlyAfterTheButtonIsSwitchedOffAndOn) {
    MakeDispatcher(true);
    Battle2DSoundItem* sound = MakeButton(true);
    Tap();
    Tap();
    EXPECT_EQ(Plays(), 1);
    sound->gameObject()->SetActive(false);
    sound->gameObject()->SetActive(true);
    Tap();
    EXPECT_EQ(Plays(), 2);
}

TEST_F(ClickSoundTest, AButtonActivatedWithoutABattleSoundTableStaysSilent) {
    MakeDispatcher(false);
    Battle2DSoundItem* sound = MakeButton(false);
    // The table arrives after the button was activated, so this tap stays silent until the button
    // is switched off and on.
    MakeDispatcher(true);
    Tap();
    EXPECT_EQ(Plays(), 0) << "bound only when activated with a table";
    sound->gameObject()->SetActive(false);
    sound->gameObject()->SetActive(true);
    Tap();
    EXPECT_EQ(Plays(), 1);
}

}  // namespace
