// The program's own scenes drawn into the window: the loading scene's label shows its text inside
// its box, the hangar's battle button fills its rectangle and takes a mouse click, its vehicle
// stands where the hangar camera projects it, the battle's own tank stands where the main camera
// projects it and held keys of the key map drive it, turn its turret and fire its gun, and the
// final table's rows read over the battle behind them.
#include <SDL.h>

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/ui_item.h"
#include "platform/window/interface_pass.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/hud/table/stat_table.h"
#include "src/hud/table/stat_table_row.h"
#include "src/gui/pages/main_menu_buttons.h"
#include "src/startup/loading.h"
#include "src/vehicles/base/vehicle_controller.h"
#include "tests/bots/support/battle_scene.h"
#include "tests/hangar/support/hangar_placement_fixture.h"
#include "tests/testing/engine_fixture.h"
#include "tests/window/window_picture.h"

namespace {

using kr_test::BattleScene;
using kr_test::Picture;

// Rounds each channel to the nearest byte after clamping it to 0..1, so 0.5 gives 127.5 and then
// 128, and 1.2 gives 255. Alpha is fixed at 255, since Picture::CountNear compares only red, green
// and blue.
engine::Color32 ToBytes(engine::Color c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// Only queues the event: the engine hears of the key at the next Window::PollEvents, so each push
// in the tests is followed by a poll. A key pushed down counts as held until its release is pushed
// and polled.
void PushKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// The window's pixels of a screen point (the window is as large as the screen).
void PushClick(engine::Vector2 screen, int windowHeight) {
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(screen.x);
    // Mouse rows count from the top and screen points from the bottom: in a window 720 high,
    // screen y 100 becomes row 619.
    event.button.y = windowHeight - 1 - static_cast<int>(screen.y);
    event.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
}

class WindowLoadingTest : public kr_test::EngineTest {
protected:
    WindowLoadingTest() { engine::Application::SetStreamingAssetsPath(std::filesystem::path(KR_SOURCE_DIR) / "content"); }
};

TEST_F(WindowLoadingTest, ALabelOfTheLoadingSceneShowsItsTextInsideItsBox) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    Loading::contentHost = "https://localhost:1";  // nothing listens: the start-up says so on screen
    engine::SceneManager::LoadScene("LoadingScene");
    const ui::TextMesh* label = nullptr;
    engine::Rect box;
    // A limit in real time: if no label qualifies, the loop ends after about 30 seconds and the
    // check below fails instead of the test hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (label == nullptr && std::chrono::steady_clock::now() < deadline) {
        Frames(1);
        for (ui::TextMesh* candidate : engine::FindObjectsOfType<ui::TextMesh>()) {
            const engine::Rect rect = kr_test::ScreenRect(*candidate->transform(), candidate->GetMeshBounds());
            // The label must be enabled, hold more than three characters and lie wholly on the
            // 1280 by 720 screen. A box past the edge would read Picture::At's black for the
            // missing pixels and spoil the counts.
            if (candidate->isActiveAndEnabled() && candidate->FormattedText().size() > 3 && rect.width > 8.0f &&
                rect.xMin() >= 0.0f && rect.xMax() <= 1280.0f && rect.yMin() >= 0.0f && rect.yMax() <= 720.0f) {
                label = candidate;
                box = rect;
                break;
            }
        }
    }
    ASSERT_NE(label, nullptr) << "no label with text on the loading screen";
    const Picture with = kr_test::Snap(*shown);
    const int inked = with.CountNear(box, ToBytes(label->color()), 24);
    EXPECT_GT(inked, 10) << "\"" << label->FormattedText() << "\" shows no glyphs in its box";
    label->gameObject()->SetActive(false);
    const Picture without = kr_test::Snap(*shown);
    // With the label off, fewer than a quarter of the matching pixels may remain: of 200, at most
    // 49. A background of nearly the label's colour would fail here.
    EXPECT_LT(without.CountNear(box, ToBytes(label->color()), 24), inked / 4) << "the ink was the label's";
    const engine::Rect whole{0.0f, 0.0f, 1280.0f, 720.0f};
    const engine::Rect margin{box.x - 2.0f, box.y - 2.0f, box.width + 4.0f, box.height + 4.0f};
    // No frame runs between the two pictures, so the label is all that was switched. If a changed
    // pixel lay more than about two pixels outside the box, the count over the whole screen would
    // exceed the count in the widened box.
    EXPECT_EQ(with.CountChanged(without, whole), with.CountChanged(without, margin)) << "ink outside the label's box";
}

class WindowHangarTest : public kr_test::HangarPlacementTest {};

