/*
 * Follows a rewarded video request through RewardedVideoController: ShowRewardedVideo makes the
 * request current and starts the network's video, the network's notices are passed on to that
 * request, and a server response event carrying the same tag grants the reward. The controller
 * serves a single current request, so a newer one takes over both notices and acknowledgements.
 * The tests read the `heard` list, into which the requests write their reactions in the order they
 * come.
 */
#include "src/services/rewarded_video_controller.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/core/dispatcher.h"
#include "src/core/event_payloads.h"
#include "src/data/profile_info.h"
#include "src/services/third_party_ads_manager.h"
#include "tests/data/support/profile_scope.h"
#include "tests/services/support/fake_ads_service.h"
#include "tests/testing/engine_fixture.h"

namespace {

using engine::LogLevel;
using kr_test::FakeAdsService;

// A hangar with the ads manager holding one fake network (the profile's), and the controller.
class RewardedVideos : public kr_test::EngineTest {
protected:
    kr_test::ProfileScope profile;  // first made, last gone: the profile the tests change goes back
    RewardedVideos() {
        // PlaceVideoAds also names the profile's ads platform after the fake network; without that
        // match the controller shows nothing.
        const kr_test::VideoAds ads = kr_test::PlaceVideoAds();
        network = ads.network;
        controller = ads.controller;
        Frames(1);
    }

    // A request that writes each reaction it gets into `heard`.
    std::shared_ptr<RewardedVideoMaintainer> Request(const std::string& tag) {
        // The constructor takes the finished, failed, closed and rewarded actions by position;
        // shown and loaded are events to add to afterwards.
        auto request = std::make_shared<RewardedVideoMaintainer>(
            tag, [this, tag] { heard.push_back(tag + " finished"); }, [this, tag] { heard.push_back(tag + " failed"); },
            [this, tag] { heard.push_back(tag + " closed"); }, [this, tag] { heard.push_back(tag + " rewarded"); });
        request->OnRewardedVideoShown.Add([this, tag] { heard.push_back(tag + " shown"); });
        request->OnRewardedVideoLoaded.Add([this, tag] { heard.push_back(tag + " loaded"); });
        return request;
    }

    static void Acknowledge(net::ObjectArray items) {
        EventInfo_U payload(std::move(items));
        // The handlers run before this returns, so a payload on the stack is enough and tests can
        // read `heard` at once.
        Dispatcher::SendLocalEvent(EventId::WatchedRewardedVideoServerResponse, &payload);
    }

    FakeAdsService* network = nullptr;
    RewardedVideoController* controller = nullptr;
    std::vector<std::string> heard;
};

TEST_F(RewardedVideos, TheNetworksNoticesAndTheAcknowledgementReachTheCurrentRequest) {
    controller->ShowRewardedVideo(Request("AfterBattle"));
    EXPECT_EQ(network->videos, 1);
    network->RaiseOnRewardedVideoShown();
    network->RaiseOnRewardedVideoFinished();
    Acknowledge({std::string("AfterBattle")});
    network->RaiseOnRewardedVideoLoaded();  // a later video cached still reaches the last request
    EXPECT_EQ(heard, (std::vector<std::string>{"AfterBattle shown", "AfterBattle finished", "AfterBattle rewarded",
                                               "AfterBattle loaded"}));
}

TEST_F(RewardedVideos, ASecondScreensRequestMakesTheFirstsAcknowledgementIgnored) {
    controller->ShowRewardedVideo(Request("AfterBattle"));
    controller->ShowRewardedVideo(Request("ModuleDelivery"));
    network->RaiseOnRewardedVideoClosed();
    Acknowledge({std::string("AfterBattle")});
    EXPECT_EQ(heard, std::vector<std::string>{"ModuleDelivery closed"});
    Acknowledge({std::string("ModuleDelivery")});
    EXPECT_EQ(heard.back(), "ModuleDelivery rewarded");
    EXPECT_EQ(controller->CurrentMaintainer()->State(), "ModuleDelivery");
}

TEST_F(RewardedVideos, WithoutAVideoNothingIsShownAndTheRequestHearsNothing) {
    controller->ShowRewardedVideo(Request("AfterBattle"));
    // With no video to show, the new request is not taken up: the count stays at 1 and AfterBattle
    // remains current.
    network->hasVideo = false;
    controller->ShowRewardedVideo(Request("ModuleDelivery"));
    EXPECT_EQ(network->videos, 1);
    EXPECT_EQ(controller->CurrentMaintainer()->State(), "AfterBattle");
    // The second attempt took the controller off the network: its notices reach nobody now.
    network->RaiseOnRewardedVideoFailedToLoad();
    EXPECT_TRUE(heard.empty());

    // The one network has the key EngineAds, so this platform name matches none and its ready
    // video stays unshown.
    ProfileInfo::adsPlatform = "PartnerAds";
    network->hasVideo = true;
    controller->ShowRewardedVideo(Request("FortunePage"));
    EXPECT_EQ(network->videos, 1);
}

TEST_F(RewardedVideos, AnAcknowledgementWithoutATextTagChangesNothingWithOneLine) {
    controller->ShowRewardedVideo(Request("AfterBattle"));
    // A number, an empty list and no payload at all each log one error, three in sum, and leave
    // the request untouched.
    Acknowledge({std::int32_t{7}});
    Acknowledge(net::ObjectArray{});
    Dispatcher::SendLocalEvent(EventId::WatchedRewardedVideoServerResponse);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST_F(RewardedVideos, ARequestWithoutActionsAndAGoneControllerHearNothingAndBreakNothing) {
    // Built from a tag alone, so the notices and the reward meet actions that were not given.
    controller->ShowRewardedVideo(std::make_shared<RewardedVideoMaintainer>("ModuleDelivery"));
    network->RaiseOnRewardedVideoShown();
    network->RaiseOnRewardedVideoFinished();
    Acknowledge({std::string("ModuleDelivery")});

    auto request = Request("AfterBattle");
    controller->ShowRewardedVideo(request);
    engine::Object::Destroy(controller->gameObject());
    // Destroy waits for the frame. The test still holds the request, so its silence shows that the
    // controller no longer passes anything on.
    Frames(1);
    EXPECT_EQ(RewardedVideoController::Instance(), nullptr);
    network->RaiseOnRewardedVideoFinished();
    Acknowledge({std::string("AfterBattle")});
    EXPECT_TRUE(heard.empty());
}

}  // namespace
