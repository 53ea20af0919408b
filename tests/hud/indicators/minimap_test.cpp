// The minimap: scale from the picture and the corners, icon places and the own icon's turns (the
// radar on the hull without a turret), icons through death, respawn and leaving, icons of vehicles
// that joined first, the stat table, the team scores, and corners that are missing or flat.
#include "src/hud/indicators/minimap.h"

#include <gtest/gtest.h>

#include "platform/engine/quaternion.h"
#include "platform/ui/base_sprite.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/score_counter.h"
#include "tests/hud/indicators/indicator_battle.h"
#include "tests/testing/value_scope.h"

namespace {

// Radar and Image are siblings, so the radar does not inherit the image's turn and its angle has
// to be set in full. No chat wrapper is wired, so a test that sends chat commands needs a fuller
// template.
constexpr const char* kMinimapIcon = R"({"objects": [{"name": "Icon", "components": [{"type": "MinimapTankIcon",
    "fields": {"image": {"ref": 2}, "radar": {"ref": 3}}}],
    "children": [{"id": 2, "name": "Image", "components": [{"type": "Sprite"}]}, {"id": 3, "name": "Radar"}]}]})";

class MinimapTest : public kr_test::IndicatorBattle {
protected:
    MinimapTest() { SetMode(2); }
    // Corners at the origin and `extent`; the picture 200 × 200.
    Minimap* Map(engine::Vector3 extent = {1000.0f, 0.0f, 1000.0f}) {
        // Both corners are made before the map and found by name. With the bottom left at the
        // origin and the other as its child, the extent is both the top right position and the
        // size of the map.
        engine::GameObject* bl = engine::GameObject::Create("MapCornerBL");
        engine::GameObject* tr = engine::GameObject::Create("MapCornerTR");
        tr->transform()->SetParent(bl->transform(), false);
        tr->transform()->SetLocalPosition(extent);
        Minimap* map = Make<Minimap>("Minimap", [&](Minimap& m) {
            auto* picture = engine::GameObject::Create("Map")->AddComponent<ui::SlicedSprite>();
            picture->dimensions = {200.0f, 200.0f};
            m.sprMap = picture;
            m.itemPrefab = Template(kMinimapIcon);
            m.itemsParent = engine::GameObject::Create("Items")->transform();
            m.wrapper = engine::GameObject::Create("Wrapper");
            m.ourTeamCount = engine::GameObject::Create("Our")->AddComponent<ui::TextMesh>();
            m.enemyTeamCount = engine::GameObject::Create("Enemy")->AddComponent<ui::TextMesh>();
        });
        // By the end of this frame the map has read its corners and written the scores, or has
        // switched itself off if the corners are unusable.
        Frames(1);
        return map;
    }
    static engine::Transform* Image(MinimapTankIcon* icon) { return icon->image->transform(); }
};

TEST_F(MinimapTest, IconsSitAtThePicturesScaleLeftOfAndBelowTheTopRightCorner) {
    Minimap* map = Map();
    // The scale is static and read through the class: 200 picture units over 1000 map units is 0.2
    // on each axis.
    EXPECT_FLOAT_EQ(Minimap::ScaleKoefX(), 0.2f);
    EXPECT_FLOAT_EQ(Minimap::ScaleKoefY(), 0.2f);
    Mine();
    Place(SpawnBot(901, 1), {750.0f, 0.0f, 500.0f});
    Joined(901);
    Frames(1);
    MinimapTankIcon* icon = map->GetItem(901);
    ASSERT_NE(icon, nullptr);
    // Measured from the top right corner: (750 - 1000) * 0.2 = -50 across and (500 - 1000) * 0.2 =
    // -100 down.
    EXPECT_NEAR(Image(icon)->localPosition().x, -50.0f, 1e-3f);
    EXPECT_NEAR(Image(icon)->localPosition().y, -100.0f, 1e-3f);
    EXPECT_FALSE(icon->radar->activeSelf()) << "only the own icon has a radar";
    EXPECT_EQ(icon->image->SortingOrder(), 12);
    // One above the other icons, so the own icon is drawn over them where they overlap.
    EXPECT_EQ(map->GetItem(battle->myPlayerId)->image->SortingOrder(), 13);
}

