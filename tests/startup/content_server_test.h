// Test fixture: a devserver on loopback serving the packed bundles under "<data>/served" (as
// "/assets/<title>/<version>/<platform>/..."), and frames that move its transfers on. One per test.
#pragma once

#include <chrono>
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

    // Starts (or restarts) the server on a free port.
    void StartContentServer() {
        if (server) server->Stop();
        devserver::Options options;
        options.dataDir = dataDir / "devserver";
        options.authKey = "test-key";
        options.bundlesDir = dataDir / "served";
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
    }

    // Frames of 0.1 s, moving transfers on between them, until `done` holds or two seconds of
    // real time have passed.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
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
