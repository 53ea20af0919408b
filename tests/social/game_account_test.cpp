// The e-mail game account page against the devserver: the login that loads an account's profile,
// the password kept out of logs and away from a plain-HTTP server, a profile that does not load,
// and the registration that sends only the address.
#include "src/social/game_account.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_input.h"
#include "platform/web/web_service.h"
#include "src/core/logs_manager.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/server/client_services.h"
#include "tests/server/support/server_fixture.h"

namespace {

// Counts the calls instead of sending anything, so a test can tell one identification from two.
struct CountingAnalytics : Http::AnalyticsRecord {
    void Identify() override { ++identifies; }
    int identifies = 0;
};

class GameAccountTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<Http::AnalyticsRecord>::Install(&analytics);
        // The login test looks for the masked form field in the log, so the http channel has to
        // write its most detailed entries.
        project.TryResolve<KR::Logger::LogsManager>()->GetChannel("http")->level.SetValue(KR::Logger::LogLevel::Verbose);
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
        // The pager stays inactive until both pages are in its list, so it is not switched on with
        // an incomplete one.
        pagerObject->SetActive(false);
        auto* pager = pagerObject->AddComponent<GUIPager>();
        for (const char* name : {"GameAccount", "MainMenu"}) {
            GUIPager::Page page;
            page.name = name;
            page.objects.push_back(engine::GameObject::Create(name));
            pager->pages.push_back(page);
        }
        pagerObject->SetActive(true);
        engine::GameObject* object = engine::GameObject::Create("GameAccountPage");
        page = object->AddComponent<GameAccount>();
        page->email = engine::GameObject::Create("Email")->AddComponent<ui::TextInput>();
        page->password = engine::GameObject::Create("Password")->AddComponent<ui::TextInput>();
        ProfileInfo::LoadDefaults();
    }
    // The link points at a member of this fixture and the CA file is set globally, so both are
    // reset here; otherwise the next test would start with a dangling pointer or this server's
    // certificate.
    void TearDown() override {
        kr_test::ServerTest::TearDown();
        UpwardLink<Http::AnalyticsRecord>::Install(nullptr);
        web::WebService::SetCaFile("");
    }
    // An account whose player saved a fresh profile with 700 silver.
    bool AddAccount(const std::string& email, const std::string& password) {
        // ProfileInfo is static and serves as scratch space here: defaults, then silver 700, then
        // the JSON for the server, then defaults again. A test that wants its own local value must
        // therefore set it after this call, as the tests do with silver = 3.
        ProfileInfo::LoadDefaults();
        ProfileInfo::silver = 700;
        const bool added = server->AddAccount(email, password, Json::parse(ProfileInfo::PrepareForSave()));
        ProfileInfo::LoadDefaults();
        return added;
    }
    // The devserver over HTTPS, its certificate trusted.
    void StartHttps() {
        StartServer(true);
        web::WebService::SetCaFile(server->caFile().string());
    }
    // Counts exact path matches among the requests the server has received so far; a request still
    // on its way is not in the number, so callers pump first.
    std::size_t Requests(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server->ReceivedRequests()) count += request.path == path ? 1 : 0;
        return count;
    }
    void Type(const std::string& address, const std::string& secret) {
        page->email->SetText(address);
        page->password->SetText(secret);
    }
    std::string ActivePage() const {
        const std::string* name = GUIPager::ActivePageName();
        // The pager gives a null pointer when no page is active; the text keeps comparisons and
        // failure messages usable.
        return name != nullptr ? *name : "<none>";
    }

    CountingAnalytics analytics;
    GameAccount* page = nullptr;
};