TEST_F(MinimapTest, TheOwnIconTurnsWithTheHullAndItsRadarWithTheTurretOrTheHull) {
    Minimap* map = Map();
    kr_test::TestVehicle* own = Mine();
    MinimapTankIcon* icon = map->GetItem(battle->myPlayerId);
    ASSERT_NE(icon, nullptr);
    struct Case {
        float yaw;
        float iconAngle;
    };
    // The icon's angle is 90 minus the yaw: 0 means pointing right, along +x, and a hull facing +z
    // points up the picture at 90.
    for (const Case c : {Case{90.0f, 0.0f}, {0.0f, 90.0f}}) {  // hull along +x, then +z
        own->transform()->SetRotation(engine::Quaternion::Euler(0.0f, c.yaw, 0.0f));
        Frames(1);
        EXPECT_NEAR(Image(icon)->localEulerAngles().z, c.iconAngle, 1e-3f) << c.yaw;
        // The radar carries a fixed 45 degrees on top of the icon's angle, so the two cases expect
        // 45 and 135.
        EXPECT_NEAR(icon->radar->transform()->localEulerAngles().z, c.iconAngle + 45.0f, 1e-3f)
            << "no turret: the radar follows the hull";
    }
}

TEST_F(MinimapTest, IconsHideOnDeathReturnOnRespawnAndGoWithThePlayer) {
    Minimap* map = Map();
    Place(SpawnBot(901, 1), {10.0f, 0.0f, 10.0f});
    Joined(901);
    // A vehicle that joins before the own one gets no icon yet; the map catches up with it when
    // Mine() brings in the own vehicle.
    EXPECT_EQ(map->GetItem(901), nullptr) << "before the own vehicle";
    Mine();
    ASSERT_NE(map->GetItem(901), nullptr) << "made at MainTankAppeared";
    EventInfo_III killed(901, battle->myPlayerId, 0);
    Dispatcher::SendLocalEvent(EventId::TankKilled, &killed);
    // Death hides the icon but keeps the item, so GetItem still finds it and the respawn shows the
    // same entry again. Leaving the game removes it, and GetItem then returns null.
    EXPECT_FALSE(map->GetItem(901)->gameObject()->activeSelf());
    EventInfo_I respawned(901);
    Dispatcher::SendLocalEvent(EventId::TankRespawned, &respawned);
    EXPECT_TRUE(map->GetItem(901)->gameObject()->activeSelf());
    EventInfo_I left(901);
    Dispatcher::SendLocalEvent(EventId::TankLeftTheGame, &left);
    EXPECT_EQ(map->GetItem(901), nullptr);
    // An id that belongs to no vehicle ends in a logged error, without a new icon.
    map->ShowIcon(4242);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "was not found in BattleController.allVehicles!"));
}

TEST_F(MinimapTest, TheStatTableHidesItAndTheScoresAreWritten) {
    // The scores are static and outlive the test, so each is handed to a ValueScope before it is
    // overwritten.
    const kr_test::ValueScope keepFriendScore(ScoreCounter::FriendTeamScore);
    const kr_test::ValueScope keepEnemyScore(ScoreCounter::EnemyTeamScore);
    ScoreCounter::FriendTeamScore = 7;
    ScoreCounter::EnemyTeamScore = 3;
    Minimap* map = Map();
    EXPECT_EQ(map->ourTeamCount->text(), "7");
    EXPECT_EQ(map->enemyTeamCount->text(), "3");
    // Changing the number does not touch the label by itself; the text is rewritten on
    // TeamScoreChanged.
    ScoreCounter::EnemyTeamScore = 5;
    Dispatcher::SendLocalEvent(EventId::TeamScoreChanged);
    EXPECT_EQ(map->enemyTeamCount->text(), "5");
    // True means that the table is now shown, which hides the map's wrapper.
    EventInfo_B shown(true);
    Dispatcher::SendLocalEvent(EventId::OnStatTableChangeVisibility, &shown);
    EXPECT_FALSE(map->wrapper->activeSelf());
}

TEST_F(MinimapTest, MissingOrFlatCornersDisableIt) {
    // One extent has no width and the other no depth. Either would make the scale a division of
    // 200 by zero, so the map has to switch itself off.
    for (const engine::Vector3 extent : {engine::Vector3{0.0f, 0.0f, 1000.0f}, engine::Vector3{1000.0f, 0.0f, 0.0f}}) {
        Minimap* map = Map(extent);
        EXPECT_FALSE(map->gameObject()->activeSelf()) << extent.x;
        // Destroyed at once, along with its child corner, so that the next pass and the cornerless
        // case below cannot find the old corners by name.
        engine::Object::DestroyImmediate(engine::GameObject::Find("MapCornerBL"));
        engine::Object::DestroyImmediate(map->gameObject());
    }
    Minimap* map = Make<Minimap>("Minimap", [](Minimap&) {});
    Frames(1);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Cant find corner objects for minimap. Disabling it..."));
}

}  // namespace
