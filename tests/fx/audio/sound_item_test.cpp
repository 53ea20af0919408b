/*
 * Clicks a button and counts the sounds that start in the audio dispatcher's pools. Without a
 * sound table the item plays its own clip from the main pool, at most once per activation; with a
 * table it plays the table's clip from the pool of the UI group on every click. The dispatcher is
 * made before the button in both tests.
 */
#include "src/fx/audio/sound_item.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/ui/ui_item.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

class SoundItemTest : public kr_test::AudioTest {
protected:
    SoundItem* Button(bool oncePerActivation) {
        engine::GameObject* object = engine::GameObject::Create("Button");
        item = object->AddComponent<ui::UIItem>();
        auto* sound = object->AddComponent<SoundItem>();
        sound->clickButtonSound = own;
        sound->soundType = UIHangarSoundEnum::Inset;
        sound->playOncePerActivation = oncePerActivation;
        // Adding the component to an active object enables it before these fields are set.
        // Switching it off and on begins an activation with them in place.
        sound->SetEnabled(false);
        sound->SetEnabled(true);
        return sound;
    }
    // How many inserts of the pool play `clip` after one click each.
    static int Plays(const AudioDispatcher::Pool& pool, const audio::AudioClipPtr& clip) {
        int count = 0;
        for (const auto& insert : pool) count += insert->IsPlaying() && insert->source->clip() == clip ? 1 : 0;
        return count;
    }

    ui::UIItem* item = nullptr;
    audio::AudioClipPtr own = Clip("own", 5.0f);
};

TEST_F(SoundItemTest, WithoutTableItsOwnClipPlaysOncePerActivation) {
    AudioDispatcher* dispatcher = MakeDispatcher(nullptr);
    SoundItem* sound = Button(true);
    for (int i = 0; i < 3; ++i) item->OnClick.Invoke();
    EXPECT_EQ(Plays(dispatcher->audioSourceInserts, own), 1);
    // A new activation allows one more play. No frame runs in between and the clip lasts 5 s, so
    // the first insert still counts and the total is 2.
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    item->OnClick.Invoke();
    EXPECT_EQ(Plays(dispatcher->audioSourceInserts, own), 2);
}

TEST_F(SoundItemTest, WithATableEveryClickPlaysTheTableSound) {
    auto config = MakeConfig();
    const auto table = Clip("inset", 5.0f);
    config->hangarData->uiHangarSoundGroups = {UIHangarSoundGroup(UIHangarSoundEnum::Inset)};
    config->hangarData->uiHangarSoundGroups[0].audioClip = table;
    AudioDispatcher* dispatcher = MakeDispatcher(config);
    Button(true);
    // Three plays are expected although the button was made with `oncePerActivation` set: that
    // limit does not hold for table sounds. The main pool must stay free of the button's own clip.
    for (int i = 0; i < 3; ++i) item->OnClick.Invoke();
    EXPECT_EQ(Plays(dispatcher->AudioSourceInsertDict.at(Group("UI").get()), table), 3);
    EXPECT_EQ(Plays(dispatcher->audioSourceInserts, own), 0);
}

}  // namespace
