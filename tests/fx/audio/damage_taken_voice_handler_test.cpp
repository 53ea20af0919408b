/*
 * Counts the voice requests that DamageTakenVoiceHandler sends through the Dispatcher when it
 * handles damage events. The tests move time forward to check the ten-second cool-down between
 * requests, and what destroying, starting or stopping the handler does to it.
 */
#include "src/fx/audio/damage_taken_voice_handler.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/dispatcher.h"
#include "tests/testing/engine_fixture.h"

namespace kr_test {
namespace {

using Audio::VoiceEventHandlers::DamageTakenVoiceHandler;

class DamageTakenVoiceHandlerTest : public EngineTest {
protected:
    DamageTakenVoiceHandlerTest() {
        engine::GameObject::Create("Dispatcher")->AddComponent<Dispatcher>();
        Dispatcher::Subscribe(EventId::TankTakeDamageNeedVoice, {this, &DamageTakenVoiceHandlerTest::Count}, 3);
    }
    void Count(EventId, EventInfo*) { ++requests; }

    int requests = 0;
};

TEST_F(DamageTakenVoiceHandlerTest, HitsWithinTenSecondsGiveOneRequestAndTheNextOpensAfterThem) {
    DamageTakenVoiceHandler handler;
    handler.HandleEvent();
    For(4.0f);
    handler.HandleEvent();
    For(4.0f);
    handler.HandleEvent();
    EXPECT_EQ(requests, 1);
    // The wait runs from the first hit: 4 + 4 + 2.1 is 10.1 s. The last hit was just 2.1 s ago, so
    // ignored hits do not prolong it.
    For(2.1f);
    EXPECT_TRUE(handler.IsHandlingAvailable());
    handler.HandleEvent();
    EXPECT_EQ(requests, 2);
}

TEST_F(DamageTakenVoiceHandlerTest, AHandlerDestroyedMidWaitLeavesItsTaskNothingToTouch) {
    auto handler = std::make_unique<DamageTakenVoiceHandler>();
    handler->HandleEvent();
    For(3.0f);
    // Seven seconds of the wait are left here, and the 10 s below run past the moment when its
    // task would wake.
    handler.reset();
    For(10.0f);
    DamageTakenVoiceHandler next;
    next.HandleEvent();
    EXPECT_EQ(requests, 2);
}

TEST_F(DamageTakenVoiceHandlerTest, StartAndStopEndTheCooldownAndLeaveLaterOnesWorking) {
    DamageTakenVoiceHandler handler;
    handler.HandleEvent();
    // Ends the running cool-down, so the hit right after it gives the second request without any
    // wait.
    handler.StartHandling();
    handler.HandleEvent();
    EXPECT_EQ(requests, 2);
    For(10.1f);
    handler.StopHandling();
    // The cool-down has run out by now, so it is the stop that makes the handler unavailable.
    EXPECT_FALSE(handler.IsHandlingAvailable());
    handler.StartHandling();
    handler.HandleEvent();
    For(10.1f);
    EXPECT_TRUE(handler.IsHandlingAvailable());
}

}  // namespace
}  // namespace kr_test
