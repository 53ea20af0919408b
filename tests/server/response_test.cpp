/*
 * Checks how the client takes a server answer: what it verifies, what it applies to the profile
 * and which callback it runs. A fault or extra members must be set on the devserver before the
 * call is sent; the test then pumps until a counter in a callback or a log line shows the outcome.
 * The table of cases drives one shared test, and the tests after it cover single situations such
 * as a late or missing answer. The last test needs no server, only the link to the texts.
 */
#include "src/server/response.h"

#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "src/core/text_lookup.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/server/client_services.h"
#include "tests/server/support/server_fixture.h"

namespace {

using Kind = devserver::Fault::Kind;
using kr_test::ServerTest;

struct AnswerCase {
    const char* name;
    // In the order kind, error code, delay, body; an empty {} makes no fault.
    devserver::Fault fault;
    const char* extra;  // JSON members merged into a successful answer
    bool success;
    Http::Error serverError;
    // Matched as a prefix, so a row can leave off wording that varies, such as what follows
    // "HTTP/1.1 503".
    const char* error;  // the start of `error`
    bool quits;
    // Such a row also expects the accepted EULA to be withdrawn.
    bool eulaPage;
};

// The rows pin where the server error comes from. A status 0 answer gives its own code, even one
// without a name such as 77. A 503 gives the code in its body and falls back to
// InternalServerError without one. An answer that fails the signature check gives
// InternalServerError whatever it carries.
const AnswerCase kAnswers[] = {
    {"Ok", {}, "{}", true, Http::Error::NoError, "", false, false},
    {"ProfileChanges", {}, R"({"profileChanges": {"Gold": 7}})", true, Http::Error::NoError, "", false, false},
    {"ProfileChangesNotAnObject", {}, R"({"profileChanges": 5})", true, Http::Error::NoError, "", false, false},
    {"BannedKeyOnSuccess", {}, R"({"banned": true})", true, Http::Error::NoError, "", false, false},
    {"Delayed", {Kind::Delay, 0, 30}, "{}", true, Http::Error::NoError, "", false, false},
    {"Status0", {Kind::Status0, 3000}, "{}", false, Http::Error::ShopNotEnoughMoney,
     "JSON result 'status' equals to 0, error: 3000 (ShopNotEnoughMoney)", false, false},
    {"Status0UnnamedCode", {Kind::Status0, 77}, "{}", false, static_cast<Http::Error>(77),
     "JSON result 'status' equals to 0, error: 77 (77)", false, false},
    {"EulaNotAccepted", {Kind::Status0, 4003}, "{}", false, Http::Error::PlayerEulaNotAccepted,
     "JSON result 'status' equals to 0, error: 4003", false, true},
    {"UnknownToken", {Kind::Status0, 4001}, "{}", false, Http::Error::PlayerUnknownToken,
     "JSON result 'status' equals to 0, error: 4001", true, false},
    {"Banned", {Kind::Banned}, "{}", false, Http::Error::PlayerBanned, "JSON result 'status' equals to 0", true, false},
    {"Http502", {Kind::Http502}, "{}", false, Http::Error::InternalServerError, "HTTP/1.1 502 Bad Gateway", false, false},
    {"Http503WithBody", {Kind::Http503}, "{}", false, Http::Error::InternalDeploying, "HTTP/1.1 503", false, false},
    {"Http503WithoutBody", {Kind::Http503NoBody}, "{}", false, Http::Error::InternalServerError, "HTTP/1.1 503", false,
     false},
    {"WrongSignature", {Kind::WrongSignature}, R"({"profileChanges": {"Gold": 7}})", false,
     Http::Error::InternalServerError, "Wrong check answer signature. May be HACK!", false, false},
    {"NoSignature", {Kind::NoSignature}, "{}", false, Http::Error::InternalServerError,
     "Request doesn't contain header 'X-SIGNATURE'", false, false},
    {"BadJson", {Kind::BadJson}, "{}", false, Http::Error::InternalServerError, "JSON parse error: ", false, false},
};

class AnswerTest : public ServerTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    void TearDown() override {
        UpwardLink<Http::PageOpener>::Install(nullptr);
        ServerTest::TearDown();
    }
};

