// The tag request against the devserver's push-API stand-in over HTTPS, and the stand-in's token.
#include "src/services/push_service_request_manager.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/sdk/push_service.h"
#include "platform/web/web_request.h"
#include "platform/web/web_service.h"
#include "src/data/profile_info.h"
#include "tests/server/support/server_fixture.h"
#include "tools/devserver/push_api_routes.h"

namespace {

using engine::LogLevel;
using Json = nlohmann::ordered_json;

// The manager's requests go to the fixture's server, whose record of received requests and tags
// the tests read back. Requests finish asynchronously, so a test pumps until the result is there
// before it checks it.
class PushApiServer : public kr_test::ServerTest {
protected:
    void SetUp() override {
        // The manager refuses a root that is not HTTPS, so the server starts with a certificate,
        // and its CA file must be known before the first request for the connection to verify.
        StartServer(true);
        web::WebService::SetCaFile(server->caFile().string());
        sdk::PushService::SetCurrent(&service);
        service.applicationCode = "APP-1";
        manager->SetRegion(WorldRegion::Europe);
        ProfileInfo::profileId = 12345;
        ProfileInfo::level = 7;
        requests = engine::GameObject::Create("PushNotifications")->AddComponent<PushServiceRequestManager>();
        requests->apiRoot = server->url() + devserver::PushApi::kRoot;
    }
    void TearDown() override {
        // The current push service and the CA file are process-wide settings; they are undone
        // before the base teardown runs.
        sdk::PushService::SetCurrent(nullptr);
        web::WebService::SetCaFile("");
        kr_test::ServerTest::TearDown();
    }
    // Posts `request` to the stand-in's `method` and waits for the status.
    long Post(const std::string& method, const Json& request) {
        auto post = web::WebRequest::Post(server->url() + devserver::PushApi::kRoot + method,
                                          Json{{"request", request}}.dump(), PushServiceRequestManager::kContentType);
        post->Send();
        // 0 is no HTTP status, so a request that never finishes fails the caller's comparison.
        if (!Pump([&] { return post->isDone(); })) return 0;
        return post->responseCode();
    }

    sdk::FakePushService service;
    PushServiceRequestManager* requests = nullptr;
};

TEST_F(PushApiServer, TheTagRequestGoesOutByteForByteAndCarriesNoToken) {
    requests->SetTagsAsync("hw-9");
    ASSERT_TRUE(Pump([&] { return !server->push().Tags("hw-9").is_null(); }));
    const auto received = server->ReceivedRequests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/json/1.3/setTags");
    // The text is compared as a whole, so key order counts, and so does the type: playerId 12345
    // goes out as a string, playerLevel 7 as a number.
    EXPECT_EQ(received[0].body,
              R"({"request":{"application":"APP-1","hwid":"hw-9","tags":{"playerId":"12345","playerLevel":7,"region":"Europe"}}})");
    EXPECT_EQ(received[0].contentType, "text/json; charset=utf-8");
    // The equal body already rules out a token in the request; this covers each log line as well.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(server->pushApiToken()), std::string::npos) << entry.text;
    EXPECT_TRUE(log.ContainsPart(LogLevel::Log, "Setting tags for APP-1, hw-9."));
}

TEST_F(PushApiServer, APlainHttpRootGetsNoTags) {
    requests->apiRoot = "http://localhost:1/json/1.3";
    requests->SetTagsAsync("hw-9");
    // No Pump is needed: the refusal is logged before SetTagsAsync returns.
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "is not HTTPS; no tags are set"));
    EXPECT_TRUE(server->ReceivedRequests().empty());
}

TEST_F(PushApiServer, OnlyTheServersTokenCreatesAndDeletesMessages) {
    const Json notifications = Json::array({{{"send_date", "now"}, {"content", "hello"}}});
    EXPECT_EQ(Post("/createMessage", {{"application", "APP-1"}, {"auth", "guessed"}, {"notifications", notifications}}), 403);
    EXPECT_TRUE(server->push().Messages().empty());
    EXPECT_EQ(Post("/createMessage",
                   {{"application", "APP-1"}, {"auth", server->pushApiToken()}, {"notifications", notifications}}),
              200);
    ASSERT_EQ(server->push().Messages().size(), 1u);
    const std::string code = server->push().Messages().begin()->first;
    // The code is right and only the token is wrong, so the 403 can come from the token alone.
    EXPECT_EQ(Post("/deleteMessage", {{"auth", "guessed"}, {"message", code}}), 403);
    EXPECT_EQ(Post("/deleteMessage", {{"auth", server->pushApiToken()}, {"message", code}}), 200);
    EXPECT_TRUE(server->push().Messages().empty());
}

}  // namespace
