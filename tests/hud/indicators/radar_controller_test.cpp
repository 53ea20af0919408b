// The radar: its scale from the screen sprite, dots placed forward-up and hidden beyond the range
// (on the rim for the air titles), no dots without a range, team colours once the own vehicle
// exists, dots following availability, the highlighted launcher and a second radar; the naval
// title's map scrolled and turned with the own ship, and hidden without the scene's corners.
#include "src/hud/indicators/radar_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/renderer.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "src/core/upward_link.h"
#include "src/data/game_titles.h"
#include "src/gui/widgets/material_bundles.h"
#include "tests/hud/indicators/indicator_battle.h"

namespace {

// The dot template: its mainPoint is an 8 by 8 sprite. The rim test rests on that size, as a dot
// stops a quarter of it short of the rim.
constexpr const char* kRadarDot =
    R"({"objects": [{"name": "Dot", "components": [{"type": "RadarPoint", "fields": {"mainPoint": {"ref": 2}}},
        {"id": 2, "type": "SlicedSprite", "fields": {"dimensions": [8, 8]}}]}]})";

class RadarTest : public kr_test::IndicatorBattle {
protected:
    RadarTest() { SetMode(2); }
    // A 200 by 200 screen with an offset of 10 lets dots sit up to 200 / 2 - 10 = 90 from the
    // middle. The display ratio follows as 90 / range, so 0.2 for a range of 450.
    RadarController* Radar(float range) {
        return Make<RadarController>("Radar", [range](RadarController& r) {
            auto* screen = engine::GameObject::Create("Screen")->AddComponent<ui::SlicedSprite>();
            screen->dimensions = {200.0f, 200.0f};
            r.sprRadarScreen = screen;
            r.sizeOffset = 10.0f;
            r.maxVisibleDistance = range;
            r.radarPointPrefab = Template(kRadarDot);
        });
    }
    // Places the bot before Joined announces it, then looks up the dot held for that id. GetItem
    // gives null when the id has no dot.
    RadarPoint* Dot(std::int32_t playerId, std::int32_t team, engine::Vector3 position) {
        Place(SpawnBot(playerId, team), position);
        Joined(playerId);
        return RadarController::GetItem(playerId);
    }
    // Range switches the sprite, availability the whole object, so tests of range must ask here
    // and not through activeSelf.
    static bool Drawn(const RadarPoint* dot) { return dot->mainPoint->enabled(); }
};

