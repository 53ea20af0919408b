/*
 * Tests the devserver over local sockets: binding its port, idle and shared connections, a prompt
 * stop, and the options that change what a player is told when it loads. Each test builds its own
 * temp folder and server, so no stored player passes from one to another. Requests sent through
 * web::WebRequest progress while WebService::Poll runs, which is why those tests wait in
 * PollUntil. Plain sockets stand in where a connection must stay silent, and PostFromD1 covers the
 * tests that only care about a player's answers.
 */
#include "tools/devserver/dev_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/web/web_request.h"
#include "platform/web/web_service.h"
#include "platform/web/www_form.h"
#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"

namespace {

// With the default port 0 a test learns the real port from port() or url() after Start. The folder
// must outlive the server, so tests declare it first.
devserver::Options OptionsIn(const kr_test::TempDir& folder, bool https = false, int port = 0) {
    devserver::Options options;
    options.dataDir = folder / "devserver";
    options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
    options.authKey = "test-key";
    options.https = https;
    options.port = port;
    return options;
}

// Moves the transfers on until `deadline` from now, or until `done` holds.
template <class Done>
bool PollUntil(Done done, std::chrono::milliseconds deadline) {
    // A steady clock keeps the deadline right even if the system time is changed during the wait.
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done() && std::chrono::steady_clock::now() < end) web::WebService::Poll(5);
    // Asked once more after the loop, so a transfer completed by the very last poll counts even
    // when the deadline has just passed.
    return done();
}

// A signed post of the device "d1", as the tests' client sends it.
nlohmann::ordered_json PostFromD1(devserver::DevServer& server, const char* path, devserver_test::Fields fields) {
    // Fields is taken by value because the device is appended to it. Callers leave the device out,
    // or the form would name it twice.
    fields.emplace_back("device", "d1");
    return devserver_test::PostSignedAsPlayer(server, path, "test-key", fields);
}

TEST(DevServerTest, ASecondServerOnAPortInUseIsRefusedWithAClearMessage) {
    kr_test::TempDir folder;
    devserver::DevServer first(OptionsIn(folder));
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    // The port comes from the running first server, so the clash is certain on any machine and
    // does not depend on a fixed number being free or taken.
    devserver::DevServer second(OptionsIn(folder, false, first.port()));
    EXPECT_FALSE(second.Start(error));
    EXPECT_EQ(error, "port " + std::to_string(first.port()) + " on 127.0.0.1 is already in use");
}

TEST(DevServerTest, ANewConnectionWaitsForItsFirstRequest) {
    kr_test::TempDir folder;
    devserver::DevServer server(OptionsIn(folder));
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // A plain socket, because the web client would send its request as soon as it connected and
    // leave no silent period to observe.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A server that closes the idle connection makes it readable (end of stream) within this time.
    pollfd entry{socket, POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, 300), 0);
    const std::string request = "GET /options/net HTTP/1.1\r\nHost: localhost\r\n\r\n";
    // With MSG_NOSIGNAL a connection already closed by the server gives a failed send here, where
    // SIGPIPE would end the whole test program.
    ASSERT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    entry.revents = 0;
    ASSERT_EQ(::poll(&entry, 1, 5000), 1);
    // The expected status line is exactly 15 characters long. Reading at most 15 of the 16 bytes
    // leaves the last one zero, so the buffer is a terminated string that can be compared whole.
    char answer[16] = {};
    EXPECT_GT(::recv(socket, answer, sizeof answer - 1, 0), 0);
    EXPECT_STREQ(answer, "HTTP/1.1 200 OK");
    ::close(socket);
}

