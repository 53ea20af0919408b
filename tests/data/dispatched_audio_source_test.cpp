/*
 * Runs an audio component and two control-swapping components through real engine frames and reads
 * the result off the scene objects. Each test puts its inputs in place first (quality level,
 * battle window, stored preference), then creates the components and runs one frame so that they
 * start. The first test goes on to send a dispatcher event and expects the new volume at once.
 */
#include "src/data/dispatched_audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/battle_sound_settings.h"
#include "src/data/settings.h"
#include "src/data/swapable_controls.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// Writes the static level through a derived type, so the test needs no settings screen or stored
// preference to pick one.
struct Model : Settings {
    static void Choose(::GraphicsLevel level) { graphicsLevel = level; }
};

struct BattleWindow : BattleSoundSettings {
    float SoundVolume() const override { return volume; }
    float volume = 0.0f;
};

TEST_F(EngineTest, DispatchedAudioSourceFollowsTheVolumeAndGoesBelowItsLevel) {
    Model::Choose(GraphicsLevel::normalQuality);
    BattleWindow window;
    window.volume = 0.25f;
    UpwardLink<BattleSoundSettings>::Install(&window);
    engine::GameObject* kept = engine::GameObject::Create("Rain");
    auto* source = kept->AddComponent<audio::AudioSource>();
    // The bound is inclusive: Rain asks for the very level that is set and stays, while Birds asks
    // for a higher one and is gone after the first frame.
    kept->AddComponent<DispatchedAudioSource>()->minQualityLevel = GraphicsLevel::normalQuality;
    engine::GameObject* removed = engine::GameObject::Create("Birds");
    removed->AddComponent<audio::AudioSource>();
    removed->AddComponent<DispatchedAudioSource>()->minQualityLevel = GraphicsLevel::highQuality;
    // A Ref can still be asked after its object is destroyed; reading the raw pointer then would
    // be undefined.
    const engine::Ref<engine::GameObject> removedRef(removed);
    Frames(1);
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_FALSE(removedRef);

    // Changing the field does nothing by itself; the event makes the source read the volume again,
    // with no frame in between.
    window.volume = 0.75f;
    Dispatcher::SendLocalEvent(EventId::BattleSettingsSubmited);
    EXPECT_FLOAT_EQ(source->volume(), 0.75f);
    // The window is a local, so the link must let go of it before the test returns.
    UpwardLink<BattleSoundSettings>::Install(nullptr);
}

TEST_F(EngineTest, SwapControlsMirrorsAcrossTheAnchorWhenThePreferenceIsSet) {
    engine::Prefs prefs(dataDir.Path());
    prefs.SetInt(Settings::PREF_SWAP_CONTROLS, 1);
    engine::GameObject* anchor = engine::GameObject::Create("Anchor");
    anchor->transform()->SetPosition({400.0f, 0.0f, 0.0f});
    engine::GameObject* fire = engine::GameObject::Create("Fire");
    fire->transform()->SetPosition({100.0f, 50.0f, 1.0f});
    auto* swap = engine::GameObject::Create("Layout")->AddComponent<SwapControls>();
    swap->anchorMiddleCenter = anchor;
    // Mirroring gives 2 * 400 - 100 = 700 for the button and leaves its y alone. The anchor is in
    // the list too and lands on itself: 2 * 400 - 400 = 400.
    swap->objectsToSwap = {fire, anchor};
    engine::GameObject* base = engine::GameObject::Create("Base");
    engine::GameObject* swapped = engine::GameObject::Create("Swapped");
    auto* groups = engine::GameObject::Create("Groups")->AddComponent<SwapControlsWithObjectGroups>();
    groups->baseSettingsObjectsGroup = {base};
    groups->swappedSettingsObjectsGroup = {swapped};
    Frames(1);
    EXPECT_EQ(fire->transform()->position().x, 700.0f);
    EXPECT_EQ(fire->transform()->position().y, 50.0f);
    EXPECT_EQ(anchor->transform()->position().x, 400.0f);
    EXPECT_TRUE(groups->swapped());
    EXPECT_TRUE(base->activeSelf());
    EXPECT_FALSE(swapped->activeSelf());
}

}  // namespace
