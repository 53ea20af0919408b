// A client against the devserver with the invite fuel on offer (the hangar present, the profile's
// flag set) and the analytics events recorded, for the networks' invitation rewards.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/hangar/hangar_controller.h"
#include "src/services/base/analytics_event_parameters.h"
#include "src/services/base/analytics_metrics.h"
#include "tests/hangar/support/server_data_received.h"
#include "tests/server/support/server_fixture.h"

namespace kr_test {

struct RecordedAnalytics : AnalyticsMetrics {
    void LogEvent(const AnalyticsEventParameters& event) override { events.push_back(event.ToString()); }
    std::vector<std::string> events;
};

class InviteRewardTest : public ServerTest {
protected:
    void SetUp() override {
        UpwardLink<AnalyticsMetrics>::Install(&analytics);
        StartServer(false);
        ProfileInfo::LoadDefaults();
        MarkServerDataReceived(*gameData, runtime);
        engine::GameObject::Create("Hangar")->AddComponent<HangarController>();
        ProfileInfo::isFuelForInviteAvailable = true;
    }
    void TearDown() override {
        ServerTest::TearDown();
        UpwardLink<AnalyticsMetrics>::Install(nullptr);
    }
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path ? 1 : 0;
        return count;
    }

    RecordedAnalytics analytics;
};

}  // namespace kr_test
