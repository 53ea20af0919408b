// The auto-aim on a physics fixture: the front test, the zone order with the critical zone first,
// a hidden candidate giving way, and the target changes it announces.
#include "src/weapons/aiming_controller.h"

#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/vehicles/air_sea/ship_controller.h"
#include "src/vehicles/base/vehicle_hud_services.h"
#include "tests/weapons/aiming_fixture.h"

namespace {

using BoundsVertZone = VehicleController::BoundsVertZone;

class AimingControllerTest : public kr_test::AimingTest {
protected:
    void Aim() {
        Frames(1);
        if (!aiming) aiming = std::make_unique<AimingController>(*owner);
        aiming->Aiming();
    }
    std::unique_ptr<AimingController> aiming;
};

TEST_F(AimingControllerTest, AVehicleBesideTheTurretIsACandidateAndOneJustBehindIsNot) {
    // Both stand beside the turret; their bodies lie ahead on the line of fire.
    Enemy(2, {5, 0, 0}, engine::Vector3{0, 1, 10});
    Enemy(3, {5, 0, -0.1f}, engine::Vector3{0, 1, 30});
    Aim();
    ASSERT_EQ(aiming->CheckedVehicles().size(), 1u);
    EXPECT_EQ(aiming->CheckedVehicles()[0].vehicle->data->playerId, 2);
    EXPECT_EQ(aiming->Target()->data->playerId, 2);
}

TEST_F(AimingControllerTest, TheCriticalZoneIsAimedFirst) {
    kr_test::AimVehicle* enemy = Enemy(2, {0, 0, 20});
    CritZoneOnTop(*enemy);
    ASSERT_EQ(enemy->CritZonePlace, BoundsVertZone::Top);
    Aim();
    EXPECT_EQ(aiming->Target(), enemy);
    EXPECT_TRUE(aiming->CritZoneAimed());
    EXPECT_LT(aiming->TargetPosition().z, 19.0f);
}

TEST_F(AimingControllerTest, WithoutAReachableCriticalZoneTheZonesFollowAndTheCriticalPlaceIsNotTriedTwice) {
    // The body has no zone tagged critical, so the critical ray fails wherever it aims.
    struct Case {
        BoundsVertZone critPlace;
        bool lowWall;
        float aimedHeight;
    };
    const Case cases[] = {
        {BoundsVertZone::None, false, 1.0f},    // the centre
        {BoundsVertZone::Bottom, false, 1.0f},  // the centre
        {BoundsVertZone::Center, false, 0.1f},  // not the centre again: the bottom
        {BoundsVertZone::Center, true, 1.9f},   // bottom hidden: the top
    };
    std::int32_t playerId = 2;
    for (const Case& c : cases) {
        kr_test::AimVehicle* enemy = Enemy(playerId, {0, 0, 20});
        enemy->CritZonePlace = c.critPlace;
        if (c.lowWall) Wall({0, 0.3f, 10}, {4, 0.8f, 0.2f});
        aiming.reset();
        Aim();
        EXPECT_EQ(aiming->Target(), enemy) << playerId;
        EXPECT_FALSE(aiming->CritZoneAimed());
        // The ray reaches the front face (z 19) along the line from the shot point at height 1.
        const float expected = 1.0f + (c.aimedHeight - 1.0f) * 19.0f / 20.0f;
        EXPECT_NEAR(aiming->TargetPosition().y, expected, 0.02f) << playerId;
        engine::Object::DestroyImmediate(enemy->gameObject());
        BattleState::allVehicles.erase(playerId);
        ++playerId;
    }
}

TEST_F(AimingControllerTest, AHiddenCandidateGivesWayToTheNextAndWithNoneTheTargetIsLost) {
    // The wall hides the near one whole and the far one's bottom, which stands higher.
    Enemy(2, {0, 0, 20});
    kr_test::AimVehicle* far = Enemy(3, {0, 4, 40});
    Wall({0, 0.6f, 15}, {4, 3.2f, 0.2f});
    Aim();
    EXPECT_EQ(aiming->Target(), far);
    EXPECT_NEAR(aiming->TargetPosition().y, 1.0f + 4.0f * 39.0f / 40.0f, 0.02f);
    Wall({0, 2, 30}, {4, 8, 0.2f});
    Aim();
    EXPECT_EQ(aiming->Target(), nullptr);
    EXPECT_EQ(aimed, (std::vector<Aimed>{{3, true}, {3, false}}));
}

// Counts the own gun sight's hides.
class SightHides : public VehicleHudServices {
public:
    void HideGunSight() override { ++hides; }
    int hides = 0;
};

TEST_F(AimingControllerTest, TheTitlesThatHideTheOwnGunSightWithoutATarget) {
    struct Case {
        Game title;
        int hides;  // over a frame on the enemy and two without
    };
    MakeMine(owner);
    kr_test::AimVehicle* enemy = Enemy(2, {0, 0, 20});
    for (const Case c : {Case{Game::Ugrastan, 0}, Case{Game::Zundrak, 2}, Case{Game::Dolquay, 2}, Case{Game::Polvane, 1}}) {
        GameData::SetCurrentGame(c.title);
        SightHides hud;
        UpwardLink<VehicleHudServices>::Install(&hud);
        enemy->transform()->SetPosition({0, 0, 20});
        enemy->bodyPart->SetPosition({0, 1, 20});
        Aim();
        ASSERT_EQ(aiming->Target(), enemy);
        enemy->transform()->SetPosition({0, 0, -60});
        enemy->bodyPart->SetPosition({0, 1, -60});
        Aim();
        Aim();
        EXPECT_EQ(hud.hides, c.hides) << static_cast<int>(c.title);
        UpwardLink<VehicleHudServices>::Install(nullptr);
    }
}

class AimShip : public ShipController {
public:
    engine::Transform* Turret() const override { return turretPart; }
    engine::Transform* ShotPoint() const override { return shotPart; }
    engine::Transform* turretPart = nullptr;
    engine::Transform* shotPart = nullptr;
};

// The naval title's ship aims only once its turret's error is below 2 degrees; elsewhere a ship's
// turning turret changes nothing.
TEST_F(AimingControllerTest, ANavalShipWhoseTurretStillTurnsMarksNoTarget) {
    auto* object = engine::GameObject::Create("Ship");
    object->transform()->SetPosition({3, 0, 0});
    auto* ship = object->AddComponent<AimShip>();
    ship->turretPart = Child(*object, "Turret", {3, 1, 0});
    ship->shotPart = Child(*ship->turretPart->gameObject(), "ShotPoint", {3, 1, 0});
    SetUpPlayerVehicle(*ship, 9, 1);
    ship->MaxShootAngleCos = 0.5f;
    ship->hitMask = ~0;
    kr_test::AimVehicle* enemy = Enemy(2, {3, 0, 20});
    struct Case {
        Game title;
        float turretError;
        bool aims;
    };
    for (const Case c : {Case{Game::Dolquay, 2.0f, false}, Case{Game::Dolquay, -2.5f, false},
                         Case{Game::Dolquay, 1.9f, true}, Case{Game::Ugrastan, 5.0f, true}}) {
        SCOPED_TRACE(c.turretError);
        GameData::SetCurrentGame(c.title);
        ship->deltaRotationShipTurrets = c.turretError;
        AimingController shipAiming(*ship);
        Frames(1);
        shipAiming.Aiming();
        EXPECT_EQ(shipAiming.Target(), c.aims ? enemy : nullptr);
    }
}

TEST_F(AimingControllerTest, ASwitchSendsFalseForTheOldTargetThenTrueForTheNew) {
    kr_test::AimVehicle* first = Enemy(2, {0, 0, 20});
    Enemy(3, {0, 0, 40});
    Aim();
    Aim();
    first->transform()->SetPosition({0, 0, 60});
    first->bodyPart->SetPosition({0, 1, 60});
    Aim();
    EXPECT_EQ(aiming->Target()->data->playerId, 3);
    EXPECT_EQ(aimed, (std::vector<Aimed>{{2, true}, {2, false}, {3, true}}));
}

}  // namespace

// A vehicle's set-up makes its aiming before it fixes its shooting angle; a copy of the angle taken
// then (a cosine of 1) would leave every bot aiming at nothing.
TEST_F(AimingControllerTest, TheShootingAngleIsTheOwnersAsItIsNow) {
    owner->MaxShootAngleCos = 1.0f;
    aiming = std::make_unique<AimingController>(*owner);
    owner->MaxShootAngleCos = 0.5f;
    // Ahead, its body's middle 3 degrees above the line of fire.
    kr_test::AimVehicle* enemy = Enemy(2, {0, 0, 20}, engine::Vector3{0, 2, 20});
    Aim();
    EXPECT_EQ(aiming->Target(), enemy);
}