TEST_F(WindowHangarTest, TheBattleButtonFillsItsRectangleAndTakesAMouseClick) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    engine::Input::SetTouchSupported(true);
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    Frames(3);
    auto* menu = engine::FindObjectOfType<MainMenuButtons>();
    ASSERT_TRUE(menu != nullptr && menu->GoToBattleBtn() != nullptr);
    engine::GameObject* button = menu->GoToBattleBtn()->gameObject();
    // The button has no sprite: it shows as its hit box, in its name's tint.
    const auto* box = button->GetComponent<ui::HitBox>();
    ASSERT_NE(box, nullptr);
    const engine::Rect rect = kr_test::ScreenRect(*box->transform(), box->LocalBounds());
    // Guards the half-area limits below, which mean little for a tiny rectangle; for one of 200 by
    // 50 they ask for more than 5000 pixels.
    ASSERT_GT(rect.width * rect.height, 100.0f);

    const Picture with = kr_test::Snap(*shown);
    const engine::Color32 expected = ToBytes(window::InterfacePass::FrameTint(button->name()));
    EXPECT_GT(with.CountNear(rect, expected, 3), static_cast<int>(rect.width * rect.height * 0.5f))
        << "the button's colour does not fill its rectangle";
    button->SetActive(false);
    const Picture without = kr_test::Snap(*shown);
    // Switched on again at once, because the click below needs an active button.
    button->SetActive(true);
    EXPECT_GT(with.CountChanged(without, rect), static_cast<int>(rect.width * rect.height * 0.5f));
    const engine::Rect margin{rect.x - 2.0f, rect.y - 2.0f, rect.width + 4.0f, rect.height + 4.0f};
    EXPECT_EQ(with.CountChanged(without, {0.0f, 0.0f, 1280.0f, 720.0f}), with.CountChanged(without, margin))
        << "the button drew outside its rectangle";

    auto* item = button->GetComponentInChildren<ui::UIItem>();
    ASSERT_NE(item, nullptr);
    int clicks = 0;
    item->OnClick += [&clicks] { ++clicks; };
    PushClick(rect.center(), shown->height());
    // Polling comes before the frame so that the frame sees the queued click. Up to four frames
    // may pass, and the loop ends at the first click; two in one frame would still fail the check
    // for exactly one.
    for (int frame = 0; frame < 4 && clicks == 0; ++frame) {
        shown->PollEvents();
        Frames(1);
    }
    EXPECT_EQ(clicks, 1) << "the mouse, as a touch, did not click the button";
}

// The model the hangar's vehicle storage loads for a tank of the title, on its stand (the storage's place).
TEST_F(WindowHangarTest, TheHangarsVehicleIsDrawnWhereTheHangarCameraProjectsIt) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    Open("scnh_ug_standart");
    ASSERT_NE(scene, nullptr);
    Frames(3);
    const auto model = engine::Resources::Load<engine::ObjectTemplate>("Ugrastan/Vehicles/TankUG_hangar");
    ASSERT_NE(model, nullptr);
    const engine::GameObject* place = engine::GameObject::Find("VehicleStorage");
    ASSERT_NE(place, nullptr);
    engine::GameObject* vehicle = engine::Instantiate(*model, place->transform());
    Frames(1);
    const render::Renderer* body = vehicle->transform()->Find("Body")->gameObject()->GetComponent<render::Renderer>();
    ASSERT_NE(body, nullptr);
    const render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Projects the centre of the body's world bounds to a pixel. Its z is the depth before the
    // camera and is checked first, since a point behind the camera can also project to coordinates
    // inside the screen.
    const engine::Vector3 at = camera->WorldToScreenPoint(body->bounds().center);
    ASSERT_GT(at.z, 0.0f) << "the hangar camera looks away from the stand";
    ASSERT_TRUE(engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f).Contains(at));

    const Picture with = kr_test::Snap(*shown);
    vehicle->SetActive(false);
    const Picture without = kr_test::Snap(*shown);
    // Nine by nine pixels about the projected point: for x 640 the columns 636 to 644. More than
    // 60 of these 81 must change when the vehicle goes, so a few stray pixels are not enough.
    const engine::Rect around{at.x - 4.0f, at.y - 4.0f, 9.0f, 9.0f};
    EXPECT_GT(with.CountChanged(without, around), 60) << "nothing of the vehicle at " << at.x << ", " << at.y;
}

