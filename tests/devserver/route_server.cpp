/*
 * Runs a devserver on the test's folder and plays a client's part through signed posts. A battle
 * is two such posts: the start, whose answer holds the battle's id, and one report with its
 * events. Clock moves are summed as they are made, so that the teardown can take back exactly
 * their total.
 */
#include "tests/devserver/route_server.h"

#include "tools/devserver/dev_clock.h"

namespace devserver_test {

void RouteServer::Start(const std::function<void(devserver::Options&)>& configure) {
    // The old server is destroyed before the new one is built; the assignment below alone would
    // have both on the same folder for a moment.
    server.reset();
    devserver::Options options;
    options.dataDir = folder / "devserver";
    options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
    options.authKey = kKey;
    if (configure) configure(options);
    server = std::make_unique<devserver::DevServer>(options);
    std::string error;
    ASSERT_TRUE(server->Start(error)) << error;
}

void RouteServer::TearDown() {
    server.reset();
    devserver::AdvanceClock(-m_advanced);
}

void RouteServer::Advance(double seconds) {
    devserver::AdvanceClock(seconds);
    m_advanced += seconds;
}

RouteServer::Json RouteServer::Post(const std::string& device, const std::string& path, Fields fields) {
    fields.emplace_back("device", device);
    return PostSignedAsPlayer(*server, path, kKey, fields);
}

void RouteServer::Battle(const std::string& device, int kills) {
    const Json start = Post(device, "/battle/start", {{"json", R"({"mapId": 1})"}});
    // An answer without a battleId becomes -1, which the assertion turns into a failure showing
    // that answer.
    const std::int64_t battle = start.value("battleId", std::int64_t{-1});
    ASSERT_GT(battle, 0) << start.dump();
    Fields events = {{"battleId", std::to_string(battle)}};
    for (int i = 0; i < kills; ++i) events.emplace_back("events[]", Json{{"path", "/battle/kill"}, {"eventId", i}}.dump());
    events.emplace_back("events[]", R"({"path": "/battle/end", "place": 1, "isProperBattleEnd": 1})");
    ASSERT_EQ(Post(device, "/battle/events", events).value("status", -1), 1);
}

}  // namespace devserver_test
