// The e-mail game account page against the devserver: the login that loads an account's profile,
// the password kept out of logs and away from a plain-HTTP server, a profile that does not load,
// and the registration that sends only the address.
#include "src/social/game_account.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/ui/text_input.h"
#include "src/core/logs_manager.h"
#include "src/core/upward_link.h"
#include "src/data/profile_info.h"
#include "src/gui/pages/gui_pager.h"
#include "src/server/client_services.h"
#include "tests/server/support/server_fixture.h"

namespace {

struct CountingAnalytics : Http::AnalyticsRecord {
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class GameAccountTest : public kr_test::ServerTest {
protected:
    void SetUp() override {
        UpwardLink<Http::AnalyticsRecord>::Install(&analytics);
        project.TryResolve<KR::Logger::LogsManager>()->GetChannel("http")->level.SetValue(KR::Logger::LogLevel::Verbose);
        engine::GameObject* pagerObject = engine::GameObject::Create("GUIPager");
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
    void TearDown() override {
        kr_test::ServerTest::TearDown();
        UpwardLink<Http::AnalyticsRecord>::Install(nullptr);
    }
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
        return name != nullptr ? *name : "<none>";
    }

    CountingAnalytics analytics;
    GameAccount* page = nullptr;
};

TEST_F(GameAccountTest, ALoginLoadsTheAccountsProfileOpensTheMainMenuAndIdentifiesThePlayer) {
    StartServer(true);
    ASSERT_TRUE(server->AddAccount("pilot@example.com", "Hunter-22"));
    ProfileInfo::silver = 3;
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return ActivePage() == "MainMenu"; }));
    EXPECT_EQ(ProfileInfo::silver, 5000);  // the account's player starts with the server's money
    EXPECT_GE(analytics.refreshes, 1);
    // The password reaches the server and never the log.
    const auto requests = server->ReceivedRequests();
    const auto login = std::ranges::find(requests, std::string("/player/login"), &devserver::DevServer::Received::path);
    ASSERT_NE(login, requests.end());
    EXPECT_EQ(login->fields.at("password"), "Hunter-22");
    EXPECT_EQ(login->body.rfind("email=pilot%40example.com&password=Hunter-22&application=", 0), 0u) << login->body;
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "\npassword=***\n"));
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.text.find("Hunter-22"), std::string::npos) << entry.text;
}

TEST_F(GameAccountTest, APlainHttpServerIsNeverSentThePassword) {
    StartServer(false);
    ASSERT_TRUE(server->AddAccount("pilot@example.com", "Hunter-22"));
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    Pump([] { return false; }, 30);
    EXPECT_EQ(Requests("/player/login"), 0u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Login refused"));
}

TEST_F(GameAccountTest, AProfileThatDoesNotLoadIsLoggedAndReportedAndChangesNothing) {
    StartServer(true);
    ASSERT_TRUE(server->AddAccount("pilot@example.com", "Hunter-22"));
    server->SetAnswerExtra("/player/login", {{"profile", "not a profile"}});
    ProfileInfo::silver = 3;
    Type("pilot@example.com", "Hunter-22");
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/log") == 1; }));
    Pump([] { return false; }, 20);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Can't load profile! result: {"));
    EXPECT_EQ(Requests("/player/log"), 1u);
    EXPECT_EQ(ProfileInfo::silver, 3);
    EXPECT_NE(ActivePage(), "MainMenu");
    const auto requests = server->ReceivedRequests();
    const auto report = std::ranges::find(requests, std::string("/player/log"), &devserver::DevServer::Received::path);
    EXPECT_EQ(report->fields.at("location"), "Login");
    EXPECT_EQ(report->fields.at("action"), "loadFailed");
    EXPECT_NE(report->fields.at("response").find("not a profile"), std::string::npos);
}

TEST_F(GameAccountTest, AWrongPasswordAndEmptyFieldsLoadNothing) {
    StartServer(true);
    ASSERT_TRUE(server->AddAccount("pilot@example.com", "Hunter-22"));
    Type("pilot@example.com", "");
    page->OnLoginClick();
    Type("", "Hunter-22");
    page->OnLoginClick();
    Type("pilot@example.com", "wrong");
    ProfileInfo::silver = 3;
    page->OnLoginClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/login") == 1; }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(Requests("/player/login"), 1u);
    EXPECT_EQ(ProfileInfo::silver, 3);
    EXPECT_NE(ActivePage(), "MainMenu");
}

TEST_F(GameAccountTest, RegistrationSendsOnlyTheAddressAndATakenOneFails) {
    StartServer(true);
    Type("new@example.com", "ignored");
    page->OnRegisterClick();
    ASSERT_TRUE(Pump([&] { return Requests("/player/registration/register") == 1; }));
    const auto requests = server->ReceivedRequests();
    const auto sent = std::ranges::find(requests, std::string("/player/registration/register"),
                                        &devserver::DevServer::Received::path);
    EXPECT_EQ(sent->fields.count("password"), 0u);
    EXPECT_EQ(sent->fields.at("email"), "new@example.com");
    // The address is now taken.
    EXPECT_FALSE(server->AddAccount("new@example.com", "x"));
}

}  // namespace