class WindowBattleTest : public kr_test::EngineTest {
protected:
    // The own tank's colliders' box in the world.
    static engine::Bounds Body(const VehicleController& own) {
        engine::Bounds body;
        bool first = true;
        for (physics::Collider* collider : own.gameObject()->GetComponentsInChildren<physics::Collider>()) {
            // Triggers are not part of the solid shape and could move the centre away from the
            // tank.
            if (collider->isTrigger()) continue;
            // The first box replaces the default one; merging into the default would let its own
            // position stretch the result. Boxes spanning 10 to 12 and 11 to 15 on an axis give 10
            // to 15.
            if (first) body = collider->bounds();
            else body.Encapsulate(collider->bounds());
            first = false;
        }
        return body;
    }
};

TEST_F(WindowBattleTest, TheOwnTankIsDrawnWhereTheMainCameraProjectsIt) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 0, .pilot = false, .scene = "scnb_ug_arizona"});
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 20.0f)) << "no own tank";
    scene.Run(1.0f);
    VehicleController& own = *BattleScene::Own();
    const render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = camera->WorldToScreenPoint(Body(own).center);
    ASSERT_GT(at.z, 0.0f) << "the camera looks away from its tank";
    ASSERT_TRUE(engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f).Contains(at));

    const Picture with = kr_test::Snap(*shown);
    own.gameObject()->SetActive(false);
    const Picture without = kr_test::Snap(*shown);
    own.gameObject()->SetActive(true);
    const engine::Rect around{at.x - 4.0f, at.y - 4.0f, 9.0f, 9.0f};
    EXPECT_GT(with.CountChanged(without, around), 60) << "nothing of the tank at " << at.x << ", " << at.y;
}

TEST_F(WindowBattleTest, AHeldKeyDrivesTheOwnTankForward) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    engine::Input::SetTouchSupported(false);  // a desktop: the battle takes the keyboard's controls
    BattleScene scene(dataDir.Path() / "range", {.bots = 0, .pilot = false});
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 20.0f)) << "no own tank";
    scene.Run(1.0f);
    const engine::Transform& tank = *BattleScene::Own()->transform();
    const engine::Vector3 start = tank.position();
    const engine::Vector3 ahead = tank.forward();
    scene.Run(1.0f);
    // Without a key the tank may drift less than 0.5 in this second; otherwise the distance
    // measured below could not be put down to the key.
    ASSERT_LT((tank.position() - start).magnitude(), 0.5f) << "the tank moves on its own";

    PushKey(SDLK_w, true);
    shown->PollEvents();
    // Distance along the heading at the start, with its sign: with ahead (0, 0, 1), a move of (1,
    // 0, 3) counts as 3, a move backwards is negative and a purely sideways one is 0.
    const auto travelled = [&] { return engine::Vector3::Dot(tank.position() - start, ahead); };
    EXPECT_TRUE(scene.RunUntil([&] { return travelled() > 2.0f; }, 10.0f)) << "travelled " << travelled();
    PushKey(SDLK_w, false);
    shown->PollEvents();
}

TEST_F(WindowBattleTest, TheFinalTableShowsEachRowsLabelsInTheirRectangles) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    BattleScene scene(dataDir.Path() / "arizona", {.bots = 2, .pilot = true, .scene = "scnb_ug_arizona", .sceneTable = true});
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr && BattleScene::Bots().size() == 2; }, 20.0f))
        << "no own tank or no bots";
    // Long enough for shots and their pooled effects.
    scene.Run(10.0f);
    // Ends the battle directly instead of waiting for its own end. The wait below asks for the
    // state BattleEnd as well, not just for a table on screen.
    BattleController::EndBattle(BattleController::EndBattleCause::Manually);
    ASSERT_TRUE(scene.RunUntil([] { return StatTable::OnScreen() && StatTable::State() == StatTable::TableState::BattleEnd; }, 10.0f));
    scene.Run(1.0f);

    // Each shown row's rank, name, score, kills and deaths, side by side.
    std::vector<const ui::TextMesh*> labels;
    for (const StatTableRow* row : engine::FindObjectsOfType<StatTableRow>()) {
        std::vector<engine::Rect> boxes;
        for (const ui::TextMesh* label : {row->lblRank.Get(), row->lblPlayerName.Get(), row->lblScore.Get(),
                                          row->lblKills.Get(), row->lblDeaths.Get()}) {
            // A missing, disabled or empty label is passed over here without a failure; the count
            // after the loop catches it, as it must come to 15, three rows of five.
            if (label == nullptr || !label->isActiveAndEnabled() || label->FormattedText().empty()) continue;
            const engine::Rect box = kr_test::ScreenRect(*label->transform(), label->GetMeshBounds());
            for (const engine::Rect& other : boxes) {
                EXPECT_FALSE(box.Overlaps(other)) << "\"" << label->FormattedText() << "\" lies over another label of its row";
            }
            boxes.push_back(box);
            labels.push_back(label);
        }
    }
    ASSERT_EQ(labels.size(), 3u * 5u) << "the three in the battle";
    const Picture with = kr_test::Snap(*shown);
    // All labels go off together, so two pictures serve for all 15; no frame runs before the
    // checks, so the pointers and boxes still hold.
    for (const ui::TextMesh* label : labels) label->gameObject()->SetActive(false);
    const Picture without = kr_test::Snap(*shown);
    for (const ui::TextMesh* label : labels) {
        const engine::Rect box = kr_test::ScreenRect(*label->transform(), label->GetMeshBounds());
        const engine::Color32 ink = ToBytes(label->color());
        const int inked = with.CountNear(box, ink, 24);
        EXPECT_GT(inked, 10) << "\"" << label->FormattedText() << "\" shows no glyphs at " << box.x << ", " << box.y;
        // This also catches a background near the ink's colour: with 120 matching pixels, 30 or
        // more left without the labels fail the check.
        EXPECT_LT(without.CountNear(box, ink, 24), inked / 4) << "\"" << label->FormattedText() << "\" is lost in its background";
    }
}

