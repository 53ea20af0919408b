// The client's command line: where its data lives, how long the loop runs, the frame rate and how
// much it logs. Parsed once by main before anything starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/client/platoon_pilot.h"
#include "src/data/game.h"

namespace client {

struct ClientOptions {
    std::optional<std::string> dataDir;
    // The game-server table to use in place of content/servers.json.
    std::optional<std::string> serversFile;
    // The signing key's file (else the file named by KR_AUTH_KEY_FILE).
    std::optional<std::string> keyFile;
    // The CA bundle that HTTPS peers are checked against (else the system's).
    std::optional<std::string> caFile;
    // Where the content bundles are served ("https://host:port").
    std::string contentHost = "https://localhost:8780";
    // Answers the questions a player would, and leaves once the hangar is open.
    bool autopilot = false;
    // Once the hangar is open, the autopilot goes through the loading scene again to each of these
    // in turn ("-": whatever the loading scene holds, as a plain reopening does).
    std::vector<std::string> then;
    // Battles the autopilot plays from the hangar before `then`.
    int battles = 0;
    std::optional<double> seconds;  // run this long, then quit with 0
    std::optional<long> frames;     // run this many frames, then quit with 0
    int fps = 60;
    // Frames of 1/fps game time back to back, as fast as the CPU allows; they keep the real pace
    // only while a web request is out or a relay is used (whose room clock is real time).
    bool fast = false;
    // The room relay ("host:port"); without one the battle runs in the offline room.
    std::optional<std::string> relayHost;
    std::uint16_t relayPort = 0;
    bool verbose = false;
    bool help = false;
    // The device has no touch screen, as a PC: the battle takes the keyboard's controls and lessons.
    bool noTouch = false;
    // The title this run plays, for the whole run; nothing keeps the build's own.
    std::optional<Interface> title;
    // The graphics level the settings page would choose (0 to 4); the hangar scenes hold no such page.
    std::optional<int> graphicsLevel;
    // The autopilot's way into a platoon's room before its battles: "create" makes one, "join"
    // enters a friend's.
    std::optional<PlatoonPilot::Role> platoon;
    // Once its battles are played, the autopilot sends this text in the hangar chat's country room,
    // or waits until the room shows it.
    std::optional<std::string> chatSend;
    std::optional<std::string> chatRead;
    // The autopilot's first battle waits on the consumables page until this file exists.
    std::string battleAfter;
    // Draws into a window (SDL and OpenGL) and reads its keyboard and mouse; headless otherwise.
    bool window = false;
    // Screen captures written as PNG files once this many seconds of the run have passed.
    struct ScreenshotAt {
        double seconds = 0.0;
        std::string file;
    };
    std::vector<ScreenshotAt> screenshots;
    // The autopilot's captures of the hangar, its first battle and that battle's final table go here.
    std::string screens;
};

inline constexpr const char* kUsage =
    "usage: client [--data-dir DIR] [--servers FILE] [--key-file FILE] [--ca-file FILE] [--content-host URL]\n"
    "              [--relay HOST:PORT] [--autopilot [--battles N] [--then SCENE]...] [--seconds N] [--frames N] [--fps N]\n"
    "              [--fast] [--verbose] [--no-touch] [--title NAME] [--graphics-level N] [--platoon create|join]\n"
    "              [--chat-send TEXT | --chat-read TEXT] [--battle-after FILE]\n"
    "              [--window] [--screenshot-at SECONDS FILE]... [--screens DIR]";

// Fills `options` from the arguments; on a bad argument returns false with `error` saying why.
bool ParseClientOptions(int argc, char** argv, ClientOptions& options, std::string& error);

}  // namespace client
