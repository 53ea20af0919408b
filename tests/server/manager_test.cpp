/*
 * Exercises the HTTP manager: the fields it adds to requests, how outcomes reach the callbacks,
 * TLS, opening web pages, and the choice of a server by title and region. Most request tests start
 * the devserver, send through `manager`, pump frames until the answers are in and then inspect
 * what the server recorded. The server table tests load a JSON file and ask the manager for
 * addresses without sending anything. The request counter, session token and region are kept by
 * the manager, so the order of calls inside a test decides what is sent.
 */
#include "src/server/manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "platform/engine/application.h"
#include "platform/web/web_service.h"
#include "src/core/title_lookup.h"
#include "src/core/upward_link.h"
#include "tests/server/support/server_fixture.h"

namespace {

using kr_test::ServerTest;

// Returns a marker for a missing field, so that a field sent empty can be told from one not sent.
std::string Field(const devserver::DevServer::Received& received, const char* name) {
    const auto found = received.fields.find(name);
    return found == received.fields.end() ? "<absent>" : found->second;
}

TEST_F(ServerTest, RequestNumGrowsByOneAndTheTokenGoesOnlyOnceSet) {
    StartServer();
    manager->ReportStats("battle", "disconnect");
    manager->ReportStats("battle", "ConnectionFail");
    Http::Manager::SetSessionToken("t-1");
    manager->ReportStats("profile", "savingFailed");
    ASSERT_TRUE(Pump([&] { return server->ReceivedRequests().size() == 3; }));
    const auto received = server->ReceivedRequests();
    // Posts in flight together may arrive in any order, so the numbers are compared as a set and
    // the token is matched by request number, not by position.
    std::set<std::string> numbers;
    for (const auto& request : received) numbers.insert(Field(request, "requestNum"));
    EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3"}));
    for (const auto& request : received) {
        EXPECT_EQ(Field(request, "token"), Field(request, "requestNum") == "3" ? "t-1" : "<absent>");
        // Looks at the raw body too: requests 1 and 2 must not even carry an empty token field.
        EXPECT_EQ(request.body.find("token="), Field(request, "requestNum") == "3" ? request.body.find("token=t-1")
                                                                                    : std::string::npos);
    }
    EXPECT_EQ(Http::Manager::RequestNum(), 3);
}

// The counter goes on in the next run from what the preferences keep, so the server, which refuses
// a number an earlier run used, takes the next run's requests. A kept value no run could have
// written is not taken up.
TEST_F(ServerTest, TheRequestCounterGoesOnInTheNextRunAndTheServerTakesIt) {
    StartServer();
    // Sends one request and waits for its outcome, so the last one received is its own. Returns
    // the number it carried, or "refused" when the server did not take it.
    const auto rate = [&] {
        std::optional<bool> ok;
        manager->RateThisGame([&](Http::Response&) { ok = true; }, [&](Http::Response&) { ok = false; });
        EXPECT_TRUE(Pump([&] { return ok.has_value(); }));
        return ok.value_or(false) ? Field(server->ReceivedRequests().back(), "requestNum") : std::string("refused");
    };
    const auto nextRun = [&] {
        const std::filesystem::path folder = prefs->FilePath().parent_path();
        // The old preferences object goes before the new one opens the same folder, so the next
        // run sees what was stored there and not what was in memory.
        prefs.reset();
        prefs = std::make_unique<engine::Prefs>(folder);
        // A new process would start with this static counter at 0; here it has to be put back by
        // hand.
        Http::Manager::SetRequestNum(0);
    };
    EXPECT_EQ(rate(), "1");
    EXPECT_EQ(rate(), "2");
    nextRun();
    // The first run used 1 and 2 but had reserved a whole block, so the next run begins at 102 and
    // the numbers 3 to 101 stay unused. Gaps are fine, repeats are not.
    EXPECT_EQ(rate(), "102") << "after the block the first run kept";
    // A negative number and the largest int, after which there is no next one. Both are refused
    // with a warning, and counting starts at 1.
    for (const int kept : {-5, 2147483647}) {
        prefs->SetInt("RequestNumReserved", kept);
        nextRun();
        EXPECT_EQ(Http::Manager::NextRequestNum(), 1);
        EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "the stored request number " + std::to_string(kept)));
    }
}

