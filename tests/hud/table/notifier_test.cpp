// The notifier's bonus notice: a newer notice restarts the 2 s, the stat table lets only the sound
// through, and other windows close it.
#include "src/hud/table/notifier.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/text_mesh.h"
#include "src/battle_state/battle_state.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/audio/audio_dispatcher.h"
#include "src/fx/audio/game_sound_data.h"
#include "src/hud/table/stat_table.h"
#include "tests/hud/bool_event_recorder.h"
#include "tests/hud/hud_tree.h"
#include "tests/testing/engine_fixture.h"

namespace {

class NotifierTest : public kr_test::EngineTest {
protected:
    // Builds what a notice needs around it: the dispatcher for the window events, the audio
    // dispatcher for the sound and a tagged main camera. The notifier comes last, when these
    // already exist.
    NotifierTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject* audio = engine::GameObject::Create("AudioDispatcher");
        // Switched off until its sound data is set, so that the component does not wake without
        // it. The notifier below is built the same way.
        audio->SetActive(false);
        audio->AddComponent<AudioDispatcher>()->gameSoundData = std::make_shared<GameSoundData>();
        audio->SetActive(true);
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->SetTag(std::string(render::Camera::kMainCameraTag));
        camera->AddComponent<render::Camera>();
        engine::GameObject* object = engine::GameObject::Create("Notifier");
        object->SetActive(false);
        notifier = object->AddComponent<Notifier>();
        notifier->bonusNotify.instance = kr_test::At(object, "Notice");
        notifier->bonusNotify.topText = kr_test::At(object, "Notice/Top")->AddComponent<ui::TextMesh>();
        notifier->bonusNotify.bottomText = kr_test::At(object, "Notice/Bottom")->AddComponent<ui::TextMesh>();
        // Only Gold and Kill have entries. The test of a bonus without an entry relies on Health
        // being absent here.
        notifier->bonusesData = {{"Gold", "lblBonusGold", "bonus_gold", {}, {}}, {"Kill", "lblKill", "bonus_kill", {}, {}}};
        notifier->bonusGetSound = audio::AudioClip::Create("bonus", 1.0f);
        object->SetActive(true);
    }
    bool Shown() const { return notifier->BonusVisible(); }

    Notifier* notifier = nullptr;
};

// The first notice would end at 2.0 s. The second arrives at 1.0 s and so lasts until 3.0 s: at
// 2.5 s it must still be shown, and at 3.1 s it must be gone.
TEST_F(NotifierTest, ASecondNoticeReplacesTheFirstAndStaysTwoSecondsFromItsOwnArrival) {
    kr_test::BoolEventRecorder visibility(EventId::OnNotifierChangeVisibility);
    Notifier::ShowBonus(BonusType::Gold, 1500);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(notifier->bonusNotify.bottomText->text().empty());
    For(1.0f);
    const std::string kill[] = {"Foe"};
    Notifier::ShowBonus("Kill", 0, kill);
    // The gold notice has just filled this label, so an empty text proves that the old amount was
    // cleared and not merely left unset.
    EXPECT_EQ(notifier->bonusNotify.bottomText->text(), "") << "a kill shows no amount";
    For(1.5f);
    EXPECT_TRUE(Shown()) << "the first notice's 2 s are not the second's";
    For(0.6f);
    EXPECT_FALSE(Shown());
    // Checks the last announcement only, so the test does not fix how many times the replacement
    // itself is announced.
    EXPECT_EQ(visibility.values.back(), false);
}

TEST_F(NotifierTest, UnderTheStatTableOnlyTheSoundIsHeard) {
    engine::GameObject* tableObject = engine::GameObject::Create("StatTable");
    tableObject->AddComponent<StatTable>();
    // No score rows are needed: what counts is that the table is on screen when the bonus arrives.
    StatTable::Show({}, 0, StatTable::TableState::Quit);
    Notifier::ShowBonus(BonusType::Gold, 10);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(AudioDispatcher::IsPlaying(notifier->bonusGetSound));
}

// A type that is missing from the bonus data must leave the notice hidden and name the bonus in
// the error line.
TEST_F(NotifierTest, ABonusWithoutAnEntryLogsAndShowsNothing) {
    Notifier::ShowBonus(BonusType::Health, 5);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cant show Notifier for bonus Health"));
}

TEST_F(NotifierTest, TheStatTableAndTheBattleSettingsCloseTheNotice) {
    for (const EventId window : {EventId::OnStatTableChangeVisibility, EventId::OnBattleSettingsChangeVisibility}) {
        // Each pass shows the notice afresh, because the previous pass ended by closing it.
        Notifier::ShowBonus(BonusType::Gold, 10);
        // Both events carry a flag for appearing or going away. The false one is sent first, to
        // show that the flag decides and not the mere arrival of the event.
        EventInfo_B hidden(false);
        Dispatcher::SendLocalEvent(window, &hidden);
        EXPECT_TRUE(Shown()) << "a window that goes away changes nothing";
        EventInfo_B shown(true);
        Dispatcher::SendLocalEvent(window, &shown);
        EXPECT_FALSE(Shown());
    }
}

}  // namespace
