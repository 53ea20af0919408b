// The relay executable: serves rooms on 127.0.0.1 until interrupted.
//   relay [--port N] [--regions eu,us,asia]
// Port 0 (the default) takes an ephemeral port; the port in use is printed on the first line, and
// what it carried (events a second, median latency) on the last, once it is stopped.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "tools/relay/relay_server.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

std::vector<net::Region> ParseRegions(std::string_view list) {
    std::vector<net::Region> regions;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view code = list.substr(0, comma);
        if (!code.empty()) regions.push_back({std::string(code), -1});
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return regions;
}

int Usage() {
    std::fputs("usage: relay [--port N] [--regions eu,us,asia]\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    relay::RelaySettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            const long port = std::strtol(value, &end, 10);
            if (*value == '\0' || *end != '\0' || port < 0 || port > 65535) return Usage();
            settings.Port = static_cast<uint16_t>(port);
        } else if (arg == "--regions") {
            settings.Regions = ParseRegions(value);
        } else {
            return Usage();
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        relay::RelayServer server(std::move(settings));
        std::printf("relay listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.Port()));
        std::fflush(stdout);
        while (g_stop == 0) server.Poll(5);
        const relay::RelayServer::Figures figures = server.Carried();
        std::printf("%s\n", fmt::format("relay: {0} events in {1:.1f} s, {2:.1f} events/s, median latency {3:.1f} ms, "
                                        "p99 {4:.1f} ms",
                                        figures.Events, figures.Seconds, figures.EventsPerSecond,
                                        figures.MedianLatencyMs, figures.P99LatencyMs)
                                .c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
