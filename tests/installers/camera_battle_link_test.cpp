/*
 * Follows the battle camera from the destruction of the player's own vehicle to the view of its
 * killer and back, and checks the zoom and transform that the link hands on. The fixture joins a
 * room with one peer and spawns a vehicle for each side. A kill arrives either through this
 * client's dispatcher or as an event raised by a peer, and DeathAnimationDone then turns the
 * camera to the killer. A kill reported by a client that does not own the victim is refused on the
 * way, so the camera never learns of a killer.
 */
#include "src/installers/camera_battle_link.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/net/scripted_peer.h"
#include "platform/net/test_room.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/net_event_adapter.h"
#include "src/fx/cameras/ground_camera_ug.h"
#include "src/fx/cameras/vehicle_marker.h"
#include "src/vehicles/base/fx_vehicle_adapter.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/testing/maths_near.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

using kr_test::TestVehicle;

// Where the camera begins, and where it must stand again once the killer's vehicle is gone.
const engine::Vector3 kStart{0.0f, 40.0f, -40.0f};

// This client (A, the master) and peer B in one room, A's vehicle followed by the battle camera.
class CameraBattleLinkTest : public kr_test::VehicleTest {
protected:
    // The room is joined first because both spawns need ids that come from it: the local player's
    // from `battle` and the peer's from its actor number.
    CameraBattleLinkTest() {
        Join(false);
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(kStart);
        cameraObject->AddComponent<render::Camera>();
        rig = cameraObject->AddComponent<GroundCameraUG>();
        mine = WithLooks(Spawn(battle->myPlayerId));
        theirs = WithLooks(Spawn(peer->Actor(), 0, {}, peer->Actor()));
        MakeMine(mine);
    }
    // The adapter supplies the FxVehicle that VehicleInView is compared with, and the look point
    // hangs under the vehicle so that it moves along with it.
    TestVehicle* WithLooks(TestVehicle* vehicle) {
        vehicle->gameObject()->AddComponent<FxVehicleAdapter>();
        engine::GameObject* look = engine::GameObject::Create("LookPoint");
        look->transform()->SetParent(vehicle->transform(), false);
        vehicle->SetLookPoint(look->transform());
        return vehicle;
    }
    // Sends a dispatcher event from `from` to everyone else in the room.
    void SendFrom(net::ScriptedPeer& from, EventId id, const EventInfo& info) {
        net::Writer out;
        Dispatcher::NetEventAdapter::WriteBody(out, static_cast<std::int32_t>(id), &info);
        net::CustomValue body;
        body.code = Dispatcher::NetEventAdapter::TYPE_CODE;
        body.bytes = out.Take();
        from.RaiseEvent(Dispatcher::DISPATCHER_EVENT_CODE, net::Value(std::move(body)));
        // Gives the room time to deliver, so the event has been handled or refused when this
        // returns.
        Run(0.1);
    }
    // The cast gives null for another state and for no state at all, so both count as not showing
    // the killer.
    bool ShowsKiller() const { return dynamic_cast<const ShowKillerState*>(rig->CurrentState()) != nullptr; }

    GroundCameraUG* rig = nullptr;
    TestVehicle* mine = nullptr;
    TestVehicle* theirs = nullptr;
};

TEST_F(CameraBattleLinkTest, APeersKillShowsItsVehicleUnmarkedUntilItsPlayerLeaves) {
    auto* marker = theirs->gameObject()->AddComponent<VehicleMarker>();
    engine::GameObject* hull = engine::GameObject::Create("Hull");
    hull->transform()->SetParent(theirs->transform(), false);
    hull->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::make_shared<render::Material>("Hull", "Any"));
    // Runs after the hull's renderer has been added, so that the vehicle's list of renderers
    // includes it.
    theirs->RefreshRenderers();
    theirs->vehicleMarker = marker;
    EventInfo_I pooled(peer->Actor());
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsPooled, &pooled);
    runtime.RunFrames(3, 0.1f);
    theirs->SetIsMarked(true);
    // Without this the later check that the mark is gone could pass on a vehicle that was never
    // marked.
    ASSERT_TRUE(theirs->IsMarked());

    // B's shell took the last armour: A's vehicle tells the room who destroyed it.
    EventInfo_III killed(mine->data->playerId, peer->Actor(), 0);
    Dispatcher::Send(EventId::TankKilled, &killed, Dispatcher::EventTargetType::ToAll);
    // The kill alone names the killer; the view changes after the victim's death animation is
    // reported as done.
    Dispatcher::SendLocalEvent(EventId::DeathAnimationDone);
    EXPECT_TRUE(ShowsKiller());
    EXPECT_EQ(rig->VehicleInView(), theirs->GetComponent<FxVehicle>());
    EXPECT_FALSE(theirs->IsMarked());

    // B leaves: its vehicle object goes, and says so with `TankLeftTheGame`.
    engine::Object::Destroy(theirs->gameObject());
    // Destroy takes effect with the frame, so one has to run before the vehicle is gone and the
    // camera lets go of it.
    runtime.RunFrames(1, 0.1f);
    EXPECT_FALSE(ShowsKiller());
    EXPECT_TRUE(kr_test::Near(rig->transform()->position(), kStart));
}

TEST_F(CameraBattleLinkTest, AThirdClientsKillOfTheOwnVehicleIsDropped) {
    net::ScriptedPeer& third = room.AddPeer("c", "app", "v1");
    Run(0.1);
    third.JoinRoom("r");
    Run(0.1);
    // The payload is the one that works in the test above. Only the sender differs: the third
    // client is not the owner of the destroyed vehicle.
    SendFrom(third, EventId::TankKilled, EventInfo_III(mine->data->playerId, peer->Actor(), 0));
    Dispatcher::SendLocalEvent(EventId::DeathAnimationDone);
    EXPECT_FALSE(ShowsKiller());
    EXPECT_EQ(rig->Killer(), nullptr);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error,
                                 "TankKilled (504) from player " + std::to_string(third.Actor()) + " refused"));
}

TEST_F(CameraBattleLinkTest, TheVehiclesReadTheLiveCamerasZoom) {
    // The same link object is asked before and after the zoom event, so the answer has to come
    // from the live camera and not from a value taken when the link was made.
    CameraBattleLink link;
    EXPECT_FALSE(link.IsZoomed());
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    EXPECT_TRUE(link.IsZoomed());
    EXPECT_EQ(link.TurretIndicationZoomSqrDist(), 2000.0f);
    EXPECT_EQ(link.CameraTransform(), rig->transform());
}

}  // namespace