TEST_F(RadarTest, TheRimIsTheRangeAndFarVehiclesLeaveTheTankRadar) {
    Radar(450.0f);
    EXPECT_FLOAT_EQ(RadarController::MaxPointDistance(), 90.0f);
    EXPECT_FLOAT_EQ(RadarController::DisplayRatio(), 0.2f);
    Mine();
    // World z becomes the radar's y: 300 x 0.2 = 60. The second vehicle, 500 units aside, is past
    // the range of 450.
    RadarPoint* ahead = Dot(901, 1, {0.0f, 0.0f, 300.0f});
    RadarPoint* far = Dot(902, 1, {500.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(ahead->transform()->localPosition().y, 60.0f, 1e-4f);
    EXPECT_NEAR(ahead->transform()->localPosition().x, 0.0f, 1e-4f);
    EXPECT_TRUE(Drawn(ahead));
    EXPECT_FALSE(Drawn(far));
    EXPECT_TRUE(far->gameObject()->activeSelf()) << "only the sprite hides";

    GameData::SetCurrentGame(Game::Yorvath);
    // 500 x 0.2 = 100 would pass the rim at 90, so the dot is held at 90 - 8 / 4 = 88.
    RadarPoint* rim = Dot(903, 1, {500.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(Drawn(rim)) << "air titles keep far vehicles on the rim";
    EXPECT_NEAR(rim->transform()->localPosition().x, 88.0f, 1e-3f) << "the rim less a quarter of the dot";
    GameData::SetCurrentGame(Game::Ugrastan);
}

TEST_F(RadarTest, ARadarWithoutRangeDrawsNoDots) {
    // 90 / range has no finite result for zero and would mirror the dots for a negative range, so
    // both give a ratio of 0 and hide even a vehicle one unit away.
    for (const float range : {0.0f, -5.0f}) {
        RadarController* radar = Radar(range);
        EXPECT_FLOAT_EQ(RadarController::DisplayRatio(), 0.0f) << range;
        Mine();
        RadarPoint* dot = Dot(901, 1, {0.0f, 0.0f, 1.0f});
        Frames(1);
        EXPECT_FALSE(Drawn(dot)) << range;
        // Without this the next pass would build a second radar, which switches itself off. The
        // vehicle goes too, to free id 901.
        engine::Object::DestroyImmediate(radar->gameObject());
        engine::Object::DestroyImmediate(BattleState::allVehicles[901]->gameObject());
    }
}

TEST_F(RadarTest, DotsAreRedUntilTheOwnVehicleThenFriendsTurnGreen) {
    Radar(450.0f);
    // Both dots are made before there is an own team to compare with, so both start red. Mine then
    // recolours the mate's dot without waiting for a frame.
    RadarPoint* mate = Dot(701, 0, {0.0f, 0.0f, 10.0f});
    RadarPoint* enemy = Dot(901, 1, {0.0f, 0.0f, 20.0f});
    EXPECT_EQ(mate->mainPoint->color(), engine::Color(1, 0, 0, 1));
    Mine();
    EXPECT_EQ(mate->mainPoint->color(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(enemy->mainPoint->color(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(RadarController::GetItem(battle->myPlayerId), nullptr) << "the own vehicle has no dot";
}

TEST_F(RadarTest, DotsFollowAvailabilityAndTheLaunchHighlightsTheLauncher) {
    Radar(450.0f);
    Mine();
    RadarPoint* dot = Dot(901, 1, {0.0f, 0.0f, 20.0f});
    RadarPoint* other = Dot(902, 1, {0.0f, 0.0f, 30.0f});
    Availability(901, false);
    EXPECT_FALSE(dot->gameObject()->activeSelf());
    Availability(901, true);
    EXPECT_TRUE(dot->gameObject()->activeSelf());

    // Saved before the highlight enlarges the dot 1.5 times, so the later comparison shows that
    // losing it restores the exact scale.
    const engine::Vector3 scale = dot->mainPoint->scale();
    Launch(901, battle->myPlayerId);
    EXPECT_TRUE(dot->IsMain());
    EXPECT_FLOAT_EQ(dot->mainPoint->scale().x, scale.x * 1.5f);
    // The own player is now first in the pair and the highlight moves to 902: in both launches the
    // other party's dot lights up, and the earlier one goes back to normal.
    Launch(battle->myPlayerId, 902);
    EXPECT_FALSE(dot->IsMain());
    EXPECT_EQ(dot->mainPoint->scale(), scale);
    EXPECT_TRUE(other->IsMain());
    // The dot is out of the lookup before SendLocalEvent returns, so `other` must not be read from
    // here on.
    EventInfo_I left(902);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &left);
    EXPECT_EQ(RadarController::GetItem(902), nullptr);
}

// The static values stay with the first radar: the second switches its object off, and its range
// of 100 is not taken over.
TEST_F(RadarTest, ASecondRadarDisablesItself) {
    Radar(450.0f);
    RadarController* second = Radar(100.0f);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "There is more than one RadarController on the scene. Disabling."));
    EXPECT_FLOAT_EQ(RadarController::MaxVisibleDistance(), 450.0f);
}

// The map's material as the bundle gives it, and the names asked for.
struct HeldMaterials : MaterialBundles {
    HeldMaterials() { UpwardLink<MaterialBundles>::Install(this); }
    ~HeldMaterials() override { UpwardLink<MaterialBundles>::Install(nullptr); }
    engine::Task<render::MaterialPtr> LoadGameMaterial(std::string bundle, std::string name) override {
        asked.push_back(bundle + "/" + name);
        co_return std::make_shared<render::Material>(name, "Unlit/Texture");
    }
    std::vector<std::string> asked;
};

class NavalRadarTest : public RadarTest {
protected:
    NavalRadarTest() { GameData::SetCurrentGame(Game::Dolquay); }
    ~NavalRadarTest() override { GameData::SetCurrentGame(Game::Ugrastan); }

    // The corners as a map places them: the top-right one a child of the bottom-left one at the
    // map's extent.
    static void Corners() {
        // The child's local 280 added to -140 puts the top-right corner at 140, so the map spans
        // -140 to 140 on x and z.
        engine::GameObject* bl = engine::GameObject::Create("MapCornerBL");
        bl->transform()->SetPosition({-140.0f, 0.0f, -140.0f});
        engine::GameObject* tr = engine::GameObject::Create("MapCornerTR");
        tr->transform()->SetParent(bl->transform(), false);
        tr->transform()->SetLocalPosition({280.0f, 0.0f, 280.0f});
    }
    RadarController* NavalRadar() {
        RadarController* radar = Radar(450.0f);
        // The map is attached while the radar is off, so that enabling it again finds
        // minimapObject set. A test that wants corners must call Corners before this.
        radar->gameObject()->SetActive(false);
        engine::GameObject* map = engine::GameObject::Create("Map");
        map->transform()->SetParent(radar->transform(), false);
        map->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        map->AddComponent<render::MeshRenderer>();
        radar->minimapObject = map;
        radar->gameObject()->SetActive(true);
        return radar;
    }
    HeldMaterials materials;
};

TEST_F(NavalRadarTest, TheMapScrollsToTheOwnShipsPlaceBetweenTheCornersAndTurnsWithIt) {
    Corners();
    RadarController* radar = NavalRadar();
    kr_test::TestVehicle* own = Mine();
    Frames(1);
    EXPECT_EQ(materials.asked, std::vector<std::string>{"minimap/minimap_" + engine::SceneManager::GetActiveScene().name()});
    ASSERT_NE(radar->MinimapMaterial(), nullptr);
    // The renderer must hold the very material the radar scrolls; with a copy the visible map
    // would stand still.
    EXPECT_EQ(radar->minimapObject->GetComponent<render::MeshRenderer>()->material(), radar->MinimapMaterial());
    EXPECT_NE(RadarController::MapCornerBL(), nullptr);

    // The offset on an axis is the ship's fraction of the way between the corners less a quarter.
    // At x = 0 that is 140 / 280 - 0.25 = 0.25.
    const struct {
        engine::Vector3 at;
        engine::Vector2 offset;
    } places[] = {{{-140.0f, 0.0f, -140.0f}, {-0.25f, -0.25f}},
                  {{140.0f, 0.0f, 140.0f}, {0.75f, 0.75f}},
                  {{0.0f, 0.0f, -140.0f}, {0.25f, -0.25f}}};
    for (const auto& place : places) {
        own->transform()->SetPosition(place.at);
        Frames(1);
        const engine::Vector2 offset = radar->MinimapMaterial()->mainTextureOffset();
        EXPECT_NEAR(offset.x, place.offset.x, 1e-4f) << place.at.x << "," << place.at.z;
        EXPECT_NEAR(offset.y, place.offset.y, 1e-4f) << place.at.x << "," << place.at.z;
    }

    own->transform()->SetRotation(engine::Quaternion::Euler({0.0f, 120.0f, 0.0f}));
    Frames(1);
    const engine::Vector3 angles = radar->minimapObject->transform()->localEulerAngles();
    EXPECT_NEAR(angles.y, 120.0f, 1e-3f);
    EXPECT_NEAR(angles.x, 90.0f, 1e-3f) << "only the yaw follows the ship";
}

// Only the map needs the corners. Dots use the range, so 300 units ahead still gives 60.
TEST_F(NavalRadarTest, WithoutTheCornersTheMapHidesAndTheDotsWorkOn) {
    RadarController* radar = NavalRadar();
    Mine();
    RadarPoint* ahead = Dot(901, 1, {0.0f, 0.0f, 300.0f});
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[RadarController] Cant find corner objects for minimap. Disabling it..."));
    EXPECT_FALSE(radar->minimapObject->activeSelf());
    EXPECT_TRUE(materials.asked.empty());
    EXPECT_EQ(radar->MinimapMaterial(), nullptr);
    EXPECT_NEAR(ahead->transform()->localPosition().y, 60.0f, 1e-4f);
    EXPECT_TRUE(Drawn(ahead));
}

TEST_F(NavalRadarTest, CornersOnOneLineCountAsMissing) {
    Corners();
    // Both corners now share one z, so a fraction along z would divide by zero. The pair is
    // refused whole, and the stored corner is null too.
    engine::GameObject::Find("MapCornerTR")->transform()->SetLocalPosition({280.0f, 0.0f, 0.0f});
    RadarController* radar = NavalRadar();
    Mine();
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[RadarController] Cant find corner objects for minimap. Disabling it..."));
    EXPECT_FALSE(radar->minimapObject->activeSelf());
    EXPECT_EQ(RadarController::MapCornerBL(), nullptr);
}

TEST_F(RadarTest, OnlyTheNavalTitleLooksForTheMap) {
    // Installed so that a request would be recorded. The scene has no corners either, so a search
    // for them would log the error.
    const HeldMaterials materials;
    Radar(450.0f);
    Frames(1);
    EXPECT_TRUE(materials.asked.empty());
    EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Error, "corner objects"));
}

}  // namespace
