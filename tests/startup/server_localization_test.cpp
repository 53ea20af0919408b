// The game server's translations over the installed override source: a plain GET of the chosen
// server's "/translations/<stamp>/client.<code>.json", whose texts replace the file's.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/engine/game_object.h"
#include "platform/web/web_service.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/server/manager.h"
#include "src/server/server.h"
#include "src/startup/localization_overrides_link.h"
#include "src/startup/localizer.h"
#include "tests/testing/engine_fixture.h"

namespace {

// The game server's translations folder, answering each path with the body set for it.
class TranslationsTest : public kr_test::EngineTest {
protected:
    TranslationsTest() {
        // Runs on a thread of the HTTP server, so the list of paths is shared with the test's
        // thread and needs the lock. A test that changes the body does so before it starts a load.
        server.Get(R"(/translations/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            asked.push_back(request.path);
            // A request carrying the signature header is refused, which holds the load to an
            // unsigned GET.
            if (request.method != "GET" || request.has_header("X-SIGNATURE")) response.status = 400;
            response.set_content(body, "application/json");
        });
        // Closes each connection after one answer, so no worker stays waiting on an idle one when
        // the server stops.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, so binding must come before the table is written with that
        // port in its domain.
        const int port = server.bind_to_any_port("127.0.0.1");
        // Listening blocks until stop is called, hence the thread. The wait below makes sure the
        // server is up before a request or a stop can reach it.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        const std::filesystem::path table = dataDir / "servers.json";
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [{"region": "Europe",)"
                             << R"( "protocol": "http", "domain": "127.0.0.1:)" << port << R"(", "netPostfix": "e"}]}])";
        EXPECT_TRUE(Http::ServerTable::Load(table));
        engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>()->SetRegion(WorldRegion::Europe);
        UpwardLink<LocalizationOverrides>::Install(&overrides);
        Localizer::Load({{"Hello", "Hi"}, {"Bye", "Bye"}});
    }
    // Takes back the link to a member and the global stamp, so the next test starts without
    // either. Stop must precede join, because the thread returns only once listening ends.
    ~TranslationsTest() override {
        UpwardLink<LocalizationOverrides>::Install(nullptr);
        GameData::localizationStamp.clear();
        server.stop();
        thread.join();
    }

    // Runs the override load to its end, within two seconds.
    bool LoadOverrides() {
        const engine::Task<> loading = Localizer::LoadServerLocalization();
        // 400 rounds of 5 ms give the two seconds. Each round polls the web service and then runs
        // a frame, and the loop ends early once the task is done.
        for (int i = 0; i < 400 && !loading.isDone(); ++i) {
            web::WebService::Poll(5);
            Frames(1);
        }
        return loading.isDone();
    }
    // Returns a copy made under the lock, so the caller can read it while the server thread goes
    // on.
    std::vector<std::string> Asked() {
        const std::lock_guard lock(mutex);
        return asked;
    }

    LocalizationOverridesLink overrides;
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::string body = R"({"Hello": "Hey\\there", "New": "Fresh"})";
    std::vector<std::string> asked;
};

TEST_F(TranslationsTest, TheStampsTextsReplaceTheFilesAndAddNewOnes) {
    GameData::localizationStamp = "20240315-1";
    ASSERT_TRUE(LoadOverrides());
    EXPECT_EQ(Asked(), std::vector<std::string>{Localizer::LangToRemotePath(Localizer::Language())});
    // Finding the prefix at position 0 is a starts-with test. It pins the stamp's place in the
    // path, which the line above takes from the localizer itself.
    EXPECT_EQ(Asked().front().rfind("/translations/20240315-1/client.", 0), 0u);
    // Decoding the JSON leaves a single backslash between "Hey" and "there", and the localizer
    // turns that backslash into a line break. The "t" belongs to the word and stays.
    EXPECT_EQ(Localizer::GetText("Hello"), "Hey\nthere");
    EXPECT_EQ(Localizer::GetText("New"), "Fresh");
    // The answer has no "Bye", so the installed text remains.
    EXPECT_EQ(Localizer::GetText("Bye"), "Bye");
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Log, "Load localization for "));
}

TEST_F(TranslationsTest, WithoutAStampNothingIsAsked) {
    // The stamp is empty here, and the load must still finish rather than wait for an answer.
    ASSERT_TRUE(LoadOverrides());
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(Localizer::GetText("Hello"), "Hi");
}

TEST_F(TranslationsTest, AnAnswerThatIsNoObjectIsLoggedAndTheFilesTextsStay) {
    GameData::localizationStamp = "s";
    // Valid JSON, but an array where an object of texts is expected, so the request is made and
    // its answer is rejected.
    body = "[1]";
    ASSERT_TRUE(LoadOverrides());
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Error, "Can't decode server localization, error: "));
    EXPECT_EQ(Localizer::GetText("Hello"), "Hi");
}

}  // namespace
