/*
 * Sends game events through Dispatcher to an AttributionDispatcher and compares the milestones
 * that reach a fake attribution SDK, then checks AttributionImpl without the dispatcher. The base
 * fixture makes the fake current before a test creates a service, and the derived fixture adds the
 * service first and the dispatcher object second. Sent clears the fake's record, sends one event
 * and returns what was recorded, so each comparison covers a single event. The current SDK and the
 * tutorial link are shared by the whole process, so the base destructor withdraws both.
 */
#include "src/services/attribution_dispatcher.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/attribution.h"
#include "src/battle/battle_tutorial.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/services/attribution_impl.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Events = std::vector<std::pair<std::string, sdk::Attribution::Values>>;

// Reports itself as running and completed at once, the state in which the end of a battle also
// counts as the end of the tutorial.
struct FinishedTutorial : BattleTutorial {
    bool IsRunning() const override { return true; }
    bool IsCompleted() const override { return true; }
};

class AttributionTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    // The fake is a member, so it is fully built when its address is handed out here, and the
    // destructor body withdraws the address before the member goes.
    AttributionTest() { sdk::Attribution::SetCurrent(&service); }
    ~AttributionTest() override {
        sdk::Attribution::SetCurrent(nullptr);
        UpwardLink<BattleTutorial>::Install(nullptr);
    }

    // Each call makes an object of its own, so two services can exist side by side under different
    // names.
    AttributionImpl* MakeService(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        return object->AddComponent<AttributionImpl>();
    }
    // Relies on local events being handled before SendLocalEvent returns: the record is read
    // straight after it, with no frame in between. The info may be null for events that carry no
    // payload.
    Events Sent(EventId id, EventInfo* info) {
        service.events.clear();
        Dispatcher::SendLocalEvent(id, info);
        return service.events;
    }

    sdk::FakeAttribution service;
};

class AttributionDispatcherTest : public AttributionTest {
protected:
    AttributionDispatcherTest() {
        MakeService("AppsFlyerTrackerCallbacks");
        engine::GameObject::Create("Analytics")->AddComponent<AttributionDispatcher>();
    }
};