// Requests a few frames apart share one connection. One idle past the server's 5 s close, which the
// reuse check of a TLS connection does not see, goes out on a fresh one and is answered.
TEST(DevServerTest, HttpsRequestsShareAConnectionUntilTheServerClosesItWhenIdle) {
    // The pauses lie on both sides of the 5 s close: 50 ms keeps four requests on one connection,
    // while 5,500 ms makes the second request need another.
    const struct {
        const char* kind;
        int requests;
        std::chrono::milliseconds pause;
        std::size_t connections;
    } cases[] = {
        {"a few frames apart", 4, std::chrono::milliseconds(50), 1},
        {"past the idle close", 2, std::chrono::milliseconds(5500), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        kr_test::TempDir folder;
        devserver::DevServer server(OptionsIn(folder, true));
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The CA file is a setting of the web service and not of one request. Each round has a new
        // server on a new folder, so it is set again after Start and before the first request.
        web::WebService::SetCaFile(server.caFile().string());
        for (int i = 0; i < c.requests; ++i) {
            // A condition that never holds turns PollUntil into a pause that keeps the client's
            // transfers moving. It comes only between requests, so four requests have three
            // pauses.
            if (i > 0) PollUntil([] { return false; }, c.pause);
            web::WWWForm form;
            form.AddField("n", std::to_string(i));
            auto request = web::WebRequest::Post(server.url() + "/player/log", form);
            request->Send();
            // The lambda refers to this round's request, so the wait has to finish before the
            // request goes out of scope.
            ASSERT_TRUE(PollUntil([&] { return request->isDone(); }, std::chrono::seconds(10)));
            EXPECT_EQ(request->error(), "") << i;
        }
        // Each client connection has its own source port, so the number of different remote ports
        // is the number of connections used: four requests from one port count as 1.
        std::set<int> connections;
        for (const auto& received : server.ReceivedRequests()) connections.insert(received.remotePort);
        EXPECT_EQ(connections.size(), c.connections);
    }
}

TEST(DevServerTest, StopDoesNotWaitForTheIdleConnectionsOfAClient) {
    kr_test::TempDir folder;
    devserver::DevServer server(OptionsIn(folder));
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    // The finished request leaves a kept-alive connection behind, which is the idle connection
    // that Stop then has to deal with.
    auto request = web::WebRequest::Get(server.url() + "/options/net");
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return request->isDone(); }, std::chrono::seconds(10)));
    const auto start = std::chrono::steady_clock::now();
    server.Stop();
    // The limit of 2 s lies well under the 5 s after which the server closes an idle connection,
    // so a Stop that waited for that close would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Connections that never send a byte (no request, no TLS hello), more of them than the server has
// handler threads, do not keep a real request waiting.
TEST(DevServerTest, IdleConnectionsBeyondTheHandlerThreadsLeaveRealRequestsFast) {
    kr_test::TempDir folder;
    devserver::DevServer server(OptionsIn(folder, true));
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    web::WebService::SetCaFile(server.caFile().string());
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    std::vector<int> idle;
    // The sockets are kept in a list because they must stay open through the measurements. A
    // negative descriptor, as when the process has run out of them, ends the test at once and is
    // not mistaken for a slow server.
    for (int i = 0; i < 600; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(socket, 0);
        idle.push_back(socket);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << i;
    }
    // Long enough for every idle connection to have reached the server's accept.
    PollUntil([] { return false; }, std::chrono::milliseconds(300));
    for (int i = 0; i < 3; ++i) {
        // The time covers the whole exchange, connection and TLS handshake included, so a wait at
        // any stage counts against the one second.
        const auto start = std::chrono::steady_clock::now();
        // An options load is answered even without a device, so no player has to be set up before
        // the measurement.
        const auto answer = devserver_test::PostSigned(server.url() + "/options/load", "test-key", {});
        const auto took = std::chrono::steady_clock::now() - start;
        // A missing status reads as -1, so a quick answer that is not a proper one does not pass.
        EXPECT_EQ(answer.value("status", -1), 1) << i;
        EXPECT_LT(took, std::chrono::milliseconds(1000)) << i;
    }
    // Closed only after the last measurement, since closing them earlier would free whatever they
    // held and make the test meaningless.
    for (const int socket : idle) ::close(socket);
}

TEST(DevServerTest, AChosenBattleDurationReplacesTheFixturesOne) {
    // Zero stands for no choice, so the content's own 420 s must come through, while 60 has to
    // replace it.
    for (const double duration : {0.0, 60.0}) {
        kr_test::TempDir folder;
        devserver::Options options = OptionsIn(folder);
        options.battleDuration = duration;
        devserver::DevServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        const auto answer = devserver_test::PostSigned(server.url() + "/options/load", "test-key", {{"device", "d1"}});
        ASSERT_TRUE(answer.contains("options")) << answer.dump();
        EXPECT_EQ(answer["options"]["GameData"]["battleDuration"].get<double>(), duration > 0.0 ? duration : 420.0);
    }
}

TEST(DevServerTest, AStartExperienceLiftsEveryPlayerToItAtTheOptionsLoad) {
    for (const std::int64_t start : {std::int64_t{0}, std::int64_t{500}}) {
        kr_test::TempDir folder;
        devserver::Options options = OptionsIn(folder);
        // Set in both rounds, so profileChanges is there even when the start experience is 0. It
        // also shows that the two changes go out together and neither displaces the other.
        options.tutorialsDone = true;
        options.startExperience = start;
        devserver::DevServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        const auto answer = devserver_test::PostSigned(server.url() + "/options/load", "test-key", {{"device", "d1"}});
        ASSERT_TRUE(answer.contains("profileChanges")) << answer.dump();
        EXPECT_TRUE(answer["profileChanges"].contains("CompletedTutorials")) << "both told at once";
        // With 0 the member must be absent altogether, not present with the value 0.
        EXPECT_EQ(answer["profileChanges"].contains("Experience"), start > 0);
        if (start > 0) {
            EXPECT_EQ(answer["profileChanges"]["Experience"], start);
        }
    }
}

