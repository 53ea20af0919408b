// The devserver executable: serves the stand-in game server on loopback until it is interrupted.
//   devserver [--data-dir DIR] [--content DIR] [--options FILE] [--port N] [--https] [--cert FILE --key FILE]
//             [--auth-key-file FILE] [--net-region CODE] [--bundles DIR] [--battle-duration S]
//             [--tutorials-done] [--battle-tutorial-done] [--eula-required] [--start-experience N]
//             [--befriend-new-players]
// The signing key comes from --auth-key-file (or KR_AUTH_KEY_FILE), else from "auth-key" in the
// data folder, made at random when missing; it is never printed.
// A new store starts with three seeded players on its leaderboards, two of them in a clan.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "tools/devserver/dev_server.h"

namespace {

// Written by the signal handlers and read by the wait loop in main. A volatile sig_atomic_t is a
// type that a handler may write, and volatile makes the loop read it afresh on each turn.
volatile std::sig_atomic_t g_stop = 0;

// Takes the first line of the file as the key and cuts carriage returns and spaces from its end,
// so a line "abc " with a Windows line ending gives "abc". An empty file, or a first line with
// nothing left, counts as a failure, and `key` may have been overwritten by then.
bool ReadKey(const std::filesystem::path& path, std::string& key) {
    std::ifstream in(path, std::ios::binary);
    if (!in || !std::getline(in, key)) return false;
    while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) key.pop_back();
    return !key.empty();
}

// Returns 2 for main to exit with, which tells a wrong command line from a failed start (1).
int Usage() {
    std::cerr << "usage: devserver [--data-dir DIR] [--content DIR] [--options FILE] [--port N] [--https] [--cert FILE --key FILE]\n"
                 "                 [--auth-key-file FILE] [--net-region CODE] [--bundles DIR] [--battle-duration S]\n"
                 "                 [--tutorials-done] [--battle-tutorial-done] [--eula-required] [--start-experience N]\n"
                 "                 [--start-gold N] [--start-silver N] [--befriend-new-players]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    devserver::Options options;
    options.dataDir = "devserver-data";
    options.contentDir = "content";
    options.port = 8780;
    options.seedPlayers = true;
    std::filesystem::path keyFile;
    // Read before the arguments, so a later --auth-key-file replaces the path from the
    // environment.
    if (const char* fromEnvironment = std::getenv("KR_AUTH_KEY_FILE")) keyFile = fromEnvironment;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--https") {
            options.https = true;
        } else if (arg == "--tutorials-done") {
            options.tutorialsDone = true;
        } else if (arg == "--battle-tutorial-done") {
            options.battleTutorialDone = true;
        } else if (arg == "--eula-required") {
            options.eulaRequired = true;
        } else if (arg == "--befriend-new-players") {
            options.befriendNewPlayers = true;
        } else if (!hasValue) {
            // Reached when the last argument is none of the bare flags above. The branches below
            // can therefore read argv[++i] without a check of their own; "devserver --port" ends
            // here. A new flag without a value belongs above this test, or it would be refused in
            // last place.
            return Usage();
        } else if (arg == "--data-dir") {
            options.dataDir = argv[++i];
        } else if (arg == "--content") {
            options.contentDir = argv[++i];
        } else if (arg == "--options") {
            options.optionsFile = argv[++i];
        } else if (arg == "--port") {
            options.port = std::atoi(argv[++i]);
        } else if (arg == "--cert") {
            options.certificate = argv[++i];
        } else if (arg == "--key") {
            options.privateKey = argv[++i];
        } else if (arg == "--auth-key-file") {
            keyFile = argv[++i];
        } else if (arg == "--net-region") {
            options.netRegion = argv[++i];
        } else if (arg == "--bundles") {
            options.bundlesDir = argv[++i];
        } else if (arg == "--battle-duration") {
            options.battleDuration = std::atof(argv[++i]);
            // Written as a negated comparison so that NaN, which atof can return for "nan", is
            // refused along with zero, negatives and text that is no number.
            if (!(options.battleDuration > 0.0)) return Usage();
        } else if (arg == "--start-experience") {
            options.startExperience = std::atoll(argv[++i]);
            // atoll gives 0 for text that is no number, so this test refuses such text as well as
            // zero and negative amounts.
            if (options.startExperience <= 0) return Usage();
        } else if (arg == "--start-gold") {
            options.startGold = std::atoll(argv[++i]);
            if (options.startGold <= 0) return Usage();
        } else if (arg == "--start-silver") {
            options.startSilver = std::atoll(argv[++i]);
            if (options.startSilver <= 0) return Usage();
        } else {
            return Usage();
        }
    }
    // A key file that was named but gives no key ends the program. With none named, authKey is
    // left as the options had it.
    if (!keyFile.empty() && !ReadKey(keyFile, options.authKey)) {
        std::cerr << "devserver: can't read a key from " << keyFile << "\n";
        return 1;
    }
    devserver::DevServer server(options);
    std::string error;
    if (!server.Start(error)) {
        std::cerr << "devserver: " << error << "\n";
        return 1;
    }
    std::cerr << "devserver: " << server.url() << " (data in " << options.dataDir << ")\n";
    if (server.caFile().empty() == false) std::cerr << "devserver: CA file " << server.caFile() << "\n";
    if (!server.keyFile().empty()) std::cerr << "devserver: key file " << server.keyFile() << "\n";
    // The handlers do nothing but set the flag, because little else may be done inside a handler;
    // the shutdown itself runs below on the main thread.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    sigset_t none;
    // With an empty mask no signal is blocked during sigsuspend, which returns after a handler has
    // run; the loop then tests the flag again.
    sigemptyset(&none);
    while (g_stop == 0) sigsuspend(&none);
    server.Stop();
    return 0;
}
