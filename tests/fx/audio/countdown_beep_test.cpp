/*
 * Drives CountdownBeep frame by frame against a fake battle and collects the moments at which it
 * makes the dispatcher play. The component reaches the battle through UpwardLink, so the fixture
 * installs the link before creating the component. BeepsFor then turns the dispatcher's inserts
 * into a list of times left.
 */
#include "src/fx/audio/countdown_beep.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/time.h"
#include "src/core/upward_link.h"
#include "src/fx/audio/countdown_battle.h"
#include "tests/fx/audio/audio_fixture.h"

namespace {

// A battle that ends at `end` seconds of game time.
struct BeepBattle : CountdownBattle {
    // The cast truncates: 10.9 s left is reported as 10, and anything under 1 s as 0.
    std::int32_t TimeRemaining() const override {
        return static_cast<std::int32_t>(end - engine::Time::time());
    }
    engine::Transform* MyVehicle() const override { return vehicle.Get(); }

    float end = 0.0f;
    engine::Ref<engine::Transform> vehicle;
};

class CountdownBeepTest : public kr_test::AudioTest {
protected:
    CountdownBeepTest() {
        UpwardLink<CountdownBattle>::Install(&battle);
        dispatcher = MakeDispatcher(nullptr);
        beep = engine::GameObject::Create("Countdown")->AddComponent<CountdownBeep>();
        beep->timerTickSound = tick;
    }
    // The link points at a member of this fixture, so it is cleared before that member is
    // destroyed.
    ~CountdownBeepTest() override { UpwardLink<CountdownBattle>::Install(nullptr); }

    // The whole seconds left at each beep, as the battle reports them, over `seconds` of frames.
    std::vector<float> BeepsFor(float seconds) {
        std::vector<float> beeps;
        for (float passed = 0.0f; passed < seconds; passed += 0.05f) {
            Frames(1, 0.05f);
            // A beep counts in the frame that started it, when lastPlayed equals the current time
            // exactly. The 0.1 s tick spans more than one 0.05 s frame and would otherwise be
            // counted twice.
            for (const auto& insert : dispatcher->audioSourceInserts) {
                if (insert->IsPlaying() && insert->lastPlayed == engine::Time::time()) {
                    // The fraction is kept, because the half-second gaps could not be measured
                    // from whole numbers.
                    beeps.push_back(battle.end - engine::Time::time());
                }
            }
        }
        return beeps;
    }

    BeepBattle battle;
    AudioDispatcher* dispatcher = nullptr;
    CountdownBeep* beep = nullptr;
    audio::AudioClipPtr tick = Clip("tick", 0.1f);
};

TEST_F(CountdownBeepTest, EverySecondFromTenThenEveryHalfSecondAndNoneAtZero) {
    battle.vehicle = engine::GameObject::Create("Tank")->transform();
    battle.end = engine::Time::time() + 12.0f;
    // One second more than the battle lasts, so the component also sees the count reach zero.
    const std::vector<float> beeps = BeepsFor(13.0f);
    ASSERT_GE(beeps.size(), 14u);
    std::vector<int> whole;
    for (float left : beeps) whole.push_back(static_cast<int>(left));
    EXPECT_EQ(std::vector<int>(whole.begin(), whole.begin() + 5), (std::vector<int>{10, 9, 8, 7, 6}));
    // The first five beeps are a second apart, from 10 down to 6. From the sixth on the gap is
    // half a second, and the 0.06 tolerance covers one frame of 0.05 s.
    for (size_t i = 6; i < beeps.size(); ++i) EXPECT_NEAR(beeps[i - 1] - beeps[i], 0.5f, 0.06f) << i;
    EXPECT_GE(beeps.back(), 1.0f) << "no beep under 1 s left";
    EXPECT_FALSE(beep->countdownStarted);
    EXPECT_EQ(dispatcher->audioSourceInserts.front()->source->clip(), tick);
}

TEST_F(CountdownBeepTest, WithoutOwnVehicleNeverBeeps) {
    // 8 s is already inside the beeping range, so the missing vehicle is what keeps it silent.
    battle.end = engine::Time::time() + 8.0f;
    EXPECT_TRUE(BeepsFor(9.0f).empty());
    EXPECT_FALSE(beep->countdownStarted);
}

}  // namespace
