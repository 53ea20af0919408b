/*
 * Checks the bytes of a client request and the log lines that go with it. The first four tests
 * need no server: they take a request from the fixture's manager, let CreateRequest add the common
 * fields and the signature, and read the result. The last two start the devserver, send calls
 * through the manager and pump until the outcome shows in a callback or in the log. The signature
 * covers the key followed by the encoded body, so a change in field order, encoding or numbering
 * changes it too.
 */
#include "src/server/request.h"

#include <gtest/gtest.h>

#include "platform/engine/sha512.h"
#include "src/core/upward_link.h"
#include "src/server/client_services.h"
#include "tests/server/support/server_fixture.h"

namespace {

using kr_test::ServerTest;

class RequestTest : public ServerTest {
protected:
    void TearDown() override {
        UpwardLink<Http::PlayGamesSignIn>::Install(nullptr);
        UpwardLink<Http::SocialLogin>::Install(nullptr);
        ServerTest::TearDown();
    }
};

struct SignedIn : Http::PlayGamesSignIn {
    std::optional<std::string> UserId() const override { return "gp-7"; }
};

// The device and platform repeat names that the common fields use as well, while vk is new; the
// test of repeated names relies on this mix.
struct SocialSession : Http::SocialLogin {
    std::vector<std::pair<std::string, std::string>> AuthParams() const override {
        return {{"vk", "1"}, {"device", "social"}, {"platform", "ios"}};
    }
};

// Joins the fields without encoding them, in the form's order, as in "a=1,b=2", so a test can
// compare places and values alone.
std::string Names(const web::WWWForm& form) {
    std::string names;
    for (const auto& [name, value] : form.Fields()) names += (names.empty() ? "" : ",") + name + "=" + value;
    return names;
}

TEST_F(RequestTest, BodyAndSignatureAreByteForByteWhatIsSent) {
    SetHttpLevel(KR::Logger::LogLevel::Verbose);
    ASSERT_EQ(GameData::GetBundleId(), "com.krovalgames.ugrastan");
    ASSERT_EQ(GameData::GetBundleVersion(), "1.0.0");
    Http::Manager::SetSessionToken("tok/1");
    std::shared_ptr<Http::Request> request = manager->CreateRequest("/player/login");
    request->Form().AddField("email", "a b@x.ru");
    request->Form().AddField("password", "p&q");
    // The request's own fields come first, in the order they were added, then the common ones with
    // requestNum last. The values exercise the encoding: the space turns into +, @ into %40, &
    // into %26 and the token's / into %2F.
    const std::shared_ptr<web::WebRequest> web = request->CreateRequest();

    const std::string body =
        "email=a+b%40x.ru&password=p%26q&application=com.krovalgames.ugrastan&version=1.0.0&device=&platform=android"
        "&market=google&token=tok%2F1&requestNum=1";
    // The fixed text catches a change of key or hash that would slip past the computed check
    // further down, where both sides would change together.
    const std::string signature =
        "e069a1e5ae313668b78ec29c191b49b89f6eddb31c9496c01c06a982cd09b326c53bd00fd7f916f490b6a670ca2169d93da5"
        "610a8314ba265ae35553dbbf2a0e";
    EXPECT_EQ(web->body(), body);
    EXPECT_EQ(web->requestHeaders().at("X-SIGNATURE"), signature);
    EXPECT_EQ(engine::Sha512Hex(std::string(kKey) + body), signature);
    EXPECT_EQ(web->requestHeaders().at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(web->method(), "POST");
    // Secrets never reach the log.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "\npassword=***\n"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "\ntoken=***\n"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "/player/login email=a+b%40x.ru&password=***&application="));
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find("p&q"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.find("tok/1"), std::string::npos) << entry.text;
    }
}

// The common fields place an empty device third, and the social session later fills in that place.
// Its platform comes after vk as ios, and the common android then replaces the value without
// moving the field.
TEST_F(RequestTest, RepeatedCommonNamesKeepTheirFirstPlaceAndTakeTheLaterValue) {
    SignedIn signedIn;
    UpwardLink<Http::PlayGamesSignIn>::Install(&signedIn);
    SocialSession social;
    UpwardLink<Http::SocialLogin>::Install(&social);
    std::shared_ptr<Http::Request> request = manager->CreateRequest("/player/rateGame");
    request->CreateRequest();
    EXPECT_EQ(Names(request->Form()),
              "application=com.krovalgames.ugrastan,version=1.0.0,device=social,googlePlus=gp-7,vk=1,platform=android,"
              "market=google,requestNum=1");
}

// A process acting as a store build sends that store and, on Amazon, no play-games id; the body
// signed is still the body sent.
TEST_F(RequestTest, StoreBuildsNameTheirStoreAndAmazonSendsNoPlayGamesId) {
    struct Case {
        Game game;
        const char* fields;
    };
    // The player is signed in for both rows, so the missing googlePlus in the Amazon row comes
    // from the store alone. requestNum is left out of the rows because it depends on how many
    // requests came before.
    const Case cases[] = {
        {Game::UgrastanAmazon, "application=com.krovalgames.ugrastan&version=1.0.0&device=&platform=android&market=amazon"},
        {Game::Ugrastan | Game::XiaomiBuild,
         "application=com.krovalgames.ugrastan&version=1.0.0&device=&googlePlus=gp-7&platform=android&market=xiaomi"},
    };
    static SignedIn signedIn;
    UpwardLink<Http::PlayGamesSignIn>::Install(&signedIn);
    int sent = 0;
    for (const Case& c : cases) {
        GameData::SetCurrentGame(c.game);
        const std::shared_ptr<web::WebRequest> web = manager->CreateRequest("/player/rateGame")->CreateRequest();
        const std::string body = std::string(c.fields) + "&requestNum=" + std::to_string(++sent);
        EXPECT_EQ(web->body(), body);
        EXPECT_EQ(web->requestHeaders().at("X-SIGNATURE"), engine::Sha512Hex(std::string(kKey) + body)) << body;
    }
}

TEST_F(RequestTest, MissingKeyWarnsAndSignsWithAnEmptyKey) {
    gameData->AuthenticationKey.reset();
    std::shared_ptr<Http::Request> request = manager->CreateRequest("/player/rateGame");
    const std::shared_ptr<web::WebRequest> web = request->CreateRequest();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "GameData.instance.AuthenticationKey == null"));
    // Without a key the request is still built, and the signature is the hash of the body alone.
    EXPECT_EQ(web->requestHeaders().at("X-SIGNATURE"), engine::Sha512Hex(web->body()));
}

