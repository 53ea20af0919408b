// Test fixture: a devserver on loopback serving the packed bundles under "<data>/served" (as
// "/assets/<title>/<version>/<platform>/...") and, as the game server, the options of content/,
// and frames that move its transfers on. One per test.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/web/web_service.h"
#include "tests/testing/engine_fixture.h"
#include "tools/devserver/dev_server.h"

namespace kr_test {

class ContentServerTest : public EngineTest {
protected:
    void TearDown() override {
        if (server) server->Stop();
        EngineTest::TearDown();
    }

    static constexpr const char* kKey = "test-key";

    // Starts (or restarts) the server on a free port.
    void StartContentServer() {
        if (server) server->Stop();
        devserver::Options options;
        options.dataDir = dataDir / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        options.bundlesDir = dataDir / "served";
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Frames of 0.1 s, moving transfers on between them, until `done` holds or `limit` of real
    // time has passed.
    bool Pump(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(2)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            web::WebService::Poll(5);
            Frames(1);
        }
        return true;
    }

    std::unique_ptr<devserver::DevServer> server;
};

}  // namespace kr_test
