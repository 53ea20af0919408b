// The scenery that turns on its own, each by its speed in degrees per second: the fan's first child
// about its own x axis (the fan's particles set under it in the child's orientation), the spinner
// about its own axes every frame, the simple rotor about its chosen axis on every physics step.
#include "src/fx/scenery/rotating_objects.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/object_template.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "tests/testing/engine_fixture.h"

namespace {

using kr_test::EngineTest;

// The rotation's angle from `expected`, in degrees.
float Off(engine::Quaternion actual, engine::Quaternion expected) { return engine::Quaternion::Angle(actual, expected); }

TEST_F(EngineTest, TheFanTurnsItsFirstChildAboutTheChildsOwnXAxisWithItsParticlesUnderIt) {
    engine::GameObject* fan = engine::GameObject::Create("Fan");
    fan->SetActive(false);
    fan->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    engine::GameObject* blades = engine::GameObject::Create("Blades");
    blades->transform()->SetParent(fan->transform(), false);
    const engine::Quaternion tilt = engine::Quaternion::Euler(0.0f, 0.0f, 30.0f);
    blades->transform()->SetLocalRotation(tilt);
    auto* control = fan->AddComponent<FanControl>();
    control->speed = 90.0f;
    const Json particles = {{"name", "FanDust"}};
    control->particleSystemPrefab = std::make_shared<engine::ObjectTemplate>(particles, "test");
    fan->SetActive(true);
    Frames(10);  // one second
    EXPECT_LT(Off(blades->transform()->localRotation(), tilt * engine::Quaternion::Euler(90.0f, 0.0f, 0.0f)), 0.1f);
    ASSERT_EQ(fan->transform()->childCount(), 2);
    const engine::Transform* dust = fan->transform()->GetChild(1);
    EXPECT_EQ(dust->localPosition(), engine::Vector3::zero());
    EXPECT_LT(Off(dust->localRotation(), tilt), 0.1f) << "set in the child's orientation at its start";
}

TEST_F(EngineTest, TheSpinnerTurnsEveryFrameAndTheRotorOnEveryPhysicsStep) {
    engine::GameObject* spinner = engine::GameObject::Create("Spinner");
    spinner->AddComponent<SpinningObject>()->speed = {0.0f, 45.0f, 0.0f};
    struct Rotor {
        SimpleRotate::RotationAxis axis;
        engine::Vector3 turn;
    };
    std::vector<std::pair<engine::GameObject*, engine::Vector3>> rotors;
    for (const Rotor& r : {Rotor{SimpleRotate::RotationAxis::Xaxis, {30.0f, 0.0f, 0.0f}},
                           Rotor{SimpleRotate::RotationAxis::Yaxis, {0.0f, 30.0f, 0.0f}},
                           Rotor{SimpleRotate::RotationAxis::Zaxis, {0.0f, 0.0f, 30.0f}}}) {
        engine::GameObject* rotor = engine::GameObject::Create("Rotor");
        auto* rotate = rotor->AddComponent<SimpleRotate>();
        rotate->selectedAxis = r.axis;
        rotate->speed = 30.0f;
        rotors.emplace_back(rotor, r.turn);
    }
    const float start = engine::Time::fixedTime();
    Frames(10);
    const float stepped = engine::Time::fixedTime() - start;
    ASSERT_GT(stepped, 0.5f);
    EXPECT_LT(Off(spinner->transform()->rotation(), engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.1f);
    for (const auto& [rotor, turn] : rotors) {
        EXPECT_LT(Off(rotor->transform()->rotation(), engine::Quaternion::Euler(turn * stepped)), 0.1f)
            << turn.x << ", " << turn.y << ", " << turn.z;
    }
}

}  // namespace
