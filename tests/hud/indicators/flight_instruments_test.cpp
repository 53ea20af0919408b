// The flying titles' instruments: the speed and altitude tapes against the map's altitude band, and
// the centred throttle that glides back to the middle.
#include "src/hud/indicators/indicators_of_speed_n_altitude.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/sliced_sprite.h"
#include "platform/ui/text_mesh.h"
#include "src/battle/battle_controller.h"
#include "src/core/dispatcher.h"
#include "src/hud/controls/centred_throttle_level.h"
#include "src/vehicles/base/tank_data.h"
#include "tests/vehicles/support/test_flight.h"
#include "tests/vehicles/support/vehicle_fixture.h"

namespace {

// The own flying vehicle (`MaxSpeed` 100, `minSpeed` 20) in a map whose altitude band runs from
// 200 to 400 (capsule centre 150 at an object at 0, radius 100, shifted by 150) over sea level 10;
// both tapes' pointers travel from 10 to 190.
class FlightInstrumentsTest : public kr_test::VehicleTest {
protected:
    // The boundary and the sea level exist under their tags before the tapes are added, and the
    // vehicle is set up before MainTankAppeared goes out. After that a tape test changes one input
    // of the plane, runs a frame and reads the label and pointer.
    FlightInstrumentsTest() {
        auto* boundary = engine::GameObject::Create("OutOfMap");
        boundary->SetTag("outOfMapCol");
        auto* capsule = boundary->AddComponent<physics::CapsuleCollider>();
        capsule->SetCenter({0.0f, 150.0f, 0.0f});
        capsule->SetRadius(100.0f);
        auto* sea = engine::GameObject::Create("SeaLevel");
        sea->SetTag("ForAltitudeFromSeaLevel");
        sea->transform()->SetPosition({0.0f, 10.0f, 0.0f});

        auto* object = engine::GameObject::Create("Tapes");
        tapes = object->AddComponent<IndicatorsOfSpeedNAltitude>();
        for (auto [bar, label, pointer] : {std::tuple{&tapes->spriteSpeedBar, &tapes->lblSpeedVY, &tapes->speedPointer},
                                           std::tuple{&tapes->spriteAltitudeBar, &tapes->lblAltitudeVY,
                                                      &tapes->altitudePointer}}) {
            *bar = engine::GameObject::Create("Bar")->AddComponent<ui::SlicedSprite>();
            (*bar)->SetDimensions({20.0f, 200.0f});
            *label = engine::GameObject::Create("Label")->AddComponent<ui::TextMesh>();
            *pointer = engine::GameObject::Create("Pointer")->transform();
        }
        // With bars 200 tall, an offset of 10 at each end leaves the pointers stops at 10 and 200
        // - 10 = 190.
        tapes->maxSpeedPointerPositionOffset = tapes->maxAltitudePointerPositionOffset = 10.0f;
        tapes->minSpeedPointerPositionOffset = tapes->minAltitudePointerPositionOffset = 10.0f;

        Join(false);
        plane = engine::GameObject::Create("Plane")->AddComponent<kr_test::TestFlight>();
        SetUpPlayerVehicle(*plane, battle->myPlayerId);
        plane->data->speed = 100.0f;
        plane->minSpeed = 20.0f;
        // myVehicle is set before the event below is sent, so whatever handles the event can
        // already read the own vehicle from the battle controller.
        battle->myVehicle = plane;
        Frames(1);
        Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    }

