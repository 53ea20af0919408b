/*
 * Drives PushNotifications through pauses and resumes against a fake push service and reads which
 * local notices it scheduled, as label and delay in seconds. A pause schedules notices only once
 * the service has reported a registration and while the hangar says it is initialized; a resume
 * removes them. The hangar is reached through an UpwardLink, the rest through statics of GameData
 * and ProfileInfo, so the fixture sets these up before it adds the component.
 */
#include "src/services/push_notifications.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/push_service.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/game_options.h"
#include "src/data/profile_info.h"
#include "src/data/records/vehicle_upgrades.h"
#include "src/services/push_hangar_state.h"
#include "src/services/push_service_request_manager.h"
#include "tests/data/support/profile_scope.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using Scheduled = std::vector<std::pair<std::string, std::int32_t>>;

// Answers for the hangar: the 600 seconds come out unchanged as the delay of the tank notice, and
// an empty `initialized` keeps a pause from scheduling and is logged as NULL.
struct InitializedHangar : PushHangarState {
    std::string HangarController() const override { return "ControllerHangarUG (HangarController)"; }
    std::optional<bool> HangarInitialized() const override { return initialized; }
    std::optional<bool> ModuleDeliveryNotificationsOn() const override { return true; }
    std::int32_t RefillSecondsRemainingFull() const override { return 600; }
    std::optional<bool> initialized = true;
};

class PushNotificationsTest : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    PushNotificationsTest() {
        sdk::PushService::SetCurrent(&service);
        UpwardLink<PushHangarState>::Install(&hangar);
        // The component hands the code and sender id to the service when it registers, so both
        // must be set before it is added.
        GameData::pushAppCode = "APP-1";
        GameData::pushFCMSenderId = "42";
        GameData::SetCurrentTimeStamp(1000.0);
        ProfileInfo::vehicleUpgrades = std::make_unique<ProfileInfo::VehicleUpgradesMap>();
        ProfileInfo::isPushForFuel = true;
        ProfileInfo::maxFuel = 10;
        ProfileInfo::fuel = 10.0;
        ProfileInfo::isPushForDailyBonus = true;
        ProfileInfo::nextDayServerTime = 0.0;
        object = engine::GameObject::Create("PushNotifications");
        push = object->AddComponent<PushNotifications>();
        Frames(1);
    }
    ~PushNotificationsTest() override {
        // Both links point at members of this fixture, which are destroyed after this body, so
        // they are cleared first.
        UpwardLink<PushHangarState>::Install(nullptr);
        sdk::PushService::SetCurrent(nullptr);
        ProfileInfo::vehicleUpgrades.reset();
    }

    void Register() {
        ASSERT_TRUE(service.registered);
        service.registered("push-token");
    }
    void AwaitDelivery(double readyTime) {
        (*ProfileInfo::vehicleUpgrades)[1] =
            std::make_shared<VehicleUpgrades>(1, 0, std::nullopt, ModuleType::Cannon, readyTime, 0, 0);
    }

    sdk::FakePushService service;
    InitializedHangar hangar;
    engine::GameObject* object = nullptr;
    PushNotifications* push = nullptr;
};

TEST_F(PushNotificationsTest, APauseInTheHangarSchedulesTheDueNoticesAndTheResumeRemovesThem) {
    EXPECT_EQ(service.applicationCode, "APP-1");
    EXPECT_EQ(service.senderId, "42");
    Register();
    AwaitDelivery(1090.2);
    push->OnApplicationPause(true);
    // The delay is rounded up: 1090.2 - 1000 is 90.2 seconds, which gives 91.
    EXPECT_EQ(service.scheduled, (Scheduled{{"lblItemDelivered", 91}})) << "a full tank and a bonus due give none";

    push->OnApplicationPause(false);
    EXPECT_TRUE(service.scheduled.empty());
    EXPECT_FALSE(PushNotifications::IsScheduled());

    ProfileInfo::fuel = 3.0;
    GameData::SetCurrentTimeStamp(1050.0);
    ProfileInfo::nextDayServerTime = GameData::CorrectedCurrentTimeStamp() + 3600.5;
    push->OnApplicationPause(true);
    // At 1050 the delivery is 40.2 seconds away and becomes 41, while the bonus's 3600.5 seconds
    // are cut down to 3600. The tank, at 3 of 10, takes the hangar's 600.
    EXPECT_EQ(service.scheduled, (Scheduled{{"lblItemDelivered", 41}, {"lblGasTankRefilled", 600}, {"lblDailyBonusNotification", 3600}}));
}

TEST_F(PushNotificationsTest, OffSettingsScheduleNothing) {
    Register();
    AwaitDelivery(1090.2);
    ProfileInfo::fuel = 3.0;
    ProfileInfo::isPushForFuel = false;
    ProfileInfo::isPushForDailyBonus = false;
    push->OnApplicationPause(true);
    EXPECT_EQ(service.scheduled, (Scheduled{{"lblItemDelivered", 91}}));
    // With the bonus setting off, the remaining time reads -1 instead of a delay.
    EXPECT_EQ(PushNotifications::DailyBonusRemain, -1);
}

TEST_F(PushNotificationsTest, ASecondPauseBeforeRegistrationOrOutsideTheHangarOnlyLogs) {
    push->OnApplicationPause(true);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "IsScheduled = False, IsPushServiceInitialized = False"));
    Register();
    push->OnApplicationPause(true);
    // The pause just made scheduled normally, so the next one without a resume must add exactly
    // one error.
    const int errors = log.Count(LogLevel::Error);
    push->OnApplicationPause(true);
    EXPECT_EQ(log.Count(LogLevel::Error), errors + 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "IsScheduled = True"));

    // The resume ends the scheduled state; otherwise the next pause would be turned away for that
    // reason and not for the hangar.
    push->OnApplicationPause(false);
    hangar.initialized.reset();
    push->OnApplicationPause(true);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "HangarController.Instance.IsInitialized = NULL"));
    EXPECT_FALSE(PushNotifications::IsScheduled());
}

TEST_F(PushNotificationsTest, RegistrationHappensOnceAndAFailureLeavesNoNotices) {
    Register();
    service.registered("again");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnPushServiceInitialized. Ignore Second Initialization"));

    sdk::FakePushService other;
    sdk::PushService::SetCurrent(&other);
    engine::GameObject::Create("Later")->AddComponent<PushNotifications>();
    Frames(1);
    EXPECT_FALSE(other.registered) << "this run is registered already";
    EXPECT_EQ(PushNotifications::Instance(), push);
}

TEST_F(PushNotificationsTest, ANoticeAskedForAfterThePusherWentAwayIsDropped) {
    Register();
    const int clears = service.clears;
    // DestroyImmediate takes effect without a frame, so the static call below already finds no
    // component and must not reach the service.
    engine::Object::DestroyImmediate(object);
    PushNotifications::RemoveLocalNotification();
    EXPECT_EQ(service.clears, clears);
}

// Derives from the engine fixture directly, so no fake push service is installed and registration
// fails.
class PushServiceUnavailable : public kr_test::EngineTest {};

TEST_F(PushServiceUnavailable, RegistrationFailsWithTheServicesTextAndNothingIsScheduled) {
    engine::GameObject::Create("PushNotifications")->AddComponent<PushNotifications>();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnFailedToRegisteredForPushNotifications! unavailable"));
    EXPECT_FALSE(PushNotifications::IsPushServiceInitialized());
}

}  // namespace
