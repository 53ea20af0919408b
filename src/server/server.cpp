/*
 * Reads the JSON list of titles and their servers into one table for the whole process and answers
 * lookups from it. The first lookup loads the file from the streaming assets unless Load was
 * called before. Loading is all or nothing: one malformed entry empties the table. Lookups hand
 * out references and pointers into the table, so a later Load makes them invalid.
 */
#include "src/server/server.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/application.h"
#include "platform/engine/debug.h"
#include "platform/engine/json.h"
#include "platform/engine/json_text.h"

namespace Http {

namespace {

struct Table {
    // Tells a table that was tried and came out empty from one never read.
    bool loaded = false;
    std::map<std::int32_t, std::vector<Server>> servers;
};

Table& TheTable() {
    static Table table;
    return table;
}

bool Fail(const std::filesystem::path& path, const std::string& why) {
    engine::Debug::LogError("Server table " + path.string() + ": " + why);
    return false;
}

}  // namespace

bool ServerTable::Load(const std::filesystem::path& path) {
    Table& table = TheTable();
    // Set before reading, so a failed load is logged once and not repeated by every lookup.
    table.loaded = true;
    table.servers.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return Fail(path, "can't be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const std::optional<Json> document = JsonText::Parse(text.str(), &error);
    if (!document || !document->is_array()) return Fail(path, error.empty() ? "is no list of titles" : error);
    for (const Json& title : *document) {
        const Json* interfaceValue = title.is_object() && title.contains("interface") ? &title["interface"] : nullptr;
        if (!interfaceValue || !interfaceValue->is_number_integer() || !title.contains("servers") ||
            !title["servers"].is_array()) {
            table.servers.clear();
            return Fail(path, "a title needs \"interface\" and \"servers\"");
        }
        // A title listed twice adds to the same list, in file order.
        std::vector<Server>& list = table.servers[interfaceValue->get<std::int32_t>()];
        for (const Json& entry : title["servers"]) {
            // Missing keys and values that are not text read as empty, so the check below handles
            // them like empty ones.
            const auto text = [&entry](const char* key) {
                return entry.is_object() && entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                                          : std::string();
            };
            const auto region = EnumNames::FindName<WorldRegion>(text("region"), false);
            if (!region || text("domain").empty() || (text("protocol") != "http" && text("protocol") != "https")) {
                table.servers.clear();
                return Fail(path, "a server needs a region, \"http\" or \"https\" and a domain");
            }
            // Dropped only after the check, so a malformed development entry fails the load in
            // release builds too.
            if (*region == WorldRegion::Debug && !engine::Debug::isDebugBuild()) continue;
            list.emplace_back(*region, text("protocol"), text("domain"), text("netPostfix"));
        }
    }
    return true;
}

const std::vector<Server>& ServerTable::Servers(std::int32_t title) {
    Table& table = TheTable();
    if (!table.loaded) {
        Load(std::filesystem::path(engine::Application::streamingAssetsPath()) / kFileName);
    }
    // Static because the function returns a reference, which must outlive the call for an unknown
    // title.
    static const std::vector<Server> none;
    const auto found = table.servers.find(title);
    return found == table.servers.end() ? none : found->second;
}

const Server* ServerTable::GetServer(std::int32_t title, WorldRegion region) {
    // The first match in file order wins when a region has several servers.
    for (const Server& server : Servers(title)) {
        if (server.region == region) return &server;
    }
    return nullptr;
}

}  // namespace Http
