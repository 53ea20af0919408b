// The swapped-controls choice on the battle interface of the one title that offers it: the stick
// and the fire button trade sides across the screen's middle when the interface is made.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "src/data/game_data.h"
#include "src/data/settings.h"
#include "src/data/swapable_controls.h"
#include "tests/testing/engine_fixture.h"

namespace {

class SwappedControlsTest : public kr_test::EngineTest {
protected:
    SwappedControlsTest() {
        engine::Resources::SetRoot(std::filesystem::path(KR_SOURCE_DIR) / "content" / "resources");
        GameData::SetCurrentGame(Game::Zundrak);
    }
    ~SwappedControlsTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    // The x of the interface's stick, fire button and middle anchor, once it has run a frame.
    struct Sides {
        float stick, fire, middle;
    };
    Sides Made(int swapped) {
        prefs.SetInt(Settings::PREF_SWAP_CONTROLS, swapped);
        const auto stored = engine::Resources::Load<engine::ObjectTemplate>("Zundrak/GUIPrefabs/Battle/BattleGUI_ZK");
        EXPECT_NE(stored, nullptr);
        engine::GameObject* hud = stored ? engine::Instantiate(*stored) : nullptr;
        Frames(1);
        const auto x = [hud](const char* path) {
            const engine::Transform* found = hud != nullptr ? hud->transform()->Find(path) : nullptr;
            EXPECT_NE(found, nullptr) << path;
            return found != nullptr ? found->position().x : 0.0f;
        };
        const Sides sides{x("SpriteCamera/Anchor (LowerLeft)/Controls/MoveJoystick"), x("SpriteCamera/Anchor (LowerRight)/FireButton"),
                          x("SpriteCamera/Anchor (MiddleCenter)")};
        if (hud != nullptr) engine::Object::DestroyImmediate(hud);
        return sides;
    }

    engine::Prefs prefs{dataDir.Path()};
};

TEST_F(SwappedControlsTest, TheStickAndTheFireButtonTradeSidesOnlyWhenChosen) {
    const Sides plain = Made(0);
    ASSERT_LT(plain.stick, plain.middle);
    ASSERT_GT(plain.fire, plain.middle);
    const Sides swapped = Made(1);
    EXPECT_FLOAT_EQ(swapped.stick, 2.0f * plain.middle - plain.stick);
    EXPECT_FLOAT_EQ(swapped.fire, 2.0f * plain.middle - plain.fire);
    EXPECT_FLOAT_EQ(swapped.middle, plain.middle);
    prefs.SetInt(Settings::PREF_SWAP_CONTROLS, Settings::DEFAULT_SWAP_CONTROLS_VALUE);
}

}  // namespace
