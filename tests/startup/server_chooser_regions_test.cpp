// The region query of the chooser's rows against game servers on loopback: the row of a server
// whose query fails in any of its ways stays without a region, logs why, and leaves the other row
// its region.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/prefs.h"
#include "platform/net/network.h"
#include "platform/web/web_service.h"
#include "src/gui/containers/factory.h"
#include "src/server/manager.h"
#include "src/startup/kroval_splash_screen.h"
#include "src/startup/localizer.h"
#include "src/startup/server_chooser.h"
#include "src/startup/server_chooser_button.h"
#include "tests/startup/chooser_window.h"
#include "tests/testing/engine_fixture.h"
#include "tools/devserver/dev_server.h"

namespace {

using Kroval::Loading::ServerChooser;

// A loopback port that takes connections and never answers.
class SilentPort {
public:
    // The zeroed port lets the system choose a free one, which getsockname reads back. Listening
    // is enough for a client to connect, since the system completes the handshake without an
    // accept; the request then waits for an answer. If a call fails the port stays 0, which the
    // test checks.
    SilentPort() {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(m_socket, 4) == 0 &&
            getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            m_port = ntohs(address.sin_port);
        }
    }
    ~SilentPort() { close(m_socket); }
    // The destructor closes the socket, so a copy would close the same descriptor twice.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

// Keeps one row, Europe, on a server that answers properly, while each case gives the other row,
// Asia, a different way to fail.
class ServerChooserRegionsTest : public kr_test::EngineTest {
protected:
    ServerChooserRegionsTest() {
        prefs.emplace(dataDir.Path());
        net::Network::SetOfflineMode(true);
        // Both regions are listed here, so "eu" is accepted; "mars" is left out, which makes it
        // the unlisted region of the test.
        net::Network::SetOfflineRegions({{"eu", 40}, {"asia", 90}});
        Localizer::Load({});
        engine::GameObject::Create("Splash")->AddComponent<KrovalSplashScreen>();
        engine::GameObject::Create("HTTP Manager")->AddComponent<Http::Manager>();
        europe = StartServer("eu");
    }
    ~ServerChooserRegionsTest() override {
        for (const auto& server : servers) server->Stop();
        net::Network::Reset();
    }

    // `netRegion` is the code the server reports to the region query; an empty one gives
    // {"region":""}. Each server gets a data folder numbered by its place in the list. The
    // returned pointer stays valid when more servers are added, because the list holds owning
    // pointers and only those move.
    devserver::DevServer* StartServer(const std::string& netRegion) {
        devserver::Options options;
        options.dataDir = dataDir / ("devserver-" + std::to_string(servers.size()));
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.netRegion = netRegion;
        servers.push_back(std::make_unique<devserver::DevServer>(options));
        std::string error;
        EXPECT_TRUE(servers.back()->Start(error)) << error;
        return servers.back().get();
    }

    // Europe at the answering server, Asia at `asiaDomain`; the window's rows once their queries
    // have ended (or 30 s of frame time).
    void OpenWindow(const std::string& asiaDomain) {
        const std::filesystem::path table = dataDir / "servers.json";
        std::ofstream(table) << R"([{"title": "Ugrastan", "interface": 8, "servers": [)"
                             << R"({"region": "Europe", "protocol": "http", "domain": ")" << europe->domain()
                             << R"(", "netPostfix": "e"},)"
                             << R"({"region": "Asia", "protocol": "http", "domain": ")" << asiaDomain
                             << R"(", "netPostfix": "a"}]}])";
        ASSERT_TRUE(Http::ServerTable::Load(table));
        const kr_test::ChooserWindow made = kr_test::OpenChooserWindow();
        ASSERT_NE(made.chooser, nullptr);
        chooser = made.chooser;
        factory = made.factory;
        // 60 frames of 0.5 s make the 30 s, so a query given up after 10 s ends around frame 20.
        // The count of rows is tested first because Row(0) would throw on an empty list.
        for (int frame = 0; frame < 60 && !(factory->Items().size() == 2 && Row(0).Region() && Ended()); ++frame) {
            web::WebService::Poll(5);
            runtime.RunFrame(0.5f);
        }
    }
    // Rows stand in the order of the server table: 0 is Europe, 1 is Asia.
    ChooseServerButton& Row(std::size_t index) const {
        return *dynamic_cast<ChooseServerButton*>(factory->Items().at(index).Get());
    }
    // A failed query leaves its row as it was, without a region, so the log line is the sign that
    // it has ended. Its level depends on the kind of failure, hence both are searched.
    bool Ended() const {
        return log.ContainsPart(engine::LogLevel::Warning, "Server Asia with Url") ||
               log.ContainsPart(engine::LogLevel::Error, "Server Asia with Url");
    }

    std::optional<engine::Prefs> prefs;
    std::vector<std::unique_ptr<devserver::DevServer>> servers;
    devserver::DevServer* europe = nullptr;
    ServerChooser* chooser = nullptr;
    Factory* factory = nullptr;
};

TEST_F(ServerChooserRegionsTest, AFailedRegionQueryLeavesOnlyItsRowWithoutARegion) {
    struct Case {
        const char* name;
        std::string domain;
        engine::LogLevel level;
        std::string logged;
    };
    const SilentPort silent;
    ASSERT_NE(silent.port(), 0);
    // These two servers keep running until the fixture is destroyed, so their addresses stay good
    // for all cases.
    const std::string noRegion = StartServer("")->domain();
    const std::string unlisted = StartServer("mars")->domain();
    const std::string silentDomain = "127.0.0.1:" + std::to_string(silent.port());
    // Only the refused connection is logged as a warning; the other three are errors. The query
    // without an answer ends in the same "Wrong net region!" message as an empty code, and the
    // part compared there stops before the JSON.
    const Case cases[] = {
        {"no server", "127.0.0.1:1", engine::LogLevel::Warning, "Server Asia with Url http://127.0.0.1:1 is unavalable! Error: "},
        {"no region code", noRegion, engine::LogLevel::Error,
         "Server Asia with Url http://" + noRegion + R"(: Wrong net region! JSON: {"region":""})"},
        {"a region the networking service does not list", unlisted, engine::LogLevel::Error,
         "Server Asia with Url http://" + unlisted + ": Net region mars disabled in settings!"},
        {"no answer within 10 s", silentDomain, engine::LogLevel::Error,
         "Server Asia with Url http://" + silentDomain + ": Wrong net region! JSON: "},
    };
    for (const Case& c : cases) {
        // A line about Asia left from the case before would make Ended() true at once and stop the
        // wait before the new query has ended.
        log.Clear();
        OpenWindow(c.domain);
        ASSERT_EQ(factory->Items().size(), 2u) << c.name;
        EXPECT_TRUE(log.ContainsPart(c.level, c.logged)) << c.name;
        EXPECT_EQ(Row(0).Region().value_or("none"), "eu") << c.name;
        EXPECT_FALSE(Row(1).Region().has_value()) << c.name;
        // Each case opens a window of its own, so the old one goes first. `chooser` points at a
        // destroyed object from here until OpenWindow sets it again.
        engine::Object::DestroyImmediate(chooser->gameObject());
    }
}

}  // namespace
