/*
 * Feeds drive and turn values to the state dispatcher and records the events it puts on the bus.
 * One handler listens to both engine and rotation changes and appends them to a single list, so
 * the tests can compare number, order and content at once. The dispatcher remembers the last state
 * and stays silent while it is unchanged; Init makes it forget.
 */
#include "src/fx/audio/vehicle_state_dispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/fx/fx_vehicle.h"
#include "tests/testing/engine_fixture.h"

namespace {

struct Tank : FxVehicle {
    std::int32_t PlayerId() const override { return 7; }
};

class VehicleStateDispatcherTest : public kr_test::EngineTest {
protected:
    VehicleStateDispatcherTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        Dispatcher::Subscribe(EventId::EngineStateChanged, {this, &VehicleStateDispatcherTest::OnState}, 3);
        Dispatcher::Subscribe(EventId::VehicleRotationStateChanged, {this, &VehicleStateDispatcherTest::OnState}, 3);
        states.Init(tank);
    }
    void OnState(EventId id, EventInfo* info) {
        // The cast is unchecked and holds because both subscribed events carry two integers: the
        // player id, which must be the tank's 7, and the new state.
        const auto& payload = static_cast<const EventInfo_II&>(*info);
        EXPECT_EQ(payload.int1, 7);
        sent.push_back({id, payload.int2});
    }

    struct Sent {
        EventId id;
        std::int32_t state;
        bool operator==(const Sent&) const = default;
    };
    Tank tank;
    VehicleStateDispatcher states;
    std::vector<Sent> sent;
};

TEST_F(VehicleStateDispatcherTest, EachPairOfDriveValuesSendsItsEngineState) {
    // A change smaller than the step counts as steady driving: 0.45 to 0.5 by 0.1 is Movement,
    // while 0 to 0.5 is acceleration. An unchanged 0.5 sends nothing, and neither does a jump from
    // 0.5 to -0.5 across zero. In the last row both values are so close to zero that the tank
    // counts as idle despite the change of sign.
    const struct {
        float oldSpeed, newSpeed, step;
        EngineState expected;  // None: nothing sent
    } cases[] = {
        {0.0f, 0.5f, 0.1f, EngineState::ForwardAcceleration},
        {0.45f, 0.5f, 0.1f, EngineState::Movement},
        {0.5f, 0.5f, 0.1f, EngineState::None},
        {0.5f, 0.2f, 0.1f, EngineState::ForwardBrake},
        {-0.5f, -0.2f, 0.1f, EngineState::BackwardBrake},
        {0.0f, -0.3f, 0.1f, EngineState::BackwardAcceleration},
        {-0.45f, -0.5f, 0.1f, EngineState::ReverseMovement},
        {0.5f, -0.5f, 0.1f, EngineState::None},
        {0.0000005f, -0.0000005f, 0.1f, EngineState::Idle},
    };
    for (const auto& c : cases) {
        // Init forgets the previous case's state, so a case cannot go unsent merely because the
        // one before ended in the same state.
        states.Init(tank);
        sent.clear();
        states.RegisterMovement(c.oldSpeed, c.newSpeed, c.step);
        const std::vector<Sent> expected =
            c.expected == EngineState::None
                ? std::vector<Sent>{}
                : std::vector<Sent>{{EventId::EngineStateChanged, static_cast<std::int32_t>(c.expected)}};
        EXPECT_EQ(sent, expected) << c.oldSpeed << " -> " << c.newSpeed << " by " << c.step;
    }
}

TEST_F(VehicleStateDispatcherTest, AStateIsSentOnceUntilInitForgetsIt) {
    states.RegisterMovement(0.0f, 0.0f, 0.1f);
    states.RegisterMovement(0.0f, 0.0f, 0.1f);
    // Setting the state directly shares its memory with RegisterMovement, so all three requests
    // for Idle give a single event.
    states.SetEngineState(EngineState::Idle);
    EXPECT_EQ(sent.size(), 1u);
    states.Init(tank);
    states.SetEngineState(EngineState::Idle);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(VehicleStateDispatcherTest, ThrottleFormStepsByTheDefaultThreshold) {
    // This form takes only the new throttle and keeps the previous one itself, starting from 0
    // after Init.
    states.RegisterMovement(1.0f);   // 0 -> 1: accelerating
    states.RegisterMovement(1.0f);   // held: nothing
    states.RegisterMovement(0.0f);   // released: braking
    states.RegisterMovement(0.0f);   // at rest
    // The raw numbers pin the values that listeners receive: 2 is ForwardAcceleration, 6 is
    // ForwardBrake and 1 is Idle. Four calls give three events because the held throttle adds
    // none.
    const std::vector<Sent> expected = {{EventId::EngineStateChanged, 2}, {EventId::EngineStateChanged, 6},
                                        {EventId::EngineStateChanged, 1}};
    EXPECT_EQ(sent, expected);
}

TEST_F(VehicleStateDispatcherTest, RotationHoldsItsSideUntilBothValuesAreZero) {
    // Either value alone keeps the turn going. The second call has 0.3 replaced by 0 but the other
    // value at 1, so the state is still Right and nothing is sent; only two zeros give Idle. The
    // sign then picks the side: -0.3 is Left.
    states.RegisterRotation(0.0f, 0.3f);
    states.RegisterRotation(1.0f, 0.0f);
    states.RegisterRotation(0.0f, 0.0f);
    states.RegisterRotation(0.0f, -0.3f);
    const auto rotation = [](VehicleRotationState s) {
        return Sent{EventId::VehicleRotationStateChanged, static_cast<std::int32_t>(s)};
    };
    const std::vector<Sent> expected = {rotation(VehicleRotationState::Right), rotation(VehicleRotationState::Idle),
                                        rotation(VehicleRotationState::Left)};
    EXPECT_EQ(sent, expected);
}

}  // namespace
