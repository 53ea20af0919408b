/*
 * Drives an FPSCalculator through simulated frames and reads its results back from text labels,
 * object activity and a camera. The fixture puts the calculator and its main label on one object,
 * and Label adds further labels under it. Counting starts with InitFpsCalculations, so a test sets
 * the label fields first and then advances time with For. DrawValue can be called directly,
 * without that step.
 */
#include "src/core/fps_calculator.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "tests/testing/engine_fixture.h"

namespace {

class FPSCalculatorTest : public kr_test::EngineTest {
protected:
    // The initialisers run in declaration order after the base fixture is built, so holder must
    // stay above the two components added to it.
    engine::GameObject* holder = engine::GameObject::Create("Fps");
    FPSCalculator* fps = holder->AddComponent<FPSCalculator>();
    ui::TextMesh* main = holder->AddComponent<ui::TextMesh>();

    ui::TextMesh* Label(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(holder->transform());
        return object->AddComponent<ui::TextMesh>();
    }
};

TEST_F(FPSCalculatorTest, ValueColoursAtTheThresholds) {
    struct Case {
        double value;
        engine::Color color;
    } cases[] = {{24.99, engine::Color::red()}, {25, engine::Color::yellow()}, {29.99, engine::Color::yellow()},
                 {30, engine::Color::green()}};
    for (const auto& c : cases) {
        // A threshold belongs to the upper colour: 25 is already yellow and 30 already green.
        fps->DrawValue(*main, "FPS", c.value);
        EXPECT_EQ(main->color(), c.color) << c.value;
    }
    fps->DrawValue(*main, "AVR", 29.5);
    EXPECT_EQ(main->text(), "AVR: 29.5");
}

TEST_F(FPSCalculatorTest, IdleUntilInitialised) {
    For(3.0f);
    EXPECT_EQ(main->text(), "");
    fps->InitFpsCalculations();  // takes the label on its own object
    // Frames of 0.02 s give 1 / 0.02 = 50.
    For(2.0f, 0.02f);
    EXPECT_EQ(main->text(), "FPS: 50");
}

TEST_F(FPSCalculatorTest, AverageOverTheRingAndMinimumAfterTheCooldown) {
    fps->averageTextMesh = Label("Average");
    fps->minTextMesh = Label("Min");
    For(1.0f, 0.04f);
    fps->InitFpsCalculations();
    EXPECT_FALSE(fps->minTextMesh->gameObject()->activeSelf());
    // Twenty readings at 25 frames a second, then ten at 50: half the ring each.
    For(20.0f, 0.04f);
    EXPECT_EQ(fps->averageTextMesh->text(), "AVR: 25");
    EXPECT_TRUE(fps->minTextMesh->gameObject()->activeSelf());
    EXPECT_EQ(fps->minTextMesh->text(), "MIN: 25");
    // The average covers twenty readings, so it is now (10 * 25 + 10 * 50) / 20 = 37.5.
    For(10.0f, 0.02f);
    EXPECT_EQ(fps->averageTextMesh->text(), "AVR: 37.5");
    EXPECT_EQ(main->text(), "FPS: 50");
    // Ten more readings push out the last 25, while the minimum does not forget it.
    For(10.0f, 0.02f);
    EXPECT_EQ(fps->averageTextMesh->text(), "AVR: 50");
    EXPECT_EQ(fps->minTextMesh->text(), "MIN: 25");
}

TEST_F(FPSCalculatorTest, WithoutALabelTheDisplayHides) {
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* lonely = bare->AddComponent<FPSCalculator>();
    lonely->wrapper = bare;
    lonely->InitFpsCalculations();
    EXPECT_FALSE(bare->activeSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(FPSCalculatorTest, CameraSwitchesEveryTenSecondsAfterThePress) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<ui::UICamera>();
    fps->TurnCameraOff();
    // 9.9 s stays short of the first switch, 10.1 s passes it, and 20.1 s passes the second.
    For(9.9f);
    EXPECT_TRUE(camera->enabled());
    For(0.2f);
    EXPECT_FALSE(camera->enabled());
    For(10.0f);
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