TEST(DevServerTest, ALicenceToAcceptRefusesAllButTheStartUpUntilItIsAcceptedAndKeptOverASave) {
    kr_test::TempDir folder;
    devserver::Options options = OptionsIn(folder);
    options.eulaRequired = true;
    devserver::DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const auto post = [&](const char* path, devserver_test::Fields fields = {}) {
        return PostFromD1(server, path, std::move(fields));
    };
    EXPECT_EQ(post("/options/load")["status"], 1);
    // Loading and saving work before the licence is accepted. The friends list, asked for next,
    // does not.
    EXPECT_EQ(post("/player/save", {{"data", R"({"NickName": "Pilot"})"}, {"timestamp", "5"}})["status"], 1);
    const auto refused = post("/statistics/friends");
    EXPECT_EQ(refused["status"], 0) << refused.dump();
    // This refusal has an error number of its own, different from the 1000 that other refused
    // requests get.
    EXPECT_EQ(refused["error"], 4003);
    const auto accepted = post("/player/eula/accept");
    EXPECT_EQ(accepted["profileChanges"]["EULA"], true) << accepted.dump();
    // The timestamps follow on from the save at 5, so this is an ordinary next save. Its data has
    // no EULA member, so a server that replaced the stored profile with the saved text would lose
    // the acceptance.
    EXPECT_EQ(post("/player/save", {{"data", R"({"NickName": "Pilot"})"}, {"timestamp", "6"}, {"lastTimestamp", "5"}})["status"], 1);
    EXPECT_EQ(post("/statistics/friends")["status"], 1) << "the acceptance outlives a save that does not name it";
}

TEST(DevServerTest, AChangedNicknameComesBackInTheChangesAndIsKept) {
    kr_test::TempDir folder;
    devserver::DevServer server(OptionsIn(folder));
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const auto post = [&](const char* path, devserver_test::Fields fields = {}) {
        return PostFromD1(server, path, std::move(fields));
    };
    post("/options/load");
    const auto changed = post("/player/changeNickName", {{"nick", "Autopilot"}});
    EXPECT_EQ(changed["profileChanges"]["NickName"], "Autopilot") << changed.dump();
    // The change also marks the name as entered, and the client is told so in the same answer.
    EXPECT_EQ(changed["profileChanges"]["NickEntered"], true);
    // Read from the stored profile, so a name that was only echoed back would not pass.
    EXPECT_EQ(server.StoredData("d1")["NickName"], "Autopilot");
}

// A player past the lesson battle is told so, and that the licence is accepted, once: the progress
// it saves is what a later start finds. A new player's first save, which no stored profile
// answers, tells the garage; a later run's first save gets the whole stored profile instead.
TEST(DevServerTest, ADoneLessonBattleIsSeededOnceAndTheFirstSaveTellsTheGarage) {
    kr_test::TempDir folder;
    devserver::Options options = OptionsIn(folder);
    options.battleTutorialDone = true;
    devserver::DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    const auto post = [&](const char* path, devserver_test::Fields fields = {}) {
        return PostFromD1(server, path, std::move(fields));
    };
    const auto loaded = post("/options/load");
    // Comparing the dumped text makes this exact: any further tutorial marked as done would fail,
    // where a lookup of the one key would not notice it.
    EXPECT_EQ(loaded["profileChanges"]["CompletedTutorials"].dump(), R"({"battleTutorial":true})") << loaded.dump();
    EXPECT_EQ(loaded["profileChanges"]["EULA"], true);
    // A lastTimestamp of 0 says that the client knows of no earlier save. No save is stored yet,
    // although the load has already seeded some progress, so the answer carries changes and no
    // profile.
    const auto first = post("/player/save", {{"data", R"({"CompletedTutorials": {"battleTutorial": true, "enterName": true}})"},
                                             {"timestamp", "5"}, {"lastTimestamp", "0"}});
    EXPECT_FALSE(first.contains("profile")) << first.dump();
    EXPECT_EQ(first["profileChanges"]["CurrentTank"], 1) << first.dump();
    EXPECT_EQ(first["profileChanges"]["Tanks"]["1"]["tankId"], 1) << first.dump();

    // A second load plays the part of a later start of the client. The progress saved above is
    // there by now, so nothing is seeded again.
    EXPECT_FALSE(post("/options/load")["profileChanges"].contains("CompletedTutorials")) << "seeded once";
    // The client again claims to know no earlier save, but the one made at 5 is stored. The stored
    // profile wins: it is sent back whole, and the empty data wipes out neither enterName nor the
    // licence.
    const auto again = post("/player/save", {{"data", "{}"}, {"timestamp", "9"}, {"lastTimestamp", "0"}});
    ASSERT_TRUE(again.contains("profile")) << again.dump();
    EXPECT_FALSE(again.contains("profileChanges")) << again.dump();
    EXPECT_EQ(again["profile"]["data"]["CompletedTutorials"]["enterName"], true);
    EXPECT_EQ(again["profile"]["data"]["EULA"], true);
}

}  // namespace
