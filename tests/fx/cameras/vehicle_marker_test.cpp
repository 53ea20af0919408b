/*
 * Gives a fake vehicle a set of named parts, lets the marker build outline materials for them and
 * checks which parts get one and how marking swaps them. The build starts with the pooling notice
 * for the vehicle's player and runs over several frames, so parts have to be added before `Build`.
 * Marking works only after that.
 */
#include "src/fx/cameras/vehicle_marker.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/cameras/ground_camera.h"
#include "src/fx/cameras/outline_exempt.h"
#include "src/fx/scenery/crash_transform_vehicle.h"
#include "tests/fx/cameras/camera_fixture.h"

namespace {

using kr_test::FakeVehicle;

// Has no code of its own; a part that carries it is exempt through the base type `OutlineExempt`.
struct Decal : engine::Behaviour, OutlineExempt {};

class VehicleMarkerTest : public kr_test::CameraTest {
protected:
    VehicleMarkerTest() {
        vehicle = Vehicle(4);
        marker = vehicle->gameObject()->AddComponent<VehicleMarker>();
    }
    // Hangs the part below the vehicle unless another parent is given, and enters its renderer in
    // the vehicle's list. Every part gets a material of its own, so a test can tell whether
    // exactly that one came back.
    render::MeshRenderer* Part(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->transform()->SetParent(parent != nullptr ? parent : vehicle->transform(), false);
        auto* renderer = part->AddComponent<render::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<render::Material>(name, std::string(VehicleMarker::SHADER_BUMPED_SPECULAR_RGBMASK)));
        vehicle->renderers.emplace_back(renderer);
        return renderer;
    }
    // Sends the pooling notice and counts the frames until the marker is built.
    int Build() {
        EventInfo_I pooled(vehicle->playerId);
        Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsPooled, &pooled);
        int frames = 0;
        // The limit ends the loop if the marker never finishes; the result is then 100.
        while (!marker->IsInitialized() && frames < 100) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    FakeVehicle* vehicle = nullptr;
    VehicleMarker* marker = nullptr;
};

TEST_F(VehicleMarkerTest, FortyFiveRenderersTakeThreeCollectingAndFifteenCreatingFrames) {
    for (int i = 0; i < 45; ++i) Part("Hull" + std::to_string(i));
    // 45 renderers in 3 frames means 15 collected a frame, and 45 in 15 frames means 3 created a
    // frame.
    EXPECT_EQ(Build(), 3 + 15);
    EXPECT_EQ(marker->VehicleRenderers().size(), 45u);
    const render::MaterialPtr outline = marker->MarkedMaterialOf(vehicle->renderers[0].Get());
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->shaderName(), VehicleMarker::SHADER_BUMPED_SPECULAR_RGBMASK_OUTLINE);
    EXPECT_EQ(outline->GetColor("_OutlineColor"), VehicleMarker::OUTLINE_COLOR);
    EXPECT_FLOAT_EQ(outline->GetFloat("_Outline"), 0.04f);
    EXPECT_EQ(outline->renderQueue(), 2001);
}

TEST_F(VehicleMarkerTest, ShadowsStickersWreckPartsAndSpecialObjectsGetNoOutline) {
    render::MeshRenderer* hull = Part("Hull");
    Part("Shadow_hull");
    Part("STICKER_01");
    Part("Decal")->gameObject()->AddComponent<Decal>();
    render::MeshRenderer* wreck = Part("Wreck");
    wreck->gameObject()->AddComponent<CrashTransformVehicle>();
    // The bolt and the flag below have harmless names and are left out because of their parents:
    // the exemption of a wreck part or a special object extends to its children.
    Part("Bolt", wreck->transform());
    render::MeshRenderer* antenna = Part("Antenna");
    vehicle->specialObjects.push_back(antenna->transform());
    Part("Flag", antenna->transform());
    render::MeshRenderer* bare = Part("Bare");
    bare->SetSharedMaterial(nullptr);
    render::MeshRenderer* other = Part("Other");
    other->SetSharedMaterial(std::make_shared<render::Material>("Other", "Custom"));

    Build();
    // Of the ten parts, `Hull`, `Bare` and `Other` remain. `Bare` stays in the list although it
    // has no material to outline: it brings a warning and has no marked material. `Other` has a
    // shader of a different name and gets the diffuse outline.
    ASSERT_EQ(marker->VehicleRenderers().size(), 3u);
    EXPECT_EQ(marker->VehicleRenderers()[0].Get(), hull);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, R"("name":"Bare")"));
    EXPECT_EQ(marker->MarkedMaterialOf(bare), nullptr);
    EXPECT_EQ(marker->MarkedMaterialOf(other)->shaderName(), VehicleMarker::SHADER_DIFFUSE_ALPHAMASK_OUTLINE);
}

TEST_F(VehicleMarkerTest, MarkingSwapsTheSetsAndUnmarkingRestoresTheExactMaterials) {
    render::MeshRenderer* hull = Part("Hull");
    const render::MaterialPtr own = hull->sharedMaterial();
    marker->SetMarked(true);
    EXPECT_FALSE(marker->IsMarked()) << "not built yet";
    Build();
    marker->SetMarked(true);
    // Marking twice must not take the outline for the part's own material, or unmarking would
    // bring the outline back instead of `own`.
    marker->SetMarked(true);
    EXPECT_EQ(hull->sharedMaterial(), marker->MarkedMaterialOf(hull));
    marker->SetMarked(false);
    EXPECT_EQ(hull->sharedMaterial(), own);
}

TEST_F(VehicleMarkerTest, ZoomingThinsTheOutlineAtOnce) {
    Part("Hull");
    auto* rig = cameraObject->AddComponent<GroundCamera>();
    // Has to be set before the announcement, so that the battle already names this vehicle as the
    // own one when the camera hears of it.
    battle.mine = vehicle;
    Dispatcher::SendLocalEvent(EventId::MainTankAppeared);
    Build();
    Dispatcher::SendLocalEvent(EventId::ChangeZoomState);
    ASSERT_TRUE(rig->IsZoomed());
    // No frame runs after the zoom event, so the width has to change from 0.04 to 0.01 while the
    // event is being handled.
    EXPECT_FLOAT_EQ(marker->MarkedMaterialOf(vehicle->renderers[0].Get())->GetFloat("_Outline"), 0.01f);
}

TEST_F(VehicleMarkerTest, AMarkerWithoutAVehicleIgnoresThePoolingNotice) {
    auto* orphan = engine::GameObject::Create("Orphan")->AddComponent<VehicleMarker>();
    // The fixture's own marker hears this notice too, but its vehicle belongs to player 4, so the
    // 0 does not concern it.
    EventInfo_I pooled(0);
    Dispatcher::SendLocalEvent(EventId::BattleVehicleMaterialsPooled, &pooled);
    Frames(2);
    EXPECT_FALSE(orphan->IsInitialized());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