// All effects are read inside the callback, which proves that they were in place before it ran and
// not just soon after.
TEST_P(AnswerTest, OneCallbackOnceAfterTheEnvelopeTookEffect) {
    const AnswerCase& answer = GetParam();
    // Starts accepted, so that the row with code 4003 has something to withdraw.
    ProfileInfo::SetEULA(true);
    StartServer();
    server->SetFault("/player/rateGame", answer.fault);
    // A device handed out with the answer; only a trusted answer stores it.
    nlohmann::ordered_json extra = nlohmann::ordered_json::parse(answer.extra);
    extra["device"] = "handed-out";
    server->SetAnswerExtra("/player/rateGame", extra);
    std::vector<std::string> pages;
    struct Pages : Http::PageOpener {
        explicit Pages(std::vector<std::string>& opened) : opened(opened) {}
        void OpenPage(std::string_view page) override { opened.emplace_back(page); }
        std::vector<std::string>& opened;
    } opener(pages);
    UpwardLink<Http::PageOpener>::Install(&opener);

    int successes = 0;
    int failures = 0;
    std::int32_t goldAtCallback = -1;
    std::string deviceAtCallback;
    bool quitAtCallback = false;
    Http::Error serverError = Http::Error::NoError;
    std::string error;
    const auto seen = [&](Http::Response& response) {
        goldAtCallback = ProfileInfo::Gold();
        deviceAtCallback = ProfileInfo::AppGuid();
        quitAtCallback = engine::Application::IsQuitRequested();
        serverError = response.ServerError();
        error = response.error();
        EXPECT_EQ(response.HaveErrors(), !answer.success);
    };
    manager->RateThisGame([&](Http::Response& r) { ++successes; seen(r); }, [&](Http::Response& r) { ++failures; seen(r); });
    ASSERT_TRUE(Pump([&] { return successes + failures > 0; }));
    // Pumps on after the first callback, so that a second one would be counted.
    Pump([] { return false; }, 20);

    EXPECT_EQ(successes, answer.success ? 1 : 0);
    EXPECT_EQ(failures, answer.success ? 0 : 1);
    EXPECT_EQ(serverError, answer.serverError);
    EXPECT_TRUE(error.starts_with(answer.error)) << error;
    EXPECT_EQ(quitAtCallback, answer.quits);
    EXPECT_EQ(pages, answer.eulaPage ? std::vector<std::string>{"EULAInfoPage"} : std::vector<std::string>{});
    EXPECT_EQ(ProfileInfo::EULA(), !answer.eulaPage);
    EXPECT_EQ(deviceAtCallback == "handed-out", answer.success) << deviceAtCallback;
    // The WrongSignature row carries the same Gold 7, so this also checks that a refused answer
    // leaves the profile alone.
    EXPECT_EQ(goldAtCallback == 7, std::string_view(answer.name) == "ProfileChanges");
    if (std::string_view(answer.name) == "ProfileChangesNotAnObject") {
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Can't read profile changes from server answer"));
    }
    // For an unknown token the client quits without the usual status 0 warning.
    if (answer.serverError == Http::Error::PlayerUnknownToken) {
        EXPECT_FALSE(log.ContainsPart(engine::LogLevel::Warning, "JSON result 'status' equals to 0"));
    }
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Situations, AnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServerTest, AnswerCheckedWithAnotherKeyFailsAndKeepsTheProfile) {
    StartServer();
    // Changed after the server has started, so the client checks the answer with a key the server
    // did not sign with.
    gameData->AuthenticationKey = std::string("another-key");
    server->SetAnswerExtra("/player/rateGame", {{"profileChanges", {{"Silver", 1}}}});
    int failures = 0;
    manager->RateThisGame(nullptr, [&](Http::Response& response) {
        ++failures;
        EXPECT_EQ(response.error(), "Wrong check answer signature. May be HACK!");
    });
    ASSERT_TRUE(Pump([&] { return failures > 0; }));
    EXPECT_EQ(ProfileInfo::Silver(), 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Signatures: in='"));
}

TEST_F(ServerTest, DeeplyNested503BodyIsRefusedWithoutACrash) {
    StartServer();
    std::string body = R"({"status":0,"error":1503,"message":"deploying","deep":)";
    // As many brackets close as open, so the JSON is well formed and only its depth can be the
    // reason to refuse it. The result is then InternalServerError, as for a 503 without a body.
    body += std::string(100000, '[') + std::string(100000, ']') + "}";
    server->SetFault("/player/rateGame", {Kind::Http503, 0, 0, body});
    int failures = 0;
    Http::Error serverError = Http::Error::NoError;
    manager->RateThisGame(nullptr, [&](Http::Response& response) {
        ++failures;
        serverError = response.ServerError();
    });
    ASSERT_TRUE(Pump([&] { return failures > 0; }));
    EXPECT_EQ(serverError, Http::Error::InternalServerError);
}

TEST_F(ServerTest, AnAbandonedRequestsLateAnswerChangesNothing) {
    StartServer();
    server->SetFault("/options/load", {Kind::Delay, 0, 50});
    // A first run: the load that would give the client its device.
    ProfileInfo::SetAppGuid("");
    int calls = 0;
    const auto request = manager->CreateRequest("/options/load");
    Http::Manager::StartAsyncRequest(request, [&](Http::Response&) { ++calls; }, [&](Http::Response&) { ++calls; });
    // Waits until the request has reached the server; the delay of its answer then leaves time to
    // abandon it in flight.
    ASSERT_TRUE(Pump([&] { return !server->ReceivedRequests().empty(); }));
    request->Abandon();
    const std::string late = "Answer of " + request->Url() + " came after its caller moved on; ignored";
    ASSERT_TRUE(Pump([&] { return log.ContainsPart(engine::LogLevel::Warning, late); }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(calls, 0);
    // The devserver gave the request a device id, which a trusted answer would have stored.
    EXPECT_EQ(ProfileInfo::AppGuid(), "");
    int lines = 0;
    // Counts the lines, because ContainsPart would also be true for a warning logged twice.
    for (const auto& entry : log.Entries()) lines += entry.text.ends_with(late) ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(ServerTest, NoAnswerRunsNoCallback) {
    StartServer();
    server->SetFault("/player/rateGame", {Kind::NoAnswer});
    int calls = 0;
    manager->RateThisGame([&](Http::Response&) { ++calls; }, [&](Http::Response&) { ++calls; });
    // Nothing ever meets the condition, so Pump gives up at its limit and returns false.
    EXPECT_FALSE(Pump([&] { return calls > 0; }, 100));
}

TEST_F(ServerTest, RequestsAndAnswersInTheLogHideTheTokenTheDeviceAndTheServiceKeys) {
    StartServer();
    ProfileInfo::SetAppGuid("device-of-the-player");
    int successes = 0;
    const auto request = manager->CreateRequest("/options/load");
    Http::Manager::StartAsyncRequest(request, [&](Http::Response& response) {
        ++successes;
        // An empty token would be found at position 0 of each log line and make the search below
        // meaningless.
        EXPECT_FALSE(response.Prefs().ValueString("token").empty());
    }, nullptr);
    ASSERT_TRUE(Pump([&] { return successes > 0; }));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, R"("token":"***")"));
    const std::string token = request->GetResponse().Prefs().ValueString("token");
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("device-of-the-player"), std::string::npos) << entry.text;
        // The options fixture's third-party service keys.
        for (const char* secret : {"dev-partner-ads-key", "dev-offerwall-android-key"}) {
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << secret;
        }
    }
    // A name that merely ends in Key is no secret, so its value must stay readable.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, R"("localizationKey":"kitLarge")"));
}

// An unknown key comes back as itself, which tells the caller that there is no such text. For 4000
// the lookup of serverErrCode_4000 returns just that name, so ApplicationError is used and its {0}
// becomes 4000.
struct Texts : TextLookup {
    std::string Text(std::string_view key) const override {
        if (key == "serverErrCode_3000") return "Not enough money";
        if (key == "ApplicationError") return "Application error {0}";
        return std::string(key);
    }
} g_texts;

TEST(LocalizeServerErrCodeTest, TextOfTheCodeElseTheApplicationErrorElseTheNumber) {
    // No texts are installed yet, so the plain number form is expected; this check has to come
    // before the link is set.
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(4000), "Error 4000");
    UpwardLink<TextLookup>::Install(&g_texts);
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(3000), "Not enough money");
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(4000), "Application error 4000");
    UpwardLink<TextLookup>::Install(nullptr);
}

}  // namespace