    IndicatorsOfSpeedNAltitude* tapes = nullptr;
    kr_test::TestFlight* plane = nullptr;
};

TEST_F(FlightInstrumentsTest, TheSpeedTapeShowsTwiceTheSpeedRoundedUpWithThePointerBetweenItsStops) {
    EXPECT_FLOAT_EQ(tapes->maxAltitudeY, 400.0f);
    EXPECT_FLOAT_EQ(tapes->minAltitudeY, 200.0f);
    // The band's top measured from the sea: 400 - 10 = 390. The altitude label turns back at this
    // reading.
    EXPECT_FLOAT_EQ(tapes->reductionRatioOfAltitude, 390.0f);
    struct Row {
        float speed;
        const char* label;
        float pointer;
    };
    // For 50.2 the label is 100.4 rounded up to 101, and the pointer stands at (50.2 - 20) / (100
    // - 20) = 0.3775 of 190, about 71.7. The share is taken of 190 itself, not of the 180 between
    // the stops. At 20 the share is 0, so the lower stop of 10 holds the pointer; at 120 it is
    // over 1 and the upper stop holds it.
    for (const Row row : {Row{50.2f, "101", 190.0f * 30.2f / 80.0f}, Row{20.0f, "40", 10.0f}, Row{120.0f, "240", 190.0f}}) {
        plane->currentSpeed = row.speed;
        Frames(1);
        EXPECT_EQ(tapes->lblSpeedVY->text(), row.label) << row.speed;
        EXPECT_NEAR(tapes->speedPointer->localPosition().y, row.pointer, 1e-3f) << row.speed;
    }
}

TEST_F(FlightInstrumentsTest, TheAltitudeIsTheHeightOverSeaLevelAndFallsAgainAboveTheBandsTop) {
    struct Row {
        float height;
        const char* label;
        float pointer;
    };
    // Height 300 reads 300 - 10 = 290, with the pointer halfway up the band: 100 / 200 of 190 =
    // 95. At 430 the 30 above the top are taken off 390, giving 360, while the pointer stays at
    // its upper stop instead of following the label down. At 100 the label still counts from the
    // sea, 90, though the pointer rests at its lower stop.
    for (const Row row : {Row{300.0f, "290", 95.0f}, Row{400.0f, "390", 190.0f}, Row{430.0f, "360", 190.0f},
                          Row{100.0f, "90", 10.0f}}) {
        plane->transform()->SetPosition({0.0f, row.height, 0.0f});
        Frames(1);
        EXPECT_EQ(tapes->lblAltitudeVY->text(), row.label) << row.height;
        EXPECT_NEAR(tapes->altitudePointer->localPosition().y, row.pointer, 1e-3f) << row.height;
    }
}

TEST_F(FlightInstrumentsTest, TheCentredThrottleReadsFromMinusOneToOneAndGlidesBackToTheMiddle) {
    auto* object = engine::GameObject::Create("Throttle");
    // Kept inactive until the background and thumb are set, so the component wakes with both in
    // place.
    object->SetActive(false);
    auto* throttle = object->AddComponent<CentredThrottleLevel>();
    throttle->sprBackground = engine::GameObject::Create("Background")->AddComponent<ui::SlicedSprite>();
    throttle->sprBackground->SetDimensions({40.0f, 400.0f});
    throttle->thumb = engine::GameObject::Create("Thumb");
    object->SetActive(true);
    // The fixture sent this event before the throttle existed, so it is sent again for the new
    // listener.
    Dispatcher::Send(EventId::MainTankAppeared, nullptr, Dispatcher::EventTargetType::Local);
    Frames(1, 0.1f);
    EXPECT_NEAR(throttle->thumb->transform()->localPosition().y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ThrottleLevel::Value(), 0.0f);

    // thumbPosition is static, so the test moves the thumb by writing it, without any touch input.
    // The top of the 400 background is 200 above the middle, which reads as 1.
    ThrottleLevel::thumbPosition.y = 400.0f;
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(ThrottleLevel::Value(), 1.0f);
    // The value is taken before the glide within the same frame: it is still 1 although the thumb
    // has already moved 200 * 0.1 = 20 down.
    EXPECT_NEAR(ThrottleLevel::thumbPosition.y, 380.0f, 1e-3f) << "back at 200 a second";
    ThrottleLevel::thumbPosition.y = 0.0f;
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(ThrottleLevel::Value(), -1.0f);
    // After the frame above the thumb has 180 left to travel, nine frames at 20 each. The
    // remaining frames show that it stops in the middle and does not swing past it.
    Frames(20, 0.1f);
    EXPECT_NEAR(throttle->thumb->transform()->localPosition().y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ThrottleLevel::Value(), 0.0f);
}

}  // namespace
