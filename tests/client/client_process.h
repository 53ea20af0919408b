// Runs the built client executable against an in-process devserver over HTTPS on a free port, as
// a player's runs on one device do: the pieces the client tests share.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace kr_test {

std::string Text(const std::filesystem::path& path);

struct ClientRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Spawns the client with `args`, its output in files of `folder`, and waits for it until the
// deadline; a client still running then is killed and reported with exit code -1.
ClientRun RunClient(const std::vector<std::string>& args, const std::filesystem::path& folder,
                    std::chrono::milliseconds deadline);

class ClientTest : public ::testing::Test {
protected:
    // Below the client's own 60 s give-up, so a stuck start-up fails here with its output.
    static constexpr std::chrono::seconds kRunDeadline{50};

    void TearDown() override;

    // A devserver over HTTPS on a free port, on the one data folder of every run; `options` sets
    // what else it serves.
    void StartServer(const std::function<void(devserver::Options&)>& options = {});

    // Both regions on the devserver, so the first run is offered the choice window; `then` is the
    // autopilot's list of scenes to go to once the hangar is open, `extra` more arguments.
    ClientRun StartClient(const std::vector<std::string>& then = {}, const std::vector<std::string>& extra = {});

    // The bundles the packed set lists, manifests left out.
    static std::vector<std::string> Bundles();
    // Requests of every bundle of the set.
    int BundleRequests() const;

    TempDir temp;
    std::unique_ptr<devserver::DevServer> server;
};

}  // namespace kr_test