TEST_F(AttributionDispatcherTest, GameEventsBecomeTheirMilestones) {
    struct Case {
        EventId id;
        EventInfo* info;
        Events expected;
    };
    EventInfo_I vehicle2(2), vehicle3(3), camouflage1(1), camouflage2(2), sticker1(1), tutorial(4), lesson(5),
        manually(1), paused(3), unknownCause(42);
    EventInfo_S cause("ServerTimeout");
    // Vehicle 2 earns the general milestone and one of its own, while vehicle 3 earns only the
    // general one. Camouflage 2 sends nothing, since camouflages have no general milestone. Battle
    // end causes 1 and 42 both come out as LeftBattleUnknownCause, and cause 3 as
    // LeftBattlePaused.
    const Case cases[] = {
        {EventId::VehicleBought, &vehicle2, {{"vehicle_bought", {{"vehicle_id", "2"}}}, {"bought_vehicle_id_2", {}}}},
        {EventId::VehicleBought, &vehicle3, {{"vehicle_bought", {{"vehicle_id", "3"}}}}},
        {EventId::CamouflageBought, &camouflage1, {{"bought_camouflage_id_1", {}}}},
        {EventId::CamouflageBought, &camouflage2, {}},
        {EventId::StickerBought, &sticker1, {{"bought_sticker_id_1", {}}}},
        {EventId::TutorialCompleted, &tutorial, {{"tutorial_completion", {{"content_id", "buy Camouflage"}}}}},
        {EventId::BattleLessonAccomplished, &lesson, {{"tutorial_completion", {{"content_id", "pick Up Bonus"}}}}},
        {EventId::PlayerFled, nullptr, {{"left_battle_manually", {}}}},
        {EventId::BattleEnd, &manually, {{"battle_end", {{"cause", "LeftBattleUnknownCause"}}}}},
        {EventId::BattleEnd, &paused, {{"battle_end", {{"cause", "LeftBattlePaused"}}}}},
        {EventId::BattleEnd, &unknownCause, {{"battle_end", {{"cause", "LeftBattleUnknownCause"}}}}},
        {EventId::TroubleDisconnect, nullptr, {{"battle_end", {{"cause", "LeftBattleDisconnected"}}}}},
        {EventId::NetDisconnectWithCause, &cause, {{"net_disconnect", {{"cause", "ServerTimeout"}}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Sent(c.id, c.info), c.expected) << EnumNames::Name(c.id);
}

TEST_F(AttributionDispatcherTest, OnlyListedLevelsEarnTheirOwnMilestone) {
    // Level 10 gives level_achieved and then level_up_10. Level 11 gives level_achieved alone,
    // with the same score of 5000.
    ProfileInfo::experience = 5000;
    ProfileInfo::level = 10;
    EXPECT_EQ(Sent(EventId::PlayerLevelChanged, nullptr),
              (Events{{"level_achieved", {{"level", "10"}, {"score", "5000"}}}, {"level_up_10", {}}}));
    ProfileInfo::level = 11;
    EXPECT_EQ(Sent(EventId::PlayerLevelChanged, nullptr), (Events{{"level_achieved", {{"level", "11"}, {"score", "5000"}}}}));
    ProfileInfo::level = 1;
    ProfileInfo::experience = 0;
}

TEST_F(AttributionDispatcherTest, TheEndOfAFinishedTutorialBattleAlsoCompletesTheBattleTutorial) {
    FinishedTutorial finished;
    // The link holds the address of a local object, so nothing may follow it once the test body
    // has returned; the fixture's destructor sets it back to null.
    UpwardLink<BattleTutorial>::Install(&finished);
    EventInfo_I finishedCause(5);
    EXPECT_EQ(Sent(EventId::BattleEnd, &finishedCause),
              (Events{{"battle_end", {{"cause", "LeftBattleCompletedTutorial"}}},
                      {"tutorial_completion", {{"content_id", "battle Tutorial"}}}}));
}

TEST_F(AttributionDispatcherTest, APayloadOfAnotherKindIsLoggedAndSendsNothing) {
    // The text "2" would name a listed vehicle, but the event expects a number payload. The kind
    // decides, and the text is not converted.
    EventInfo_S wrong("2");
    EXPECT_TRUE(Sent(EventId::VehicleBought, &wrong).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AttributionTest, TheFirstServiceSetsUpTheSdkAndALaterOneRemovesOnlyItself) {
    AttributionImpl* first = MakeService("first");
    EXPECT_EQ(AttributionImpl::Instance(), first);
    // The SDK is given this fixed name, not the name of the object the service sits on, which is
    // "first" here.
    EXPECT_EQ(service.callbackObjectName, "AppsFlyerTrackerCallbacks");

    AttributionImpl* second = MakeService("second");
    // The object is fetched before the frame runs, because the second component is gone afterwards
    // and may not be used to reach it.
    engine::GameObject* secondObject = second->gameObject();
    Frames(1);
    EXPECT_EQ(AttributionImpl::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<AttributionImpl>(), nullptr);
    EXPECT_NE(engine::GameObject::Find("second"), nullptr);
}

// Uses the base fixture, which makes no service. The count of 1 at the end shows that the early
// milestone was not kept for later: only the one sent after MakeService arrives.
TEST_F(AttributionTest, WithoutAServiceAMilestoneIsLoggedAndDropped) {
    AttributionImpl::TrackRichEvent("battle_end", {});
    EXPECT_TRUE(service.events.empty());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "the event battle_end cannot be sent"));

    MakeService("AppsFlyerTrackerCallbacks");
    AttributionImpl::TrackRichEvent("battle_end", {{"cause", "LeftBattlePaused"}});
    EXPECT_EQ(service.events.size(), 1u);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Log, "TrackRichEvent, battle_end\neventValues = cause: LeftBattlePaused"));
}

}  // namespace
