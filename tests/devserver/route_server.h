// A devserver on a temporary data folder for the route tests of this folder, with signed posts
// from its players' devices and the battles that give them awards. One per test, on the test's
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace devserver_test {

class RouteServer : public ::testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    static constexpr const char* kKey = "route-key";

    void SetUp() override { Start(); }
    // The devserver's clock is the process's: what a test moved on is moved back for the next.
    void TearDown() override;
    // (Re)starts the devserver on the same folder; `configure` may change its options first.
    void Start(const std::function<void(devserver::Options&)>& configure = {});
    // A signed post from `device`'s player.
    Json Post(const std::string& device, const std::string& path, Fields fields = {});
    // A battle of `device` that ends with `kills` kills (1250 silver and 125 experience each).
    void Battle(const std::string& device, int kills);
    // Moves the devserver's clock on.
    void Advance(double seconds);

    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;

private:
    double m_advanced = 0.0;
};

}  // namespace devserver_test
