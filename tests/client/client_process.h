// Runs the built client executable against an in-process devserver over HTTPS on a free port, as
// a player's runs on one device do: the pieces the client tests share.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace kr_test {

std::string Text(const std::filesystem::path& path);

// The error lines of a client's log from its first battle's end to the hangar's opening after it
// (to the log's end when the hangar did not open); none without a battle's end.
std::string ErrorsAtTheBattlesEnd(const std::string& log);
// The error lines of a whole log that contain `part`.
std::string ErrorsWith(const std::string& log, std::string_view part);

struct ClientRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// One client process, its output in "client.out" and "client.err" of a folder; one still running
// when the object ends is killed and reaped.
class ClientProcess {
public:
    ClientProcess(const std::vector<std::string>& args, const std::filesystem::path& folder);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Reads the client's log until `text` is in it; false when it is not there by the deadline or
    // the client ended without it.
    bool WaitForLog(std::string_view text, std::chrono::milliseconds deadline) const;
    // Waits for the client to end; one still running at the deadline is killed and reported with
    // exit code -1.
    ClientRun Wait(std::chrono::milliseconds deadline);
    // Signals the process (SIGKILL: ended without a word; SIGSTOP and SIGCONT: frozen and thawed).
    void Signal(int signal) const;
    std::string Log() const;

private:
    std::filesystem::path m_folder;
    pid_t m_pid = -1;
    int m_exited = -1;  // a pidfd, readable once the process has ended
    std::string m_spawnError;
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
    ClientRun StartClient(const std::vector<std::string>& then = {}, const std::vector<std::string>& extra = {},
                          std::chrono::milliseconds deadline = kRunDeadline);
    // The autopilot's arguments against the devserver, with the data folder `dataDir`.
    std::vector<std::string> ClientArgs(const std::filesystem::path& dataDir);

    // The bundles the packed set lists, manifests left out.
    static std::vector<std::string> Bundles();
    // Requests of every bundle of the set.
    int BundleRequests() const;

    TempDir temp;
    std::unique_ptr<devserver::DevServer> server;
};

}  // namespace kr_test
