// The zoom button and screen against a stand-in camera that switches on `ChangeZoomState` and
// reports `ZoomStateChanged`, as the battle camera does.
#include "src/hud/controls/zoom_screen.h"

#include <gtest/gtest.h>

#include "platform/ui/ui_item.h"
#include "src/battle/battle_controller.h"
#include "src/hud/table/stat_table.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/fx/cameras/ground_camera_ug.h"
#include "src/gui/widgets/state_event_sender.h"
#include "src/hud/controls/zoom_button.h"
#include "src/vehicles/base/battle_camera_state.h"
#include "tests/hud/hud_tree.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::At;

// Takes the camera's place on both sides: it answers IsZoomed for code that asks, and it turns
// each ChangeZoomState event into a switch followed by a ZoomStateChanged event.
class CameraStandIn : public BattleCameraState {
public:
    CameraStandIn() { Dispatcher::Subscribe(EventId::ChangeZoomState, {this, &CameraStandIn::Switch}, 3); }
    // The handler is bound to this object, so it has to be removed with the same object and method
    // pair before the camera goes; otherwise the dispatcher would keep a pointer to a destroyed
    // camera.
    ~CameraStandIn() override { Dispatcher::Unsubscribe(EventId::ChangeZoomState, {this, &CameraStandIn::Switch}); }
    bool IsZoomed() const override { return zoomed; }
    void Switch(EventId, EventInfo*) {
        // The state flips before the event is sent, so a listener that calls IsZoomed from its
        // handler gets the same answer as the payload.
        zoomed = !zoomed;
        EventInfo_B changed(zoomed);
        Dispatcher::SendLocalEvent(EventId::ZoomStateChanged, &changed);
    }
    bool zoomed = false;
};

class ZoomTest : public kr_test::VehicleTest {
protected:
    ZoomTest() {
        // The link is set before any widget is created, so the zoom state can be queried from
        // their first activation on.
        UpwardLink<BattleCameraState>::Install(&camera);
        engine::GameObject::Create("BattleCamera")->AddComponent<GroundCameraUG>();
        engine::GameObject* root = engine::GameObject::Create("Hud");
        // Both zoom widgets sit under this one root, so a single activation starts them after
        // their fields are set.
        root->SetActive(false);
        screen = At(root, "ZoomScreen")->AddComponent<ZoomScreen>();
        screen->wrapper = At(root, "ZoomScreen/Overlay")->AddComponent<StateEventSender>();
        button = At(root, "Zoom")->AddComponent<ZoomButton>();
        button->sprZoom = At(root, "Zoom/sprZoom")->AddComponent<ui::UIItem>();
        root->SetActive(true);
        table = engine::GameObject::Create("StatTable")->AddComponent<StatTable>();
        Join(false);
        MakeMine(Spawn(battle->myPlayerId));
    }
    // This body runs before the camera member is destroyed, so the link never points at a dead
    // camera.
    ~ZoomTest() override { UpwardLink<BattleCameraState>::Install(nullptr); }
    // Changes the table first and sends the visibility event second, so that listeners that look
    // at the table find it already in its new state.
    void ShowTable(bool shown) {
        if (shown) StatTable::Show({}, battle->myPlayerId, StatTable::TableState::Quit);
        else StatTable::Hide();
        EventInfo_B visibility(shown);
        Dispatcher::SendLocalEvent(EventId::OnStatTableChangeVisibility, &visibility);
    }

    CameraStandIn camera;
    ZoomScreen* screen = nullptr;
    ZoomButton* button = nullptr;
    StatTable* table = nullptr;
};

TEST_F(ZoomTest, TwoPressesZoomInAndOutAndTheScreenFollows) {
    EXPECT_FALSE(screen->IsActive());
    button->ChangeZoomState();
    EXPECT_TRUE(camera.zoomed);
    EXPECT_TRUE(screen->IsActive());
    button->ChangeZoomState();
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(ZoomTest, OpeningTheStatTableLeavesTheZoomAndAPressUnderItIsIgnored) {
    button->ChangeZoomState();
    ShowTable(true);
    EXPECT_FALSE(camera.zoomed);
    EXPECT_FALSE(screen->IsActive());
    button->ChangeZoomState();
    EXPECT_FALSE(camera.zoomed) << "the table covers the button";
    ShowTable(false);
    // Closing the table does not bring back the zoom that was on before it opened.
    EXPECT_FALSE(camera.zoomed);
}

TEST_F(ZoomTest, TheOwnDeathHidesTheScreenWhateverTheCameraSays) {
    button->ChangeZoomState();
    EventInfo_III killed(battle->myPlayerId, 2, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    // The camera is still zoomed because nothing asked it to switch; the screen hid because of the
    // death alone.
    EXPECT_TRUE(camera.zoomed);
    EXPECT_FALSE(screen->IsActive());
}

}  // namespace
