// The hangar camera through the real link: the pager's pages allow or stop its turning and the
// module page sends it to the module shop's module on the vehicle shop's model, whose camera
// parameters it hears once; look points missing from a model are told.
#include "src/installers/hangar_camera_link.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "src/core/dispatcher.h"
#include "src/core/json_prefs.h"
#include "src/data/game_titles.h"
#include "src/fx/cameras/hangar_camera_controller.h"
#include "src/fx/cameras/hangar_vehicle_cam_params.h"
#include "src/gui/pages/gui_pager.h"
#include "src/hangar/cam_look_points.h"
#include "src/hangar/module_shop.h"
#include "src/hangar/vehicle_shop.h"
#include "src/installers/links_installer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// Returns the child's transform, so that calls can be chained to build a branch of the model from
// the top down.
engine::Transform* Child(engine::Transform* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent, false);
    return child->transform();
}

class HangarCameraLinkTest : public kr_test::EngineTest {
protected:
    HangarCameraLinkTest() {
        LinksInstaller::Install();
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // Inactive while the pages are filled in, so that the pager wakes up with its full list.
        // Of the two pages only MainMenu allows the camera to turn.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"MainMenu", "Armory"}) {
            GUIPager::Page page;
            page.name = name;
            page.allowCamRotation = page.name == "MainMenu";
            pager->pages.push_back(page);
        }
        pagerObject->SetActive(true);
        GUIPager::SetActivePage("MainMenu");

        // The shown vehicle: the model under it carries the look points and the camera parameters.
        vehicle = engine::GameObject::Create("Vehicle")->AddComponent<HangarVehicle>();
        engine::Transform* model = Child(vehicle->transform(), "Model");
        engine::Transform* points = Child(model, "CamLookPoints");
        for (ModuleType type : kModuleTypes) {
            // Each look point bears the name of its module type, by which it is looked up. The
            // pivot under it lies 2 units along its local z axis.
            engine::Transform* look = Child(points, std::string(EnumNames::Name(type)).c_str());
            look->SetPosition({1.0f, 1.0f, 1.0f});
            Child(look, "pivot")->SetLocalPosition({0.0f, 0.0f, 2.0f});
        }
        params = Child(model, "CamParams")->gameObject()->AddComponent<HangarVehicleCamParams>();
        // Differs from the camera's starting z of -6.5, so a test can tell that the limit really
        // came from these parameters.
        params->minDistanceToVehicle = -7.0f;
        VehicleShop::SetHangarVehicleInView(vehicle);
        // The module's type decides which look point the module page flies to, here the one named
        // Cannon.
        auto module = std::make_shared<ModuleData>(JsonPrefs(std::string_view(R"({"type": "Cannon"})")));
        engine::GameObject::Create("ModuleShop")->AddComponent<ModuleShop>()->SetModuleInViewData(module);

        wrapper = engine::GameObject::Create("CamWrapper");
        engine::Transform* camera = Child(wrapper->transform(), "Camera");
        camera->SetLocalPosition({0.0f, 0.0f, -6.5f});
        // The controller's `cam` must be set before it wakes, so the wrapper is switched on only
        // after the camera has been assigned.
        wrapper->SetActive(false);
        rig = wrapper->AddComponent<HangarCameraController>();
        rig->cam = camera->gameObject()->AddComponent<render::Camera>();
        wrapper->SetActive(true);
        Frames(1);
    }
    float Yaw() const { return wrapper->transform()->eulerAngles().y; }

    HangarVehicle* vehicle = nullptr;
    HangarVehicleCamParams* params = nullptr;
    engine::GameObject* wrapper = nullptr;
    HangarCameraController* rig = nullptr;
};

TEST_F(HangarCameraLinkTest, PagesAllowTheTurnAndTheModulePageFliesToTheModuleInView) {
    const float before = Yaw();
    // No page change is needed here: the constructor already made MainMenu the active page.
    Frames(10);
    EXPECT_GT(Yaw(), before) << "the main menu lets the camera turn";

    // With logging on, the controller writes a line for each time it hears of loaded parameters,
    // and the test counts those lines.
    rig->logEnabled = true;
    // Selected twice on purpose. A listener added at each selection without removing the earlier
    // one would hear the parameters twice.
    Dispatcher::SendLocalEvent(EventId::VehicleSelected);
    Dispatcher::SendLocalEvent(EventId::VehicleSelected);
    vehicle->SetCamParams(params);
    EXPECT_FLOAT_EQ(rig->maxCameraZoomZ, -7.0f);
    int heard = 0;
    for (const auto& entry : log.Entries()) heard += entry.text == "OnCamParamsLoaded()" ? 1 : 0;
    EXPECT_EQ(heard, 1) << "two vehicle changes, one listener";
    // The new limit of -7 lies half a unit behind the camera's -6.5, so it first zooms out and
    // goes back to orbiting when it gets there.
    Frames(3);
    EXPECT_EQ(rig->State(), HangarCameraController::States::ZoomingOut);
    Frames(20);
    EXPECT_EQ(rig->State(), HangarCameraController::States::Orbiting);

    GUIPager::SetActivePage("Armory");
    // Checked without a frame in between: the change of page itself starts the approach.
    EXPECT_EQ(rig->State(), HangarCameraController::States::Approaching);
    ASSERT_NE(rig->CurrentCamLookTransform(), nullptr);
    EXPECT_EQ(rig->CurrentCamLookTransform()->LookTransform->gameObject()->name(), "Cannon");
    Frames(40);
    EXPECT_EQ(rig->State(), HangarCameraController::States::Still);
    const float still = Yaw();
    Frames(5);
    EXPECT_FLOAT_EQ(Yaw(), still) << "the module page stops the turn";

    GUIPager::SetActivePage("MainMenu");
    // Leaving the module page does not resume the orbit at once; the camera first has its way back
    // to travel.
    EXPECT_EQ(rig->State(), HangarCameraController::States::ReturningBackToOrbiting);
}

TEST_F(HangarCameraLinkTest, AModelWithoutTheLookPointIsToldButNotInZundrak) {
    const struct {
        Game title;
        bool told;
    } cases[] = {{Game::Ugrastan, true}, {Game::Zundrak, false}};
    // Removed immediately and not at the end of a frame, because the lookups follow in the same
    // frame. Child 0 is the model, the first thing the fixture put under the vehicle.
    engine::Object::DestroyImmediate(vehicle->transform()->GetChild(0)->Find("CamLookPoints")->gameObject());
    for (const auto& c : cases) {
        // The error of the Ugrastan case would otherwise still be in the log when Zundrak is
        // checked for silence.
        log.Clear();
        GameTitles::SetCurrentGame(c.title);
        const CamLookTransform found = FindCamLookTransform(ModuleType::Engine);
        EXPECT_FALSE(found.LookTransform);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "lookTransform == null"), c.told) << static_cast<int>(c.title);
    }
    GameTitles::SetCurrentGame(Game::Ugrastan);  // the title is program-wide: the next test starts in the default
}

}  // namespace