TEST_F(ServerTest, ReportStatsLeavesOutPairsWithoutAValue) {
    StartServer();
    manager->ReportStats("Login", "loadFailed", {{"kept", "1"}, {"dropped", std::nullopt}, {"", "no key"}});
    ASSERT_TRUE(Pump([&] { return server->ReceivedRequests().size() == 1; }));
    const auto request = server->ReceivedRequests().front();
    EXPECT_EQ(request.path, "/player/log");
    // `application` follows directly after `kept=1`, which shows that the pair with an empty key
    // was left out as well as the one without a value.
    EXPECT_TRUE(request.body.starts_with("location=Login&action=loadFailed&timestamp=0&kept=1&application="))
        << request.body;
    EXPECT_EQ(Field(request, "dropped"), "<absent>");
}

TEST_F(ServerTest, NamedRequestsSendTheirFieldsAndReportTheOutcome) {
    StartServer();
    // The fault hits the login route alone, so one of the three requests fails while the others
    // succeed.
    server->SetFault("/player/login", {devserver::Fault::Kind::Status0, 1000});
    std::vector<std::pair<std::string, bool>> outcomes;
    manager->Register("a@b.c", [&](bool ok, Http::Response&) { outcomes.emplace_back("register", ok); });
    manager->Login("a@b.c", "secret", [&](bool ok, Http::Response&) { outcomes.emplace_back("login", ok); });
    manager->ChangeNickName("Nick", [&](Http::Response&) { outcomes.emplace_back("nick", true); },
                            [&](Http::Response&) { outcomes.emplace_back("nick", false); });
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 3; }));
    // The answers come in no fixed order; sorting by name makes the comparison stable.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes, (std::vector<std::pair<std::string, bool>>{{"login", false}, {"nick", true}, {"register", true}}));
    for (const auto& request : server->ReceivedRequests()) {
        if (request.path == "/player/login") {
            EXPECT_EQ(Field(request, "password"), "secret");
        }
        if (request.path == "/player/changeNickName") {
            EXPECT_EQ(Field(request, "nick"), "Nick");
        }
    }
}

TEST_F(ServerTest, HttpsSucceedsWithTheCaFileAndFailsWithoutIt) {
    StartServer(true);
    ASSERT_TRUE(std::filesystem::exists(server->caFile()));
    int successes = 0;
    int failures = 0;
    std::string error;
    const auto run = [&] {
        manager->RateThisGame([&](Http::Response&) { ++successes; }, [&](Http::Response& response) {
            ++failures;
            error = response.error();
            // A failed handshake brings no answer from the server, yet `ServerError` still reads
            // as an internal server error. `IsNetworkError` is what tells the two apart.
            EXPECT_EQ(response.ServerError(), Http::Error::InternalServerError);
            EXPECT_TRUE(response.IsNetworkError());
        });
        // Ends at the first outcome of either kind, which works only while both counters are 0 at
        // the start.
        return Pump([&] { return successes + failures > 0; });
    };
    web::WebService::SetCaFile(server->caFile().string());
    ASSERT_TRUE(run());
    EXPECT_EQ(successes, 1);
    // Without this the second run would return at once on the success of the first.
    successes = 0;
    web::WebService::SetCaFile("");
    ASSERT_TRUE(run());
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Warning, "Request '" + server->url() + "/player/rateGame' error: "));
}

