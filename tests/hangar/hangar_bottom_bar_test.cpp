/*
 * Reads the bottom bar's renderer and camera through HangarBottomBarSource, which gives null
 * unless both a bar and a hangar controller exist. One source is asked three times: with a bar
 * alone, with both, and after the bar is destroyed.
 */
#include "src/hangar/hangar_bottom_bar.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/sliced_sprite.h"
#include "src/data/game_data.h"
#include "src/hangar/hangar_controller.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/testing/engine_fixture.h"

namespace {

using HangarBottomBarTest = kr_test::EngineTest;

TEST_F(HangarBottomBarTest, TheBarAndCameraReachTheInterfaceOnlyWithAHangar) {
    auto* bar = engine::GameObject::Create("Hangar")->AddComponent<HangarBottomBar>();
    bar->mainMenuBottomPanelRenderer = engine::GameObject::Create("bar")->AddComponent<ui::SlicedSprite>();
    bar->spriteGuiCamera = engine::GameObject::Create("camera")->AddComponent<ui::UICamera>();
    const HangarBottomBarSource source;
    EXPECT_EQ(source.MainMenuBottomPanelRenderer(), nullptr);
    EXPECT_EQ(source.SpriteGuiCamera(), nullptr);

    // Must come before the controller: without received server data it does not become the
    // hangar's instance.
    kr_test::MarkServerDataReceived(*engine::GameObject::Create("GameData")->AddComponent<GameData>(), runtime);
    engine::GameObject::Create("HangarController")->AddComponent<HangarController>();
    EXPECT_EQ(source.MainMenuBottomPanelRenderer(), bar->mainMenuBottomPanelRenderer.Get());
    EXPECT_EQ(source.SpriteGuiCamera(), bar->spriteGuiCamera.Get());

    engine::Object::DestroyImmediate(bar->gameObject());
    // The controller still exists here, so the null is due to the bar alone.
    EXPECT_EQ(source.SpriteGuiCamera(), nullptr);
}

}  // namespace
