/*
 * Tests the map's boundary grid, its single instance and its lookup of the zones outside the
 * playing field. The grid's fade is driven by a repeating task that starts when the own vehicle
 * appears, samples the distance to the grid's centre and sets the material's alpha. The fixture
 * therefore links a battle with a movable vehicle and builds an inactive map with its grid before
 * waking it. The remaining tests use the engine's log to see what the map reports about duplicates
 * and missing zones.
 */
#include "src/fx/scenery/map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "src/core/dispatcher.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/audio/countdown_battle.h"
#include "tests/fx/audio/audio_fixture.h"
#include "tests/testing/maths_near.h"

namespace {

using engine::Vector3;

struct MapBattle : CountdownBattle {
    // The vehicle can be swapped or set to null in the middle of a test, which is how the fader's
    // end is provoked.
    engine::Transform* MyVehicle() const override { return vehicle; }
    engine::Transform* vehicle = nullptr;
};

// m = 100: the grid's half sizes are 180 (less 80) and 100.
constexpr float kM = 100.0f;

class MapTest : public kr_test::AudioTest {
protected:
    MapTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        UpwardLink<CountdownBattle>::Install(&battle);
        vehicle = engine::GameObject::Create("Tank")->transform();
        battle.vehicle = vehicle;
        map = MakeMap();
    }
    // Removes the link to the battle, a member that dies with this fixture.
    ~MapTest() override { UpwardLink<CountdownBattle>::Install(nullptr); }

    Map* MakeMap() {
        engine::GameObject* object = engine::GameObject::Create("Map");
        // Inactive until the grid has been assigned, so that waking finds outlineGrid set.
        object->SetActive(false);
        engine::GameObject* gridObject = engine::GameObject::Create("Grid");
        auto mesh = std::make_shared<render::Mesh>();
        const Vector3 corners[] = {{-180.0f, 0.0f, -100.0f}, {180.0f, 0.0f, 100.0f}};
        mesh->SetVertices(corners);
        mesh->RecalculateBounds();
        gridObject->AddComponent<render::MeshFilter>()->SetSharedMesh(mesh);
        grid = gridObject->AddComponent<render::MeshRenderer>();
        auto material = std::make_shared<render::Material>("Grid", "Unlit");
        // The alpha starts at 1, so a later reading of 0 shows that the map has set it.
        material->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1.0f});
        grid->SetSharedMaterial(material);
        // Starts switched off, so an enabled grid can only come from the fade.
        grid->SetEnabled(false);
        auto* made = object->AddComponent<Map>();
        made->outlineGrid = grid;
        object->SetActive(true);
        return made;
    }
    static void Appeared() { Dispatcher::SendLocalEvent(EventId::MainTankAppeared); }
    float Alpha() const { return grid->material()->GetColor("_Color").a; }

    MapBattle battle;
    engine::Transform* vehicle = nullptr;
    render::MeshRenderer* grid = nullptr;
    Map* map = nullptr;
};

TEST_F(MapTest, GridFadesInByHorizontalDistanceFromItsCentre) {
    Frames(1);
    // The threshold is kept as a squared distance, 0.7 * 100 * 100 = 7000, which saves taking a
    // root for each sample.
    EXPECT_FLOAT_EQ(map->offset, 0.7f * kM * kM);
    Appeared();
    // The fade is (distance² - 7000) / 7000, held between 0 and 1. It leaves 0 at about 83.7,
    // gives 1100 / 7000 = 0.157 at 90 and is full from about 118.3. The last case comes back
    // inside to show that the grid is switched off again after having been shown.
    const struct {
        float distance;
        float fade;
        bool shown;
    } cases[] = {
        {0.0f, 0.0f, false},
        {std::sqrt(0.7f) * kM - 0.5f, 0.0f, false},
        {90.0f, (90.0f * 90.0f - 7000.0f) / 7000.0f, true},
        {std::sqrt(1.4f) * kM + 0.5f, 1.0f, true},
        {300.0f, 1.0f, true},
        {std::sqrt(0.7f) * kM - 0.5f, 0.0f, false},
    };
    for (const auto& c : cases) {
        // High above: only the horizontal distance counts.
        vehicle->SetPosition({c.distance, 50.0f, 0.0f});
        // Two frames of 0.05 s cover one sampling interval, so each new position is seen before it
        // is checked.
        For(0.1f, 0.05f);
        EXPECT_NEAR(Alpha(), c.fade, 1e-4f) << c.distance;
        EXPECT_EQ(grid->enabled(), c.shown) << c.distance;
        EXPECT_EQ(map->isOutlineGridActivated, c.shown) << c.distance;
    }
    // Fading changes the alpha and leaves the grid's colour as it was.
    EXPECT_FLOAT_EQ(grid->material()->GetColor("_Color").b, 0.6f);
}

