/*
 * Checks the indicators that show a wrapper object with a turning circle, along with some object
 * queries. MakeWrapper returns an inactive wrapper with its circle attached, which a test hands to
 * an indicator or activates itself. Show and Hide move and toggle that wrapper, while the common
 * variant creates its own from a template.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"
#include "platform/ui/sprite_from_texture.h"
#include "src/gui/widgets/game_object_extensions.h"
#include "src/gui/widgets/waiting_indicator_common.h"
#include "src/gui/widgets/waiting_indicator_wrapper.h"
#include "tests/testing/engine_fixture.h"

namespace {

class WaitingIndicatorTest : public kr_test::EngineTest {
protected:
    WaitingIndicatorWrapper* MakeWrapper() {
        engine::GameObject* object = engine::GameObject::Create("Wrapper");
        // The wrapper is returned inactive, so a test can still set fields such as customPath
        // before activation reads them.
        object->SetActive(false);
        WaitingIndicatorWrapper* made = object->AddComponent<WaitingIndicatorWrapper>();
        engine::GameObject* circle = engine::GameObject::Create("Circle");
        circle->transform()->SetParent(object->transform(), false);
        made->circle = circle->AddComponent<ui::SpriteFromTexture>();
        return made;
    }
    float CircleAngle(const WaitingIndicatorBase& indicator) const {
        return indicator.wrapper->circle->transform()->localEulerAngles().z;
    }
};

TEST_F(WaitingIndicatorTest, ShowMovesTheWrapperUnderTheParentAndHideBringsItHome) {
    auto* indicator = engine::GameObject::Create("Indicator")->AddComponent<WaitingIndicatorBase>();
    indicator->wrapper = MakeWrapper();
    engine::GameObject* target = engine::GameObject::Create("Target");
    indicator->wrapper->transform()->SetLocalPosition({1, 2, 3});
    indicator->Show(target->transform());
    EXPECT_EQ(indicator->wrapper->transform()->parent(), target->transform());
    // Reparenting leaves the local position as it was set.
    EXPECT_EQ(indicator->wrapper->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(indicator->IsShowed());
    indicator->Hide();
    EXPECT_EQ(indicator->wrapper->transform()->parent(), nullptr);  // no Default parent: the top
    EXPECT_FALSE(indicator->IsShowed());
}

TEST_F(WaitingIndicatorTest, SteppedCircleTurnsEighteenDegreesEveryFifthStep) {
    engine::GameObject* object = engine::GameObject::Create("Indicator");
    object->SetActive(false);
    auto* indicator = object->AddComponent<WaitingIndicatorGV>();
    // The wrapper has to be in place before the indicator's object is activated.
    indicator->wrapper = MakeWrapper();
    object->SetActive(true);
    indicator->Show();
    Frames(4, 0.02f);
    EXPECT_NEAR(CircleAngle(*indicator), 0.0f, 1e-3f);
    Frames(1, 0.02f);
    // Angles are read in the range 0 to 360, so a turn of -18 degrees appears as 342 and the next
    // one as 324.
    EXPECT_NEAR(CircleAngle(*indicator), 342.0f, 1e-3f);
    Frames(5, 0.02f);
    EXPECT_NEAR(CircleAngle(*indicator), 324.0f, 1e-3f);
}

TEST_F(WaitingIndicatorTest, DestroyedCommonWrapperComesBackHidden) {
    engine::GameObject* object = engine::GameObject::Create("Indicator");
    object->SetActive(false);
    auto* indicator = object->AddComponent<WaitingIndicatorCommon>();
    // The template has a wrapper component but no circle. No wrapper is assigned by the test, so
    // the one found after activation was built from this template.
    indicator->wrapperPrefab = std::dynamic_pointer_cast<engine::ObjectTemplate>(engine::Resources::FromText(
        R"({"objects": [{"name": "Wrapper", "components": [{"type": "WaitingIndicatorWrapper"}]}]})",
        typeid(engine::ObjectTemplate), "test"));
    object->SetActive(true);
    ASSERT_TRUE(indicator->wrapper);
    indicator->Show();
    // The wrapper is destroyed while shown. One frame later a replacement exists, but it starts
    // hidden instead of taking over the shown state.
    engine::Object::DestroyImmediate(indicator->wrapper->gameObject());
    Frames(1);
    ASSERT_TRUE(indicator->wrapper);
    EXPECT_FALSE(indicator->IsShowed());
}

TEST_F(WaitingIndicatorTest, MissingPictureIsLogged) {
    WaitingIndicatorWrapper* made = MakeWrapper();
    made->customPath = "Nowhere/Textures/WaitingIndicator";
    // Activation triggers the texture lookup, and the logged path is customPath with the
    // "Assets/Resources/" folder in front.
    made->gameObject()->SetActive(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "WaitingIndicatorWrapper. Can't find texture \"Assets/Resources/Nowhere/Textures/WaitingIndicator\""));
}

TEST_F(WaitingIndicatorTest, ObjectQueries) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(parent->transform(), false);
    parent->SetActive(false);
    // The child itself was never switched off, so the query takes the parents into account.
    EXPECT_FALSE(GameObjectExtensions::GetActive(child));
    child->SetLayer(9);
    // The mask holds one bit per layer: layer 9 is 1 << 9 = 512, while 256 is the bit of layer 8.
    EXPECT_TRUE(GameObjectExtensions::IsLayerInMask(*child, 512));
    EXPECT_FALSE(GameObjectExtensions::IsLayerInMask(*child, 256));
}

}  // namespace
