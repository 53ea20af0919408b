/*
 * Checks the turn-back button against a flying vehicle that reloads the manoeuvre for 20 s: the
 * icon colour and the bar follow the reload, and a touch reaches the vehicle as the "Turn Around"
 * input only when the turn is available. The fixture installs the reload record first, then builds
 * the button, and brings in the vehicle last. Time is stepped in 0.02 s frames, and the tests tell
 * the states apart by IsActive, the icon colour and the bar.
 */
#include "src/hud/controls/turn_back_button.h"

#include <gtest/gtest.h>

#include "platform/engine/json.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/game_data.h"
#include "src/data/records/non_consumable_info.h"
#include "src/gui/widgets/progress_bar.h"
#include "tests/hud/hud_tree.h"
#include "tests/hud/touch_hud.h"
#include "tests/vehicles/support/test_flight.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;

constexpr engine::Vector2 kTurnBackAt{800.0f, 300.0f};
// The two colours differ, so the icon's colour alone tells whether the button is available.
constexpr engine::Color kUp{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kDown{0.5f, 0.5f, 0.5f, 1.0f};

// The button on screen, then the own flying vehicle enters the battle with a 20 s reload.
class TurnBackButtonTest : public kr_test::TouchHudOver<kr_test::VehicleTest> {
protected:
    TurnBackButtonTest() {
        // Installed before the button and the plane exist, so both are created with the 20 s
        // reload time already in the data.
        GameData::nonConsumableInfo = std::make_shared<NonConsumableInfo>(
            NonConsumableInfo::FromList(Json::parse(R"([{"name": "air_turn", "reloadTime": 20}])")));
        ui::UIItem* item = ButtonAt("TurnBack", kTurnBackAt);
        engine::GameObject* object = item->gameObject();
        object->SetActive(false);
        button = object->AddComponent<TurnBackButton>();
        button->turnBackButton = item;
        button->sprIcon = At(object, "Icon")->AddComponent<ui::Sprite>();
        button->sprIconUpColor = kUp;
        button->sprIconDownColor = kDown;
        button->bar = At(object, "Bar")->AddComponent<ProgressBar>();
        button->bar->fillerSliced = At(object, "Bar/Filler")->AddComponent<ui::SlicedSprite>();
        object->SetActive(true);

        Join(false);
        plane = engine::GameObject::Create("Plane")->AddComponent<kr_test::TestFlight>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        battle->myVehicle = plane;
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }
    // Makes one complete press: touch, two frames, read the input, lift. The input is read before
    // the lift because it is the held state that matters, and the last frame lets the release take
    // effect before the caller goes on.
    bool Held() {
        Touch(0, kTurnBackAt);
        Frames(2, 0.02f);  // the vehicle reads the input before the touch lands in a frame
        const bool held = Button("Turn Around");
        Lift(0);
        Frame();
        return held;
    }

    TurnBackButton* button = nullptr;
    kr_test::TestFlight* plane = nullptr;
};

TEST_F(TurnBackButtonTest, TheBarFillsOverTheReloadAndAPressDuringItWritesNothing) {
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(button->sprIcon->color(), kDown);
    // 10 s of the 20 s reload gives a bar at 0.5.
    For(10.0f, 0.02f);
    EXPECT_NEAR(button->bar->Percentage(), 0.5f, 0.01f);
    EXPECT_FALSE(Held());
    EXPECT_TRUE(plane->turnBackData.IsReloading());

    // With the frames already spent in Held this passes 20 s in total, so the reload is over.
    For(10.0f, 0.02f);
    EXPECT_TRUE(button->IsActive());
    EXPECT_EQ(button->sprIcon->color(), kUp);
    EXPECT_FALSE(button->bar->gameObject()->activeSelf());
}

TEST_F(TurnBackButtonTest, APressWhileAvailableStartsTheTurnAndTheButtonGoesUnavailable) {
    // The extra 0.1 s carries the time clearly past the end of the 20 s reload.
    For(20.1f, 0.02f);
    ASSERT_TRUE(button->IsActive());
    EXPECT_TRUE(Held());
    EXPECT_FALSE(plane->turnBackData.IsWaiting());
    EXPECT_FALSE(button->IsActive());
    EXPECT_TRUE(button->bar->gameObject()->activeSelf());
    // The bar has started again from empty: 0.01 of the reload is 0.2 s, more than the few frames
    // since the press.
    EXPECT_LT(button->bar->Percentage(), 0.01f);
}

TEST_F(TurnBackButtonTest, AButtonThatGoesAwayWhileHeldLeavesNothingHeld) {
    For(20.1f, 0.02f);
    Touch(0, kTurnBackAt);
    Frames(2, 0.02f);
    ASSERT_TRUE(Button("Turn Around"));
    // The touch is not lifted first, so the held input can end only because the button was
    // deactivated.
    button->gameObject()->SetActive(false);
    EXPECT_FALSE(Button("Turn Around"));
}

TEST_F(TurnBackButtonTest, ATurnBackNoticeFromAPeerChangesNothing) {
    // The reload is still running at this point, so the button starts out unavailable and the
    // peer's notice must not make it available.
    FromPeer(EventId::TurnBack, EventInfo_B(false));
    EXPECT_FALSE(button->IsActive());
}

}  // namespace
