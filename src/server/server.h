// One game server of a title, and the table of every title's servers. The host names are
// configuration: the table is read from "servers.json" in the content folder unless another file
// is loaded first (the client's --servers). Development servers are kept only in development
// builds. Built once, then read-only; main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "src/data/world_region.h"

namespace Http {

class Server {
public:
    Server(WorldRegion region, std::string protocol, std::string domain, std::string netPostfix)
        : region(region), protocol(std::move(protocol)), domain(std::move(domain)), netPostfix(std::move(netPostfix)) {}

    std::string Url() const { return protocol + "://" + domain; }

    WorldRegion region;
    std::string protocol;
    std::string domain;
    std::string netPostfix;
};

class ServerTable {
public:
    static constexpr const char* kFileName = "servers.json";

    // Replaces the table with the one in `path`; a file that cannot be read leaves the table empty
    // and logs why. False on failure.
    static bool Load(const std::filesystem::path& path);
    // The servers of a title (an `Interface` value) in table order; loads the default file on first use.
    static const std::vector<Server>& Servers(std::int32_t title);
    // The first server of that title and region, or null.
    static const Server* GetServer(std::int32_t title, WorldRegion region);
};

}  // namespace Http
