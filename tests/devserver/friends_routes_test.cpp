// The devserver's friend graph and platoons: requests and their answers, the refusals, the
// platoon's price, its listing to accepted friends until it expires and the "Platoons" told; ids
// that are not whole numbers of stored players.
#include "tools/devserver/friends_routes.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace {

using devserver_test::Fields;
using Json = nlohmann::ordered_json;

constexpr const char* kKey = "friends-key";

// Three players on one server. There is no SetUp, because a test may want to patch the options
// first, so each test has to call Start before it posts anything or uses the ids.
class FriendsRoutesTest : public ::testing::Test {
protected:
    void Start(Json optionsPatch = nullptr) {
        devserver::Options options;
        options.dataDir = folder / "devserver";
        options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
        options.authKey = kKey;
        options.optionsPatch = std::move(optionsPatch);
        server = std::make_unique<devserver::DevServer>(options);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        // PlayerOf registers a device it does not know yet and returns its id, so all three
        // players exist before the first request names them.
        a = server->PlayerOf("dev-a");
        b = server->PlayerOf("dev-b");
        c = server->PlayerOf("dev-c");
    }
    Json Post(const char* device, const std::string& path, Fields fields = {}) {
        fields.emplace_back("device", device);
        return devserver_test::PostSignedAsPlayer(*server, path, kKey, fields);
    }
    // Finds one player's row in a friends answer. The result is 0 for a pending request, 1 for an
    // accepted friend and null when there is no row, so "not listed" cannot be confused with
    // "pending".
    static Json StatusOf(const Json& answer, std::int64_t id) {
        for (const Json& row : answer["stats"]) {
            if (row["id"] == id) return row["status"];
        }
        return nullptr;
    }

    kr_test::TempDir folder;
    std::unique_ptr<devserver::DevServer> server;
    std::int64_t a = 0, b = 0, c = 0;
};

TEST_F(FriendsRoutesTest, RequestsChangeTheGraphBothSidesSee) {
    Start();
    const Json asked = Post("dev-a", "/player/addFriend", {{"playerId", std::to_string(b)}});
    ASSERT_EQ(asked["status"], 1) << asked.dump();
    EXPECT_EQ(StatusOf(asked, b), 0);
    // The one who was asked sees the same pending status as the one who asked, so the status alone
    // does not tell which of them may accept.
    EXPECT_EQ(StatusOf(Post("dev-b", "/statistics/friends"), a), 0);
    EXPECT_EQ(Post("dev-a", "/player/addFriend", {{"playerId", std::to_string(b)}})["status"], 0) << "asked already";
    // Only the player who was asked can accept; the asker's attempt leaves the request pending, as
    // the acceptance from the other side then shows.
    EXPECT_EQ(Post("dev-a", "/player/acceptFriend", {{"playerId", std::to_string(b)}})["status"], 0) << "not his to accept";
    const Json accepted = Post("dev-b", "/player/acceptFriend", {{"playerId", std::to_string(a)}});
    EXPECT_EQ(StatusOf(accepted, a), 1);
    // Declining applies to pending requests. An accepted friendship ends through removeFriend
    // instead.
    EXPECT_EQ(Post("dev-b", "/player/declineFriend", {{"playerId", std::to_string(a)}})["status"], 0) << "nothing pending";
    const Json removed = Post("dev-a", "/player/removeFriend", {{"playerId", std::to_string(b)}});
    EXPECT_TRUE(removed["stats"].empty());
    EXPECT_EQ(Post("dev-a", "/player/addFriend", {{"playerId", std::to_string(a)}})["status"], 0) << "not oneself";
}

TEST_F(FriendsRoutesTest, AnIdThatNamesNobodyIsRefusedNotAServerError) {
    Start();
    const std::string other = std::to_string(b);
    // Most of these are near misses of a real id: if b were 2, they would be "2.9", "2.0", " 2"
    // and "2x", which a lenient number parser would read as 2. The value 1e308 is a valid number
    // but far beyond a 64-bit integer.
    for (const std::string& id : {std::string("999999"), std::string("1e308"), other + ".9", other + ".0", " " + other,
                                  other + "x", std::string()}) {
        const Json answer = Post("dev-a", "/player/addFriend", {{"playerId", id}});
        // The defaults differ from the expected values, so an answer that lacks these members,
        // such as a plain server error, fails.
        EXPECT_EQ(answer.value("status", -1), 0) << id << ": " << answer.dump();
        EXPECT_EQ(answer.value("error", 0), 1000) << id;
    }
    // Shows that none of the near misses was quietly taken as b.
    EXPECT_EQ(StatusOf(Post("dev-a", "/statistics/friends"), b), nullptr) << "nobody was asked";
}

TEST_F(FriendsRoutesTest, APlatoonIsChargedAndListedToAcceptedFriendsOnly) {
    Start({{"Platoons", {{"isEnabled", true}, {"price", {{"value", 3000}, {"currency", "Silver"}}}, {"lifetime", 900}}}});
    // Writes the graph directly, without requests: b becomes an accepted friend and c stays
    // pending.
    server->SetFriendship(a, b, 1);
    server->SetFriendship(a, c, 0);
    const Json made = Post("dev-a", "/platoons/add/platoon", {{"mapName", "scnb_ug_arizona"}});
    ASSERT_EQ(made["status"], 1) << made.dump();
    // The player had 5,000 silver, and the patched price of 3,000 leaves 2,000.
    EXPECT_EQ(made["profileChanges"]["Silver"], 2000);
    ASSERT_EQ(made["profileChanges"]["Platoons"].size(), 1u);
    const Json platoon = made["profileChanges"]["Platoons"][0];
    EXPECT_EQ(platoon["mapName"], "scnb_ug_arizona");
    // The difference is checked because the creation time depends on when the test runs. It must
    // equal the patched lifetime of 900 s.
    EXPECT_EQ(platoon["expirationTime"].get<std::int64_t>() - platoon["createTime"].get<std::int64_t>(), 900);
    EXPECT_EQ(platoon["player"]["id"], a);
    // The 3000 here is an error number that happens to equal the price. The refusal comes from
    // 2,000 silver being less than the 3,000 asked.
    EXPECT_EQ(Post("dev-a", "/platoons/add/platoon", {{"mapName", "scnb_ug_arizona"}})["error"], 3000) << "2,000 silver left";

    const Json listed = Post("dev-b", "/platoons/get/list");
    ASSERT_EQ(listed["platoons"].size(), 1u);
    // The first listing also reports the platoons as a profile change. The second finds nothing
    // new to tell and leaves that member out.
    EXPECT_EQ(listed["profileChanges"]["Platoons"], listed["platoons"]) << "told once";
    EXPECT_FALSE(Post("dev-b", "/platoons/get/list").contains("profileChanges"));
    EXPECT_TRUE(Post("dev-c", "/platoons/get/list")["platoons"].empty()) << "a pending friend";
}

}  // namespace
