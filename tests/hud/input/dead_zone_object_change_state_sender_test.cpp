/*
 * Checks that an element's dead zone is in the joystick manager's list just while the element is
 * enabled, and where its area comes from. The fixture makes the manager first; a sender added to
 * an object then registers with it and takes the renderer on the same object. Disabling or
 * destroying the object takes the zone out again.
 */
#include "src/hud/input/dead_zone_object_change_state_sender.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/hud/input/joystick_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

class DeadZoneSenderTest : public kr_test::EngineTest {
protected:
    DeadZoneSenderTest() { manager = engine::GameObject::Create("Controls")->AddComponent<JoystickManager>(); }

    // Compares pointers, so it asks for this very zone and not for one with an equal area.
    bool Registered(const IDeadZone* zone) const {
        return std::ranges::find(manager->DeadZoneObjects(), zone) != manager->DeadZoneObjects().end();
    }

    JoystickManager* manager = nullptr;
};

TEST_F(DeadZoneSenderTest, TheZoneIsRegisteredWhileEnabledAndTakesItsOwnRenderer) {
    engine::GameObject* button = engine::GameObject::Create("FireButton");
    auto* renderer = button->AddComponent<render::MeshRenderer>();
    auto* zone = button->AddComponent<DeadZoneObjectChangeStateSender>();
    EXPECT_EQ(zone->objRenderer.Get(), renderer);
    EXPECT_TRUE(Registered(zone));
    button->SetActive(false);
    EXPECT_FALSE(Registered(zone));
    button->SetActive(true);
    // Activating an active object must not add the zone twice, as a single removal could then
    // leave an entry behind.
    button->SetActive(true);
    EXPECT_EQ(std::ranges::count(manager->DeadZoneObjects(), zone), 1) << "once however often enabled";
    engine::Object::DestroyImmediate(button);
    EXPECT_TRUE(manager->DeadZoneObjects().empty()) << "no dangling zone behind a destroyed element";
}

TEST_F(DeadZoneSenderTest, WithoutARendererTheZoneIsEmptyAndSaysWhere) {
    engine::GameObject* parent = engine::GameObject::Create("Hud");
    engine::GameObject* button = engine::GameObject::Create("Bare");
    // The parent is there for the message, which gives the full path Hud/Bare and not just the
    // name.
    button->transform()->SetParent(parent->transform(), false);
    auto* zone = button->AddComponent<DeadZoneObjectChangeStateSender>();
    const engine::Rect area = zone->GetDeadZone();
    EXPECT_EQ(area.width, 0.0f);
    EXPECT_EQ(area.height, 0.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dead zone Renderer is undefined for object Hud/Bare"));
}

}  // namespace