TEST_F(MapTest, GridIsSampledEveryTenthOfARealSecond) {
    Frames(1);
    Appeared();
    // With game time stopped, a fade that still advances must be counting real time.
    engine::Time::SetTimeScale(0.0f);
    vehicle->SetPosition({300.0f, 0.0f, 0.0f});
    Frames(1, 0.04f);
    // Only 0.04 s have passed since the vehicle moved to 300, so the alpha is still the one for
    // the centre.
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // The total of 0.12 s passes the tenth of a second, and the new distance is sampled.
    Frames(2, 0.04f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(MapTest, FaderEndsWithoutOwnVehicleAndEveryAppearanceStartsOneEvenAfterReconnecting) {
    Frames(1);
    Appeared();
    // A sample without a vehicle ends the task for good, so giving the vehicle back does not
    // revive it and the alpha stays 0 even at 300.
    battle.vehicle = nullptr;
    For(0.3f);
    battle.vehicle = vehicle;
    vehicle->SetPosition({300.0f, 0.0f, 0.0f});
    For(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    Dispatcher::SendLocalEvent(EventId::BeforeReconnecting);
    // Reconnecting drops the stored task, and the next appearance must be able to start a fresh
    // one.
    EXPECT_FALSE(map->outOfMapGridFadingTask.has_value());
    Appeared();
    For(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    vehicle->SetPosition({0.0f, 0.0f, 0.0f});
    For(0.3f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(MapTest, DuplicateLogsAndItsEndLeavesTheMap) {
    // Both maps are named Map at the root, so the message gives the same path twice.
    Map* duplicate = MakeMap();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error,
                                 "Awaking Map (Map) '/Map', found another instance on scene: '/Map'!"));
    EXPECT_EQ(Map::Instance(), map);
    engine::Object::Destroy(duplicate->gameObject());
    Frames(1);
    // The duplicate never became the instance, so its end must not clear the first map's
    // registration.
    EXPECT_EQ(Map::Instance(), map);
    engine::Object::Destroy(map->gameObject());
    Frames(1);
    EXPECT_EQ(Map::Instance(), nullptr);
    // With no map left, the static query still answers, with false.
    EXPECT_FALSE(Map::IsDark());
}

TEST_F(MapTest, OutOfMapZonesAreFoundByTagAndMissingOnesReportedOutsideTheTankTitles) {
    // Set before the first frame, because the map looks for its zones while starting up, not when
    // the fixture creates it.
    GameData::SetCurrentGame(Game::Ugrastan);
    engine::GameObject* zone = engine::GameObject::Create("Zone");
    zone->SetTag("outOfMapCol");
    zone->transform()->SetPosition({5.0f, 0.0f, 7.0f});
    auto* collider = zone->AddComponent<physics::BoxCollider>();
    Frames(1);
    EXPECT_EQ(Map::OutOfMapCol(), collider);
    // The centre of the map is taken from the zone's own position.
    EXPECT_TRUE(kr_test::Near(Map::MapCenterPos(), Vector3(5.0f, 0.0f, 7.0f)));
    EXPECT_EQ(Map::OutOfMapWarningCol(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    GameData::SetCurrentGame(Game::Zundrak);
    // The old map goes first, so that the new one is not treated as a duplicate and searches again
    // under the other game.
    engine::Object::Destroy(map->gameObject());
    Frames(1);
    MakeMap();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing \"outOfMapWarningCol\""));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing \"outOfMapRespawnCol\""));
    // The tagged zone from the first half still stands, so only the other two are reported.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Missing \"outOfMapCol\""));
}

}  // namespace
