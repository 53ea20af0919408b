// The bot helicopter on the master: its brain presses fire only with a living target within 4 degrees
// of its nose, where the gun aims, and a press with a target aimed launches a missile.
#include "src/bot_vehicles/helicopter_bot_controller.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/mathf.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "src/bots/brains/helicopter_bot_ai.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/weapons/weapon.h"
#include "tests/bot_vehicles/bot_tank_fixture.h"

namespace {

// Places two bot helicopters 100 apart and runs the brain's Shooting routine to see when it
// presses fire, then follows one press to the launch event. Both tests give the brain its target,
// start the routine on the bot and let a second pass before reading the button. The brain's target
// decides the press, while the launch test also sets a target on the bot itself.
const engine::Vector3 kAt{0.0f, 50.0f, 0.0f};

// A point 100 away from `kAt`, `degrees` to the right of its nose (+z).
engine::Vector3 Off(float degrees) {
    // Sine goes to x and cosine to z because the angle is counted from +z: 3 degrees gives about
    // 5.2 to the right and 99.9 ahead.
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return kAt + engine::Vector3{100.0f * std::sin(radians), 0.0f, 100.0f * std::cos(radians)};
}

class HelicopterBotControllerTest : public kr_test::BotTankTest {
protected:
    HelicopterBotControllerTest() {
        Join(false);
        bot = MakeBot<HelicopterBotController>(901, kAt);
        bot->ReanimateBot();
        // The cast gives null for another kind of brain, so each test asserts it before use.
        brain = dynamic_cast<HelicopterBotAI*>(bot->GetBotAI());
        target = MakeBot<HelicopterBotController>(902, Off(0.0f));
        Frames(1);
    }
    // Sets the transform and the body together, so that the two do not disagree about where the
    // target is.
    void Place(engine::Vector3 at) {
        target->transform()->SetPosition(at);
        target->rb->MovePosition(at);
    }

    HelicopterBotController* bot = nullptr;
    HelicopterBotAI* brain = nullptr;
    HelicopterBotController* target = nullptr;
};

TEST_F(HelicopterBotControllerTest, TheBrainFiresOnlyWithALivingTargetWithinFourDegreesOfTheNose) {
    ASSERT_NE(brain, nullptr);
    brain->SetTarget(target);
    bot->StartRoutine(brain->Shooting());
    struct Row {
        const char* what;
        engine::Vector3 at;
        bool pressed;
    };
    // The rows share one running routine, so the 5 degree row also shows that the press held at 3
    // degrees is let go.
    for (const Row& row : {Row{"dead ahead", Off(0.0f), true}, Row{"3 degrees off", Off(3.0f), true},
                           Row{"5 degrees off", Off(5.0f), false}, Row{"behind", Off(180.0f), false}}) {
        Place(row.at);
        runtime.RunFor(1.0f, 0.05f);
        EXPECT_EQ(brain->FireButtonPressed(), row.pressed) << row.what;
    }
    // Dead ahead again, so that only the target's availability can explain the missing press.
    Place(Off(0.0f));
    target->SetIsAvailable(false);
    runtime.RunFor(1.0f, 0.05f);
    EXPECT_FALSE(brain->FireButtonPressed()) << "a dead target";
}

TEST_F(HelicopterBotControllerTest, APressWithAnAimedTargetLaunchesAMissile) {
    ASSERT_NE(brain, nullptr);
    std::vector<std::int32_t> launched;
    // Kept as a named object because Unsubscribe is given the same handler. It holds a reference
    // to the local list and must be removed before that goes.
    const Dispatcher::EventSubscribeHandler launches([&launched](EventId, EventInfo* info) {
        if (const auto* launch = dynamic_cast<EventInfo_IIIV*>(info)) launched.push_back(launch->int2);
    });
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, launches, 3);
    auto missile = std::make_shared<Weapon>(*bot, ShellType::Missile_SACLOS);
    missile->SetIsReloaded(true);
    bot->weapons[ShellType::Missile_SACLOS] = std::move(missile);
    brain->SetTarget(target);
    bot->StartRoutine(brain->Shooting());
    runtime.RunFor(1.0f, 0.05f);
    ASSERT_TRUE(brain->FireButtonPressed());
    bot->SetTarget(target);  // as its aiming captures it
    brain->CheckIfFireNeed();
    Dispatcher::Unsubscribe(EventId::SecondaryWeaponUsed, launches);
    // Comparing the whole list also rules out a second launch or another shell type.
    EXPECT_EQ(launched, std::vector<std::int32_t>{static_cast<std::int32_t>(ShellType::Missile_SACLOS)});
}

}  // namespace