TEST_F(ServerTest, OpenUrlCarriesTheTokenOverHttpsOnly) {
    const std::filesystem::path table = dataDir / "servers.json";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before `Load` reads it.
    std::ofstream(table) << R"([{"interface": 8, "servers": [{"region": "Europe", "protocol": "https",)"
                         << R"( "domain": "eu.example", "netPostfix": "e"}, {"region": "Asia", "protocol": "http",)"
                         << R"( "domain": "asia.example", "netPostfix": "a"}]}])";
    ASSERT_TRUE(Http::ServerTable::Load(table));
    manager->SetRegion(WorldRegion::Europe);
    // No token is set yet: the page opens with an empty token parameter.
    Http::Manager::OpenURL(Http::Manager::ROUTE_SUPPORT);
    Http::Manager::SetSessionToken("s3cret");
    Http::Manager::OpenURL(Http::Manager::ROUTE_PROFILE);
    // This region's protocol is plain http, so the next call is refused and just two pages are
    // opened in all.
    manager->SetRegion(WorldRegion::Asia);
    Http::Manager::OpenURL(Http::Manager::ROUTE_PROFILE);
    EXPECT_EQ(engine::Application::OpenedURLs(),
              (std::vector<std::string>{"https://eu.example/public/profile/feedback?token=",
                                        "https://eu.example/public/profile/?token=s3cret"}));
    // The log line shows asterisks where the opened address has the token.
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Opening URL: https://eu.example/public/profile/?token=***"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Opening URL refused"));
}

TEST_F(ServerTest, ServerTableOfTheContentFolder) {
    ASSERT_TRUE(Http::ServerTable::Load(std::filesystem::path(KR_SOURCE_DIR) / "content/servers.json"));
    std::vector<WorldRegion> regions;
    for (const Http::Server& server : manager->GetAvailableServers()) regions.push_back(server.region);
    EXPECT_EQ(regions, (std::vector<WorldRegion>{WorldRegion::Europe, WorldRegion::Asia}));
    manager->SetRegion(WorldRegion::Asia);
    EXPECT_EQ(Http::Manager::Protocol(), "https");
    EXPECT_EQ(Http::Manager::NetPostfix(), "a");
    EXPECT_EQ(Http::Manager::CurrentServer(), "https://" + Http::Manager::Server());

    // Lets the test choose the title, and with it the part of the server table the manager reads.
    struct Title : TitleLookup {
        std::int32_t value = 0;
        std::int32_t Interface() const override { return value; }
    } title;
    UpwardLink<TitleLookup>::Install(&title);
    title.value = 10;  // Dolquay: a development server only
    EXPECT_TRUE(manager->GetAvailableServers().empty());
    title.value = 1;  // Polvane: no Asian server
    manager->SetRegion(WorldRegion::Asia);
    // With no matching server the protocol and the host are both empty, and what remains is the
    // bare separator. Callers get a string here, not a failure; the error goes to the log.
    EXPECT_EQ(Http::Manager::CurrentServer(), "://");
    EXPECT_EQ(Http::Manager::NetPostfix(), "");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "GetServer(). Cant get server with region Asia"));
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "GetNetPostfix(). Cant get server with region Asia"));
    // `title` is a local, so the link must be cleared before the test returns.
    UpwardLink<TitleLookup>::Install(nullptr);
}

TEST_F(ServerTest, DevelopmentServersOnlyInDevelopmentBuilds) {
    engine::Debug::SetDebugBuild(false);
    ASSERT_TRUE(Http::ServerTable::Load(std::filesystem::path(KR_SOURCE_DIR) / "content/servers.json"));
    EXPECT_EQ(Http::Manager::GetServer(8, WorldRegion::Debug), nullptr);
    engine::Debug::SetDebugBuild(true);
    // The table is loaded again after the switch, so the check holds whether the build flag is
    // read while loading or on lookup.
    ASSERT_TRUE(Http::ServerTable::Load(std::filesystem::path(KR_SOURCE_DIR) / "content/servers.json"));
    // Asserted first, because the next line dereferences the pointer.
    ASSERT_NE(Http::Manager::GetServer(8, WorldRegion::Debug), nullptr);
    EXPECT_EQ(Http::Manager::GetServer(8, WorldRegion::Debug)->protocol, "http");
}

TEST_F(ServerTest, ABrokenServerTableIsRefusedWhole) {
    const std::filesystem::path table = dataDir / "servers.json";
    // "Mars" is not a known region. One such entry rejects the table as a whole, and no servers
    // are left for interface 8.
    std::ofstream(table) << R"([{"interface": 8, "servers": [{"region": "Mars", "protocol": "https", "domain": "x"}]}])";
    EXPECT_FALSE(Http::ServerTable::Load(table));
    EXPECT_TRUE(Http::ServerTable::Servers(8).empty());
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Server table "));
}

}  // namespace
