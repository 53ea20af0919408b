/*
 * Drives a Spritesheetplayer with fixed frame lengths and reads the texture offset and scale it
 * leaves on the renderer's material. Make builds the object and sets the grid, and Frames then
 * advances the time from which the player picks its cell. Looping, stopping at the end and
 * switching off for unusable setups are covered.
 */
#include "src/gui/widgets/spritesheet_player.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// A sheet of 4 columns and 2 rows at 10 frames a second, from the scene's start.
class SpritesheetPlayerTest : public kr_test::EngineTest {
protected:
    Spritesheetplayer* Make(int columns, int rows, bool loop, bool withRenderer = true) {
        engine::GameObject* object = engine::GameObject::Create("Flame");
        if (withRenderer) {
            renderer = object->AddComponent<render::MeshRenderer>();
            renderer->SetSharedMaterial(std::make_shared<render::Material>("flame", "Unlit/Transparent"));
        }
        Spritesheetplayer* made = object->AddComponent<Spritesheetplayer>();
        made->_uvTieX = columns;
        made->_uvTieY = rows;
        made->Loop = loop;
        return made;
    }
    engine::Vector2 Offset() { return renderer->material()->GetTextureOffset(render::Material::kMainTexture); }

    render::MeshRenderer* renderer = nullptr;
};

TEST_F(SpritesheetPlayerTest, FramesRunLeftToRightThenDown) {
    Make(4, 2, true);
    // Times fall between multiples of 0.1 s, so float rounding cannot tip the frame number.
    Frames(7, 0.05f);  // 0.35 s: frame 3
    // Frame 3 is column 3 of row 0: x is 3 / 4 and y is 0.5, because texture offsets count from
    // the bottom.
    EXPECT_EQ(Offset(), engine::Vector2(0.75f, 0.5f));
    EXPECT_EQ(renderer->material()->GetTextureScale(render::Material::kMainTexture), engine::Vector2(0.25f, 0.5f));
    Frames(4, 0.05f);  // 0.55 s: frame 5, column 1 of row 1
    EXPECT_EQ(Offset(), engine::Vector2(0.25f, 0.0f));
}

TEST_F(SpritesheetPlayerTest, WithoutLoopItStopsOnTheLastFrameShowingTheOneBefore) {
    Spritesheetplayer* player = Make(4, 2, false);
    Frames(17, 0.04f);  // 0.68 s: frame 6
    EXPECT_EQ(Offset(), engine::Vector2(0.5f, 0.0f));
    EXPECT_TRUE(player->enabled());
    // Frame 7 is the last of 4 x 2 cells. The player disables itself before moving the offset, so
    // frame 6 stays visible.
    Frames(1, 0.04f);  // 0.72 s: frame 7
    EXPECT_FALSE(player->enabled());
    EXPECT_EQ(Offset(), engine::Vector2(0.5f, 0.0f));
}

TEST_F(SpritesheetPlayerTest, ItSwitchesItselfOff) {
    struct Case {
        int columns;
        int rows;
        bool renderer;
        int errors;
    };
    // A single cell or a missing renderer disables the player silently; a zero column or row count
    // also logs one error.
    for (const Case c : {Case{1, 1, true, 0}, Case{4, 2, false, 0}, Case{0, 2, true, 1}, Case{4, 0, true, 1}}) {
        log.Clear();
        Spritesheetplayer* player = Make(c.columns, c.rows, false, c.renderer);
        Frames(1, 0.01f);
        EXPECT_FALSE(player->enabled()) << c.columns << "x" << c.rows;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors) << c.columns << "x" << c.rows;
    }
}

}  // namespace