// The own tank's shots, as the battle's statistics hear them.
class HeardShots {
public:
    // The subscription holds this object's address, so the object must stay in place while it
    // lives. The destructor gives the same object and method, which ends the calls before the
    // address goes stale.
    HeardShots() { Dispatcher::Subscribe(EventId::MyTankShots, {this, &HeardShots::OnShot}, Dispatcher::NORMAL_PRIORITY); }
    ~HeardShots() { Dispatcher::Unsubscribe(EventId::MyTankShots, {this, &HeardShots::OnShot}); }
    int count = 0;

private:
    void OnShot(EventId, EventInfo*) { ++count; }
};

TEST_F(WindowBattleTest, KeysOfTheKeyMapTurnTheTurretBothWaysAndFireTheGun) {
    std::unique_ptr<window::Window> shown = kr_test::OpenWindow();
    ASSERT_NE(shown, nullptr);
    engine::Input::SetTouchSupported(false);
    BattleScene scene(dataDir.Path() / "range", {.bots = 0, .pilot = false});
    ASSERT_EQ(scene.Open(), "");
    ASSERT_TRUE(scene.RunUntil([] { return BattleScene::Own() != nullptr; }, 20.0f)) << "no own tank";
    scene.Run(1.0f);
    const engine::Transform* turret = BattleScene::Own()->Turret();
    ASSERT_NE(turret, nullptr);
    const engine::Transform& hull = *BattleScene::Own()->transform();
    // The turret's heading against the hull's, in degrees to the right.
    const auto heading = [&] {
        // Measured about the hull's up axis from the hull's own forward, so a turn of the whole
        // tank does not count as a turn of the turret.
        return engine::Vector3::SignedAngle(hull.forward(), turret->forward(), hull.up());
    };
    scene.Run(1.0f);
    ASSERT_NEAR(heading(), 0.0f, 1.0f) << "the turret turns on its own";

    const struct {
        SDL_Keycode key;
        float sign;
    } turns[] = {{SDLK_e, 1.0f}, {SDLK_q, -1.0f}};
    for (const auto& turn : turns) {
        // Taken anew for each key. If the first leaves the turret at 12, the second with sign -1
        // needs a heading below 2 for -1 * (heading - 12) to pass 10.
        const float from = heading();
        PushKey(turn.key, true);
        shown->PollEvents();
        EXPECT_TRUE(scene.RunUntil([&] { return turn.sign * (heading() - from) > 10.0f; }, 5.0f))
            << SDL_GetKeyName(turn.key) << " turned the turret from " << from << " to " << heading();
        PushKey(turn.key, false);
        shown->PollEvents();
        // Time for the release to take effect before the next key's starting heading is read.
        scene.Run(0.2f);
    }

    // Subscribed only now, so the count starts from zero for the gun's part. Declared after the
    // scene, it is destroyed and unsubscribed before the scene goes.
    HeardShots shots;
    scene.Run(1.0f);
    ASSERT_EQ(shots.count, 0) << "the gun fires on its own";
    PushKey(SDLK_SPACE, true);
    shown->PollEvents();
    EXPECT_TRUE(scene.RunUntil([&] { return shots.count > 0; }, 5.0f)) << "space fired no shot";
    PushKey(SDLK_SPACE, false);
    shown->PollEvents();
}

}  // namespace
