/*
 * Checks a row of five star buttons that acts as a rating: pressing one lights it and those before
 * it, and allows the rate button to be used. The fixture builds the row, then runs a frame so that
 * Start can register for the presses. Tests press a star by raising its item's event and read the
 * row back as a string, so a press on the third gives "***..".
 */
#include "src/gui/widgets/give_me_5ve_stars.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/ui_item.h"
#include "src/gui/widgets/activated_up_down_button.h"
#include "src/gui/widgets/tween_scale.h"
#include "tests/testing/engine_fixture.h"

namespace {

class GiveMe5veStarsTest : public kr_test::EngineTest {
protected:
    GiveMe5veStarsTest() {
        stars = engine::GameObject::Create("Stars")->AddComponent<GiveMe5veStars>();
        for (int i = 1; i <= 5; ++i) {
            engine::GameObject* object = engine::GameObject::Create("star" + std::to_string(i));
            object->AddComponent<ui::UIItem>();
            // The buttons sit on parentless objects, so they outlive the widget when its object is
            // destroyed.
            stars->starsButtons.emplace_back(object->AddComponent<ui::ToggleButton>());
        }
        stars->btnRateThisGame = engine::GameObject::Create("btnRate")->AddComponent<ActivatedUpDownButton>();
        stars->tweenScale = engine::GameObject::Create("Row")->AddComponent<TweenScale>();
        Frames(1);
    }
    void Press(int star) {
        // Stars are numbered from 1 and the list from 0; the argument must be 1 to 5.
        ui::UIItem* item = stars->starsButtons[static_cast<std::size_t>(star - 1)]->uiItem.Get();
        item->OnDownUIItem.Invoke(item);
    }
    std::string Lit() const {
        std::string lit;
        for (const auto& star : stars->starsButtons) lit += star->IsOn() ? '*' : '.';
        return lit;
    }
    GiveMe5veStars* stars = nullptr;
};

TEST_F(GiveMe5veStarsTest, APressedStarLightsItselfAndThoseBefore) {
    // The count is 1 before any press, though the rate button is still off.
    EXPECT_EQ(stars->CountOfStars(), 1);
    EXPECT_FALSE(stars->btnRateThisGame->Activated());
    Press(3);
    EXPECT_EQ(Lit(), "***..");
    EXPECT_EQ(stars->CountOfStars(), 3);
    EXPECT_TRUE(stars->btnRateThisGame->Activated());
    Press(1);
    EXPECT_EQ(Lit(), "*....");
    EXPECT_EQ(stars->CountOfStars(), 1);
}

TEST_F(GiveMe5veStarsTest, EachStarIsHeardOnceAndNotAfterDestruction) {
    stars->Start();  // a second registration replaces the first
    Press(2);
    EXPECT_EQ(Lit(), "**...");
    engine::Object::DestroyImmediate(stars->gameObject());
    auto* star = engine::GameObject::Find("star4")->GetComponent<ui::ToggleButton>();
    star->uiItem->OnDownUIItem.Invoke(star->uiItem.Get());
    // The button does not light itself on this event, so staying dark shows that the destroyed
    // widget no longer listens.
    EXPECT_FALSE(star->IsOn());
}

TEST_F(GiveMe5veStarsTest, ShowMeFXPlaysTheTween) {
    stars->ShowMeFX();
    EXPECT_TRUE(stars->tweenScale->IsTweenInProgress());
}

}  // namespace
