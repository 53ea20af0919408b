// The client's command line: where its data lives, how long the loop runs, the frame rate and how
// much it logs. Parsed once by main before anything starts.
#pragma once

#include <optional>
#include <string>

namespace client {

struct ClientOptions {
    std::optional<std::string> dataDir;
    std::optional<double> seconds;  // run this long, then quit with 0
    std::optional<long> frames;     // run this many frames, then quit with 0
    int fps = 60;
    bool verbose = false;
    bool help = false;
};

inline constexpr const char* kUsage =
    "usage: client [--data-dir DIR] [--seconds N] [--frames N] [--fps N] [--verbose]";

// Fills `options` from the arguments; on a bad argument returns false with `error` saying why.
bool ParseClientOptions(int argc, char** argv, ClientOptions& options, std::string& error);

}  // namespace client
