/*
 * Checks the fullscreen button against the engine's screen state, both as it wakes and when
 * pressed. The fixture builds the button by hand and keeps the label's agent, so a test sets the
 * screen mode first, then makes the button, then reads what changed.
 */
#include "src/hangar/fullscreen.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/text_mesh.h"
#include "tests/testing/engine_fixture.h"

namespace {

class FullscreenTest : public kr_test::EngineTest {
protected:
    Fullscreen* Make() {
        engine::GameObject* label = engine::GameObject::Create("lbl");
        label->AddComponent<ui::TextMesh>();
        agent = label->AddComponent<LabelLocalizationAgent>();
        engine::GameObject* object = engine::GameObject::Create("btnFullscreen");
        // The component is added to an inactive object so that it wakes at SetActive(true), with
        // its label agent already in place.
        object->SetActive(false);
        auto* button = object->AddComponent<Fullscreen>();
        button->fullscreenLabelAgent = agent;
        object->SetActive(true);
        return button;
    }

    LabelLocalizationAgent* agent = nullptr;
};

TEST_F(FullscreenTest, TheButtonHidesItselfAndItsLabelNamesTheOtherMode) {
    struct Case {
        bool fullScreen;
        const char* key;
    };
    for (const Case c : {Case{false, "lblFullscreen"}, Case{true, "lblWindow"}}) {
        engine::Screen::SetFullScreen(c.fullScreen);
        Fullscreen* button = Make();
        EXPECT_FALSE(button->gameObject()->activeSelf());
        EXPECT_EQ(agent->key, c.key);
    }
}

TEST_F(FullscreenTest, ChangeStateSwitchesBetweenTheDisplayAndASmallWindow) {
    // Starting at 1280 by 720 shows that the final 960 by 600 is the button's own window size, not
    // a restored one.
    engine::Screen::SetResolution(1280, 720, false);
    Fullscreen* button = Make();
    button->ChangeState();
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::Screen::width(), engine::Screen::currentResolution().width);
    button->ChangeState();
    EXPECT_FALSE(engine::Screen::fullScreen());
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 600);
}

}  // namespace