TEST_F(GameAccountTest, ALoginLoadsTheAccountsProfileOpensTheMainMenuAndIdentifiesThePlayer) {
    StartHttps();
    ASSERT_TRUE(AddAccount("pilot@example.com", "Hunter-22"));
    // Three different amounts show where the value came from: 3 is the local one, 700 the saved
    // profile's, and 5000 the one expected after the login.
    ProfileInfo::silver = 3;
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return ActivePage() == "MainMenu"; }));
    EXPECT_EQ(ProfileInfo::silver, 5000);  // the money is the server's: a new player's
    EXPECT_EQ(analytics.identifies, 1);
    // The password reaches the server and never the log.
    const auto requests = server->ReceivedRequests();
    const auto login = std::ranges::find(requests, std::string("/player/login"), &devserver::DevServer::Received::path);
    ASSERT_NE(login, requests.end());
    EXPECT_EQ(login->fields.at("password"), "Hunter-22");
    // rfind at position 0 is a prefix test: the field order and the escaped @ (%40) are fixed,
    // while the value of application is left open.
    EXPECT_EQ(login->body.rfind("email=pilot%40example.com&password=Hunter-22&application=", 0), 0u) << login->body;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "\npassword=***\n"));
    // Goes through the entries of every level, since the password could slip into an error as
    // easily as into the request dump.
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("Hunter-22"), std::string::npos) << entry.text;
}

TEST_F(GameAccountTest, APlainHttpServerIsNeverSentThePassword) {
    StartServer(false);
    ASSERT_TRUE(AddAccount("pilot@example.com", "Hunter-22"));
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    // The condition never holds, so this just runs the loop for a while and gives a wrongly sent
    // login time to reach the server before the count of zero is checked.
    Pump([] { return false; }, 30);
    EXPECT_EQ(Requests("/player/login"), 0u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Login refused"));
}

TEST_F(GameAccountTest, AProfileThatDoesNotLoadIsLoggedAndReportedAndChangesNothing) {
    StartHttps();
    ASSERT_TRUE(AddAccount("pilot@example.com", "Hunter-22"));
    // The credentials are right and the profile is a plain string, so the failure comes from
    // loading the profile and not from the login.
    server->SetAnswerExtra("/player/login", {{"profile", "not a profile"}});
    ProfileInfo::silver = 3;
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/log") == 1; }));
    // The first report has arrived; the extra run would bring in a second one, which the count
    // below would catch.
    Pump([] { return false; }, 20);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Can't load profile! result: {"));
    // The answer's device id stays out of the log.
    ASSERT_FALSE(ProfileInfo::AppGuid().empty());
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find(ProfileInfo::AppGuid()), std::string::npos);
    EXPECT_EQ(Requests("/player/log"), 1u);
    EXPECT_EQ(ProfileInfo::silver, 3);
    EXPECT_NE(ActivePage(), "MainMenu");
    const auto requests = server->ReceivedRequests();
    const auto report = std::ranges::find(requests, std::string("/player/log"), &devserver::DevServer::Received::path);
    EXPECT_EQ(report->fields.at("location"), "Login");
    EXPECT_EQ(report->fields.at("action"), "loadFailed");
    // The report to the server carries the faulty answer itself, so the cause can be read there.
    EXPECT_NE(report->fields.at("response").find("not a profile"), std::string::npos);
}

TEST_F(GameAccountTest, AWrongPasswordAndEmptyFieldsLoadNothing) {
    StartHttps();
    ASSERT_TRUE(AddAccount("pilot@example.com", "Hunter-22"));
    // Three attempts follow: no password, no address, and a wrong password. The first two must
    // stop in the client, so a single login request is expected in the end.
    Type("pilot@example.com", "");
    page->OnLoginClick();
    Type("", "Hunter-22");
    page->OnLoginClick();
    Type("pilot@example.com", "wrong");
    ProfileInfo::silver = 3;
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/login") == 1; }));
    // Waiting for a count of one is not enough, because a request from an empty field could still
    // follow; the count is checked again after this.
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/player/login"), 1u);
    EXPECT_EQ(ProfileInfo::silver, 3);
    EXPECT_NE(ActivePage(), "MainMenu");
}

TEST_F(GameAccountTest, RegistrationSendsOnlyTheAddressAndATakenOneFails) {
    StartHttps();
    // A password is typed on purpose, so its absence from the request shows that the page leaves
    // it out and not that there was none.
    Type("new@example.com", "ignored");
    page->OnRegisterClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/registration/register") == 1; }));
    const auto requests = server->ReceivedRequests();
    const auto sent = std::ranges::find(requests, std::string("/player/registration/register"),
                                        &devserver::DevServer::Received::path);
    EXPECT_EQ(sent->fields.count("password"), 0u);
    EXPECT_EQ(sent->fields.at("email"), "new@example.com");
    // The address is now taken.
    EXPECT_FALSE(AddAccount("new@example.com", "x"));
}

}  // namespace