// Every line of a call goes to the "http" channel: the form, the wait, the answer's body, the
// failure and the browser page. At its default level (Error) a run writes only the failures, and
// neither the forms nor the answers reach the log.
TEST_F(RequestTest, EveryLineOfACallIsWrittenOnlyAtTheHttpChannelsLevels) {
    using KR::Logger::LogLevel;
    StartServer();
    server->SetFault("/player/rateGameCancel", {devserver::Fault::Kind::Status0, 3000});
    const std::string url = Http::Manager::CurrentServer() + "/player/rateGame";
    struct Case {
        const char* name;
        LogLevel level;
        bool warnings;
        bool logLines;
        bool oneLine;
    };
    // Each level adds to the one before: Warning the two warnings, Log the form, the wait and the
    // answer's body, Verbose the request on one line.
    for (const Case c : {Case{"Error", LogLevel::Error, false, false, false},
                         Case{"Warning", LogLevel::Warning, true, false, false},
                         Case{"Log", LogLevel::Log, true, true, false}, Case{"Verbose", LogLevel::Verbose, true, true, true}}) {
        SetHttpLevel(c.level);
        // Drops the lines of the round before, which would otherwise satisfy this round's checks.
        log.Clear();
        int answers = 0;
        manager->RateThisGame([&](Http::Response&) { ++answers; }, nullptr);
        manager->RateThisGameCancel(nullptr, nullptr);
        // The cancel call has no callbacks, so its end is read from the error line, which is
        // written at all four levels.
        ASSERT_TRUE(Pump([&] { return answers == 1 && log.ContainsPart(engine::LogLevel::Error, "Request for "); }))
            << c.name;
        Http::Manager::OpenURL(Http::Manager::ROUTE_SUPPORT);
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Log, "Request " + url + ":\napplication="), c.logLines) << c.name;
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Log, url + " application="), c.oneLine) << c.name;
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Log, "Waiting for " + url + " done in "), c.logLines) << c.name;
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Log, "Response body: {"), c.logLines) << c.name;
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Warning, "JSON result 'status' equals to 0"), c.warnings) << c.name;
        EXPECT_EQ(log.ContainsPart(engine::LogLevel::Warning, "No callback called for " + url + "Cancel"), c.warnings)
            << c.name;
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Opening URL refused")) << c.name;
    }
}

TEST_F(RequestTest, WithoutAFailCallbackAFailureIsOnlyLogged) {
    StartServer();
    server->SetFault("/player/rateGame", {devserver::Fault::Kind::Status0, 3000});
    int successes = 0;
    Http::Manager::StartAsyncRequest(manager->CreateRequest("/player/rateGame"), [&](Http::Response&) { ++successes; },
                                     nullptr);
    const std::string url = Http::Manager::CurrentServer() + "/player/rateGame";
    // With no fail callback there is nothing to count, so the warning itself marks the end of the
    // call.
    ASSERT_TRUE(Pump([&] { return log.ContainsPart(engine::LogLevel::Warning, "No callback called for"); }));
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Request for " + url + " failed! Error: JSON result 'status' equals to 0"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "No callback called for " + url));
}

}  // namespace
