/*
 * Walks argv once from left to right and fills the options as it goes. Plain switches and
 * --screenshot-at, which takes two values, are handled first; what is left must be a known flag
 * with one value, which is fetched in one place and then checked by that flag's branch. The first
 * bad argument ends the walk with a message, and the fields set before it keep their new values. A
 * repeated flag replaces its earlier value, but --then and --screenshot-at add to a list and a
 * second chat text is refused.
 */
#include "app/client/client_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "src/core/enum_names.h"

namespace client {
namespace {

// The number must use up the whole text: "60" is taken, while "60x", " 60", "+60" and an empty
// text fail, as does a number too large for T. T also sets the format, so "1.5" suits a double but
// not an int. Callers parse into a local variable, so a half-read "60x" never reaches the options.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseClientOptions(int argc, char** argv, ClientOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        if (flag == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (flag == "--fast") {
            options.fast = true;
            continue;
        }
        if (flag == "--no-touch") {
            options.noTouch = true;
            continue;
        }
        if (flag == "--window") {
            options.window = true;
            continue;
        }
        if (flag == "--screenshot-at") {
            double seconds = 0.0;
            // Both values must exist before argv is read: with argc 4 and the flag at index 1, i +
            // 2 is 3 and passes; at index 2 it is 4 and fails. The isfinite test is needed because
            // from_chars also reads "inf" and "nan", and nan would pass the test for negative
            // numbers.
            if (i + 2 >= argc || !ParseNumber(std::string_view(argv[i + 1]), seconds) || !std::isfinite(seconds) ||
                seconds < 0.0 || std::string_view(argv[i + 2]).empty()) {
                error = "--screenshot-at needs a number of seconds and a file";
                return false;
            }
            options.screenshots.push_back({seconds, argv[i + 2]});
            // Steps over both values; the loop's own ++i then lands on the next flag.
            i += 2;
            continue;
        }
        if (flag == "--autopilot") {
            options.autopilot = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            // Help does not stop the walk, so a bad argument after it still fails the parse.
            options.help = true;
            continue;
        }
        // Tested before the value is fetched, so a misspelt flag at the end is reported as
        // unknown, not as lacking a value. A new flag with a value needs an entry here and a
        // branch below; without the branch it would fall into the last else and be read as --fps.
        if (flag != "--data-dir" && flag != "--seconds" && flag != "--frames" && flag != "--fps" && flag != "--servers" &&
            flag != "--key-file" && flag != "--ca-file" && flag != "--content-host" && flag != "--then" && flag != "--relay" &&
            flag != "--battles" && flag != "--title" && flag != "--graphics-level" && flag != "--platoon" &&
            flag != "--chat-send" && flag != "--chat-read" && flag != "--battle-after" && flag != "--screens") {
            error = "unknown argument \"" + std::string(flag) + "\"";
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        // Whatever comes next is the value, even if it looks like a flag: "--data-dir --fast"
        // names a folder "--fast".
        std::string_view value = argv[++i];
        if (flag == "--data-dir") {
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            options.dataDir = std::string(value);
        } else if (flag == "--then") {
            if (value.empty()) {
                error = "--then needs a scene, or - for the scene the loading scene holds";
                return false;
            }
            options.then.emplace_back(value);
        } else if (flag == "--relay") {
            // The last colon splits the text, so a host may hold colons itself: "[::1]:9000" gives
            // "[::1]" and 9000. The port is parsed as an int so that 70000 reaches the range test
            // and is refused there, which keeps the later cast to 16 bits from cutting anything
            // off.
            const std::size_t colon = value.rfind(':');
            int port = 0;
            if (colon == std::string_view::npos || colon == 0 || !ParseNumber(value.substr(colon + 1), port) || port < 1 ||
                port > 65535) {
                error = "--relay needs HOST:PORT, not \"" + std::string(value) + "\"";
                return false;
            }
            options.relayHost = std::string(value.substr(0, colon));
            options.relayPort = static_cast<std::uint16_t>(port);
        } else if (flag == "--servers" || flag == "--key-file" || flag == "--ca-file" || flag == "--content-host" ||
                   flag == "--battle-after" || flag == "--screens") {
            if (value.empty()) {
                error = std::string(flag) + " needs a value";
                return false;
            }
            if (flag == "--servers") options.serversFile = std::string(value);
            if (flag == "--key-file") options.keyFile = std::string(value);
            if (flag == "--ca-file") options.caFile = std::string(value);
            if (flag == "--content-host") options.contentHost = std::string(value);
            if (flag == "--battle-after") options.battleAfter = std::string(value);
            if (flag == "--screens") options.screens = std::string(value);
        } else if (flag == "--seconds") {
            double seconds = 0.0;
            if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0.0) {
                error = "--seconds needs a number of seconds, not \"" + std::string(value) + "\"";
                return false;
            }
            options.seconds = seconds;
        } else if (flag == "--title") {
            options.title = EnumNames::FindName<Interface>(value, false);
            if (!options.title) {
                std::string names;
                for (const auto& member : EnumNames::Members<Interface>()) {
                    if (!names.empty()) names += ", ";
                    names += member.name;
                }
                error = "unknown title \"" + std::string(value) + "\"; the titles are " + names;
                return false;
            }
        } else if (flag == "--graphics-level") {
            int level = 0;
            if (!ParseNumber(value, level) || level < 0 || level > 4) {
                error = "--graphics-level needs a level from 0 to 4, not \"" + std::string(value) + "\"";
                return false;
            }
            options.graphicsLevel = level;
        } else if (flag == "--platoon") {
            if (value != "create" && value != "join") {
                error = "--platoon needs create or join, not \"" + std::string(value) + "\"";
                return false;
            }
            options.platoon = value == "create" ? PlatoonPilot::Role::Create : PlatoonPilot::Role::Join;
        } else if (flag == "--chat-send" || flag == "--chat-read") {
            // With both fields checked for either flag, one run gets a single text and a single
            // role.
            if (value.empty() || options.chatSend || options.chatRead) {
                error = "the autopilot sends or reads one chat text, not an empty one";
                return false;
            }
            (flag == "--chat-send" ? options.chatSend : options.chatRead) = std::string(value);
        } else if (flag == "--battles") {
            int battles = 0;
            if (!ParseNumber(value, battles) || battles < 0) {
                error = "--battles needs a whole number, not \"" + std::string(value) + "\"";
                return false;
            }
            options.battles = battles;
        } else if (flag == "--frames") {
            long frames = 0;
            if (!ParseNumber(value, frames) || frames < 0) {
                error = "--frames needs a whole number, not \"" + std::string(value) + "\"";
                return false;
            }
            options.frames = frames;
        } else {
            // Only --fps is left here. Zero must be refused because a frame lasts 1/fps of game
            // time.
            int fps = 0;
            if (!ParseNumber(value, fps) || fps < 1 || fps > 1000) {
                error = "--fps needs a whole number from 1 to 1000, not \"" + std::string(value) + "\"";
                return false;
            }
            options.fps = fps;
        }
    }
    return true;
}

}  // namespace client
