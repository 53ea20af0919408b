/*
 * Checks that a script switches groups of objects between numbered states, and that the adapters
 * behind it read and write labels, sprites and bare objects through one interface. A state lists
 * objects together with the properties it may change; a property whose flag is off stays as it
 * was. The script tests fill the states while the object is inactive and then wake it, which
 * applies the initial state. Many of them alter an object by hand afterwards to tell a state that
 * was applied again from one that was skipped.
 */
#include "src/gui/widgets/activation_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/clipped_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/gui/widgets/interface_element.h"
#include "tests/testing/engine_fixture.h"

namespace {

using Data = ActivationScript::ElementStateData;

class ActivationScriptTest : public kr_test::EngineTest {
protected:
    // A script on an inactive object, so the states are set before it wakes.
    ActivationScript* Make(int stateCount) {
        engine::GameObject* object = engine::GameObject::Create("Script");
        object->SetActive(false);
        ActivationScript* made = object->AddComponent<ActivationScript>();
        // Valid state numbers run from 0 to stateCount - 1; Add indexes this vector unchecked, so
        // a test has to size it first.
        made->states.resize(static_cast<std::size_t>(stateCount));
        return made;
    }
    static void Add(ActivationScript* script, int state, engine::GameObject* go, Data data) {
        script->states[static_cast<std::size_t>(state)].elementsArray.push_back({go, data});
    }
    // Sets the flag that lets a state touch the object's activity together with the value to give
    // it.
    static Data Shown(bool shown) {
        Data data;
        data.changeActivityEnabled = true;
        data.isActive = shown;
        return data;
    }
};

TEST_F(ActivationScriptTest, InitStateIsClampedAndAppliedAtCreation) {
    ActivationScript* script = Make(3);
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->SetActive(false);
    Add(script, 2, mark, Shown(true));
    // Past the end of three states, so it is clamped to 2, the last one. The mark starts hidden
    // and only state 2 shows it, which proves that the clamped state was applied and not just
    // stored.
    script->initState = 5;
    script->gameObject()->SetActive(true);
    EXPECT_EQ(script->State(), 2);
    EXPECT_TRUE(mark->activeSelf());
}

TEST_F(ActivationScriptTest, StatesIgnoreInvalidAndCurrentNumbers) {
    ActivationScript* script = Make(2);
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    Add(script, 1, mark, Shown(false));
    Add(script, 0, mark, Shown(true));
    script->gameObject()->SetActive(true);
    // With two states, -1 and 2 are out of range and 0 is the current one. State 0 would show the
    // mark, so hiding it by hand first reveals any second application.
    for (int invalid : {-1, 2, 0}) {
        mark->SetActive(false);
        script->SetState(invalid);
        EXPECT_EQ(script->State(), 0) << invalid;
        EXPECT_FALSE(mark->activeSelf()) << invalid;  // nothing re-applied
    }
    // Activated maps to state 1 and not activated to state 0.
    script->SetActivated(true);
    EXPECT_TRUE(script->Activated());
    EXPECT_EQ(script->State(), 1);
    // The reverse of the check above: state 1 hides the mark, so it stays visible only if the
    // repeated call does nothing.
    mark->SetActive(true);
    script->SetActivated(true);  // already the active state: nothing applied
    EXPECT_TRUE(mark->activeSelf());
    script->SetActivated(false);
    EXPECT_EQ(script->State(), 0);
}

TEST_F(ActivationScriptTest, AStateChangesOnlyWhatItNames) {
    ActivationScript* script = Make(2);
    engine::GameObject* labelObject = engine::GameObject::Create("Label");
    auto* label = labelObject->AddComponent<ui::TextMesh>();
    label->SetText("keep");
    labelObject->transform()->SetLocalPosition({1, 2, 3});
    // State 1 has only its colour flag on. State 0 sets everything else, so whatever state 1
    // wrongly touched would differ from the values left by state 0.
    Data colourOnly;
    colourOnly.colorEnabled = true;
    colourOnly.color = engine::Color(1, 0, 0, 1);
    Add(script, 1, labelObject, colourOnly);
    Data everything = Shown(true);
    everything.textEnabled = true;
    everything.text = "moved";
    everything.localPositionEnabled = true;
    everything.localPosition = {4, 5, 6};
    everything.localRotationEnabled = true;
    everything.localRotation = {0, 0, 90};
    everything.localScaleEnabled = true;
    everything.localScale = {2, 2, 2};
    Add(script, 0, labelObject, everything);
    script->gameObject()->SetActive(true);
    EXPECT_EQ(label->text(), "moved");
    // Compared with a tolerance, since Euler angles read back from a transform may carry rounding
    // error.
    EXPECT_NEAR(labelObject->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // Hidden by hand after state 0 showed it; state 1 must leave the activity alone.
    labelObject->SetActive(false);
    script->SetState(1);
    EXPECT_EQ(label->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(label->text(), "moved");
    EXPECT_EQ(labelObject->transform()->localPosition(), engine::Vector3(4, 5, 6));
    EXPECT_EQ(labelObject->transform()->localScale(), engine::Vector3(2, 2, 2));
    EXPECT_FALSE(labelObject->activeSelf());
}

TEST_F(ActivationScriptTest, StateStringIsTheDescriptionElseTheNumber) {
    ActivationScript* script = Make(2);
    script->states[1].description = "Locked";
    script->gameObject()->SetActive(true);
    // State 0 has no description, so its number is used as the text.
    EXPECT_EQ(script->StateString(), "0");
    script->SetState(1);
    EXPECT_EQ(script->StateString(), "Locked");
}

// With an empty list even state 0 is out of range. The calls must return without indexing the
// vector, and the state stays at 0.
TEST_F(ActivationScriptTest, WithoutStatesNothingHappens) {
    ActivationScript* script = Make(0);
    script->gameObject()->SetActive(true);
    script->SetState(0);
    script->SetActivated(true);
    EXPECT_EQ(script->State(), 0);
    EXPECT_FALSE(script->Activated());
}

class InterfaceElementTest : public kr_test::EngineTest {
protected:
    // Built anew for each test by a lambda called on the spot. Two frames are needed so that a
    // sprite can be switched from one name to another.
    std::shared_ptr<ui::SpriteCollection> atlas = [] {
        auto made = std::make_shared<ui::SpriteCollection>();
        made->Add("frame", {10, 10, 0});
        made->Add("other", {10, 10, 0});
        return made;
    }();
};

// An object with both a sprite and a label is treated as a label. One with neither still gets an
// adapter, never null here, that answers with white and a size of one but knows its object.
TEST_F(InterfaceElementTest, TheObjectsKindPicksTheAdapter) {
    engine::GameObject* both = engine::GameObject::Create("Both");
    both->AddComponent<ui::Sprite>();
    both->AddComponent<ui::TextMesh>()->SetText("label");
    EXPECT_EQ(GetGameObjectInterfaceElement(*both)->GetText(), "label");  // the label comes first
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    std::unique_ptr<InterfaceElementBase> element = GetGameObjectInterfaceElement(*bare);
    EXPECT_EQ(element->GetColor(), engine::Color::white());
    EXPECT_EQ(element->GetSize(), engine::Vector3::one());
    EXPECT_EQ(element->GetGameObject(), bare);
}

TEST_F(InterfaceElementTest, SpriteTextIsTheFrameNameAndEmptyKeepsIt) {
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<ui::Sprite>();
    sprite->SetSprite(atlas, "frame");
    ActivationScriptSprite element(*sprite);
    // An empty text leaves the frame alone, so a state without a frame name doesn't blank the
    // sprite.
    element.SetText("");
    EXPECT_EQ(element.GetText(), "frame");
    element.SetText("other");
    EXPECT_EQ(element.GetText(), "other");
}

TEST_F(InterfaceElementTest, SizeWorksOnSlicedSpritesOnly) {
    auto* sliced = engine::GameObject::Create("Sliced")->AddComponent<ui::SlicedSprite>();
    ActivationScriptSprite slicedElement(*sliced);
    slicedElement.SetSize({30, 40, 7});
    // Only width and height are taken over: the 7 passed as depth reads back as 1.
    EXPECT_EQ(slicedElement.GetSize(), engine::Vector3(30, 40, 1));
    auto* clipped = engine::GameObject::Create("Clipped")->AddComponent<ui::ClippedSprite>();
    ActivationScriptSprite clippedElement(*clipped);
    // A clipped sprite has no size handling here: the call is logged as an error, and the size
    // still reads as one in every direction.
    clippedElement.SetSize({30, 40, 7});
    EXPECT_EQ(clippedElement.GetSize(), engine::Vector3::one());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Unsupported Sprite Type! You must assign needed action to ClippedSprite."));
}

TEST_F(InterfaceElementTest, AGoneTargetReadsDefaults) {
    engine::GameObject* object = engine::GameObject::Create("Label");
    ActivationScriptTextLabel element(*object->AddComponent<ui::TextMesh>());
    // Destroyed at once, while the adapter is still in use. Reads then give white and empty text,
    // writes do nothing, and the object reads as null, so an adapter may outlive its target.
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(element.GetColor(), engine::Color::white());
    EXPECT_EQ(element.GetText(), "");
    element.SetText("ignored");
    element.SetLocalPosition({1, 1, 1});
    EXPECT_EQ(element.GetGameObject(), nullptr);
}

}  // namespace
