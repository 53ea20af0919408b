// The devserver against a player who holds the signing key or a careless one: a save that names
// what the server decides, a battle report beyond one battle, replays and extended bodies, deep or
// malformed text, idle connections. Each is refused or bounded, and credits nothing.
#include <gtest/gtest.h>

#include "platform/web/www_form.h"
#include "tests/devserver/route_server.h"
#include "tools/devserver/battle_routes.h"

namespace {

using Json = nlohmann::ordered_json;
using devserver_test::Fields;
using HostileRequests = devserver_test::RouteServer;

TEST_F(HostileRequests, ASaveNamingWhatTheServerDecidesChangesNoneOfIt) {
    // The load gives the player a complete profile, so the comparison below starts from real
    // values.
    Post("me", "/options/load");
    const Json before = server->StoredData("me");
    // One member that belongs to the client, Fuel, is mixed with many that do not. The forged
    // tanks keep the real tank 1 beside the invented tank 9, so the list looks plausible, and the
    // daily task claims to be finished with its reward still to be taken.
    const Json forged = {
        {"Fuel", 7},
        {"Tanks", {{"1", before["Tanks"]["1"]}, {"9", {{"tankId", 9}, {"moduleLevels", {9, 9, 9, 9}}}}}},
        {"CurrentTank", 9},
        {"DailyTasks", {{"tasks", Json::array({{{"action", "Play"}, {"amount", 1}, {"progress", 1}, {"rewardType", "Gold"},
                                                 {"reward", 1000000}, {"isRewardReceived", false}}})}}},
        {"DailyBattleBonus", {{"day", 1}, {"missed", 0}, {"isAvailable", true}}},
        {"League", 3},
        {"LastLevelUpAward", 0},
        {"NickName", "Forged"}};
    // The save as a whole is accepted. The members that the server decides are left out of it
    // without an error, so the client's own progress is not lost along with them.
    const Json saved = Post("me", "/player/save", {{"data", forged.dump()}, {"timestamp", "5"}, {"lastTimestamp", "0"}});
    ASSERT_EQ(saved.value("status", -1), 1) << saved.dump();
    const Json after = server->StoredData("me");
    EXPECT_EQ(after["Fuel"], 7) << "the client's own member is kept";
    // A member missing from both profiles compares as null with null and passes, while one that
    // only the save introduced is caught. DailyTasks is checked through its reward request further
    // down.
    for (const char* key : {"Tanks", "CurrentTank", "DailyBattleBonus", "League", "LastLevelUpAward", "NickName"})
        EXPECT_EQ(after.value(key, Json()), before.value(key, Json())) << key;

    // Taken after the save and before the requests that try to profit from it.
    const devserver::PlayerTable::Money money = server->StoredMoney("me");
    EXPECT_EQ(Post("me", "/dailyTasks/receive/reward", {{"slot", "0"}}).value("status", -1), 0) << "no battle played";
    EXPECT_EQ(Post("me", "/shop/installTank", {{"tankId", "9"}}).value("status", -1), 0) << "never bought";
    const std::string id = std::to_string(server->PlayerOf("me"));
    // The result of this first take is not checked, because the player may well be entitled to it.
    // What counts is that the forged "available" does not allow a second one.
    Post("me", "/player/getDailyBattleBonus", {{"playerId", id}});
    EXPECT_EQ(Post("me", "/player/getDailyBattleBonus", {{"playerId", id}}).value("status", -1), 0) << "once a day";
    const devserver::PlayerTable::Money left = server->StoredMoney("me");
    EXPECT_LE(left.gold - money.gold, 10) << "at most the day's bonus";
    // Neither the save nor the refused installation has moved the player off tank 1.
    EXPECT_EQ(server->StoredData("me")["CurrentTank"], 1);
}

// A battle's form with `kills` kill events and its end, as one body.
std::string BattleBody(const std::string& device, std::int64_t battle, int kills, bool end) {
    // Built as text and not posted as fields, so that the caller can choose the content type.
    // Without the end the battle stays open for another batch.
    web::WWWForm form;
    form.AddField("battleId", std::to_string(battle));
    for (int i = 0; i < kills; ++i) form.AddField("events[]", Json{{"path", "/battle/kill"}, {"eventId", i}}.dump());
    if (end) form.AddField("events[]", R"({"path": "/battle/end", "place": 1, "isProperBattleEnd": 1})");
    form.AddField("device", device);
    return form.Data();
}

TEST_F(HostileRequests, ABattleCreditsNoMoreThanOneBattleCanHold) {
    const auto start = [&] { return Post("me", "/battle/start", {{"json", R"({"mapId": 1})"}}).value("battleId", std::int64_t{0}); };
    // The starting silver is the baseline for both battles, since the refused first one must not
    // change it.
    const devserver::PlayerTable::Money before = server->StoredMoney("me");
    // One raw body of 20,000 kills, sent as no form so the form bound does not cut it.
    const std::int64_t huge = start();
    const auto refused = devserver_test::PostSignedBody(server->url() + "/battle/events", kKey, BattleBody("me", huge, 20000, true),
                                                        "text/plain");
    // The request may be turned away by its size with HTTP 413 or by the route with status 0.
    // Either is a refusal, and the unchanged silver is what matters.
    EXPECT_TRUE(refused.status == 413 || refused.body.value("status", -1) == 0) << refused.status;
    EXPECT_EQ(server->StoredMoney("me").silver, before.silver);

    // Batches each within the bound, together far beyond what the battle's players could die.
    const std::int64_t battle = start();
    // Twenty batches of 100 make 2,000 kills. Every batch numbers its kills from 0 again; as the
    // final count goes beyond 100, repeated numbers are not taken for the same kill.
    for (int batch = 0; batch < 20; ++batch) {
        const auto sent = devserver_test::PostSignedBody(server->url() + "/battle/events", kKey, BattleBody("me", battle, 100, false));
        // Each batch is accepted even after the total has passed the bound, so the limit shows in
        // the count and the award, not as a refusal.
        ASSERT_EQ(sent.body.value("status", -1), 1) << sent.status;
    }
    const Json ended = devserver_test::PostSignedBody(server->url() + "/battle/events", kKey, BattleBody("me", battle, 0, true)).body;
    ASSERT_EQ(ended.value("status", -1), 1) << ended.dump();
    const Json options = Post("me", "/options/load")["options"];
    // Worked out from the options that the server sends to the client, so it follows the battle
    // duration configured there.
    const int bound = devserver::BattleRoutes::KillBound(options);
    // 420 s at one death every 8 s is 52.5, rounded up to 53 for each of the nine others, which
    // makes 477.
    EXPECT_EQ(bound, 9 * 53) << "nine others, 420 s at one death every 8 s";
    EXPECT_EQ(ended["stats"]["frags"], bound);
    // The award is 477 times 1,000 and 500 for the end, 477,500 silver in all, where the 2,000
    // reported kills would have paid over two million.
    EXPECT_EQ(server->StoredMoney("me").silver, before.silver + 1000 * bound + 500);
}

TEST_F(HostileRequests, ReplayedExtendedOrQueriedSignedBodiesAreRefusedAndChangeNothing) {
    server->SeedProfile("me", 0, 0, 2000);  // level 3: two level-up awards to take
    Post("me", "/options/load", {{"requestNum", "1"}});
    // Sends the text exactly as given, signed with the right key, so a refusal below is about the
    // number or the form of the body and not about a wrong key. A missing status comes back as -1.
    const auto raw = [&](const std::string& path, const std::string& body) {
        return devserver_test::PostSignedBody(server->url() + path, kKey, body).body.value("status", -1);
    };
    const std::string award = "device=me&requestNum=2";
    EXPECT_EQ(raw("/player/getLevelUpAward", award), 1);
    const std::int64_t silver = server->StoredMoney("me").silver;
    EXPECT_EQ(raw("/player/getLevelUpAward", award), 0) << "the same body again";
    // A number is spent for the player and not for one path, so an accepted number cannot be used
    // again elsewhere with other fields.
    EXPECT_EQ(raw("/player/changeNickName", "nick=Mallory&" + award), 0) << "its number on another path";
    // Another spelling of 2 is no new number: the text has to be a plain whole number.
    EXPECT_EQ(raw("/player/getLevelUpAward", "device=me&requestNum=2.0"), 0);
    EXPECT_EQ(server->StoredMoney("me").silver, silver);

    const std::string nick = "nick=Pilot&device=me&requestNum=3";
    // The hash's padding between the signed text and an appended field, then a name given twice.
    std::string padded = nick + std::string(1, '\x80') + std::string(40, '\0') + "&nick=Mallory";
    // Four faults of form: padding with an appended field, a name given twice, a percent sign
    // without two hex digits, and a bare space where a form would have a plus sign or an escape.
    const std::vector<std::string> refused = {padded, nick + "&nick=Mallory", "nick=Pi%zzlot&device=me&requestNum=4",
                                              "nick=Pi lot&device=me&requestNum=4"};
    for (const std::string& body : refused) EXPECT_EQ(raw("/player/changeNickName", body), 0) << body;
    // Here the body itself is in order and the second nickname sits in the query. The query is not
    // covered by the signed body, so the request is refused and the query does not override or add
    // a field.
    const auto queried = devserver_test::PostSignedBody(server->url() + "/player/changeNickName?nick=Mallory", kKey, nick);
    EXPECT_EQ(queried.body.value("status", -1), 0);
    EXPECT_NE(server->StoredData("me")["NickName"], "Mallory");
    // Number 3 still works although refused bodies carried it, so only an accepted request uses up
    // its number.
    EXPECT_EQ(raw("/player/changeNickName", nick), 1) << "the same body, unaltered and new";
    EXPECT_EQ(server->StoredData("me")["NickName"], "Pilot");
}

// The client's counter goes on from run to run: what an earlier run sent, its options' load
// included, is refused once the next run has loaded, also by a server started again meanwhile.
TEST_F(HostileRequests, BodiesOfAnEarlierRunAreRefusedWhileTheNextRunGoesOn) {
    server->SeedProfile("me", 0, 0, 2000);  // level 3: two level-up awards to take
    const auto raw = [&](const std::string& path, const std::string& body) {
        return devserver_test::PostSignedBody(server->url() + path, kKey, body).body.value("status", -1);
    };
    const std::string load = "device=me&requestNum=1";
    const std::string award = "device=me&requestNum=2";
    ASSERT_EQ(raw("/options/load", load), 1);
    ASSERT_EQ(raw("/player/getLevelUpAward", award), 1);
    const std::int64_t silver = server->StoredMoney("me").silver;

    // Starts a new server on the same stored data. The refusal that follows shows that the last
    // number is kept with the player and not only in memory.
    Start();
    EXPECT_EQ(raw("/player/getLevelUpAward", award), 0) << "taken before the restart";
    // Numbers may jump: from 2 to 101 is fine, as long as they rise.
    ASSERT_EQ(raw("/options/load", "device=me&requestNum=101"), 1) << "the next run";
    // Number 3 was never sent before, yet it is refused along with 1 and 2, because the load at
    // 101 has left all lower numbers behind.
    for (const std::string& body : {load, award, std::string("device=me&requestNum=3")})
        EXPECT_EQ(raw(body == load ? "/options/load" : "/player/getLevelUpAward", body), 0) << body;
    // The second award is still untaken at this point, so a late body that got through would have
    // changed the silver.
    EXPECT_EQ(server->StoredMoney("me").silver, silver);
    EXPECT_EQ(raw("/player/getLevelUpAward", "device=me&requestNum=102"), 1) << "the next run's own award";
    EXPECT_EQ(raw("/player/getLevelUpAward", "device=me&requestNum=0"), 0) << "the counter starts at 1";
}

// A device comes into being only as the answer to an options' load (a new client's first
// request); any other request without a device this server gave out is refused and makes nobody.
TEST_F(HostileRequests, OnlyAnOptionsLoadGivesOutADeviceAndNoOtherRequestRegistersAPlayer) {
    // Registers a player just to learn the current id. Ids go up by one, so the id of the next
    // player tells whether anybody was registered in between.
    const std::int64_t before = server->PlayerOf("before");
    // These cover a device that is missing, one that is empty and one that the server never gave
    // out, the last also with a request number.
    const struct {
        const char* path;
        Fields fields;
    } refused[] = {
        {"/shop/buyFullFuel", {}},
        {"/player/save", {{"data", "{}"}, {"timestamp", "1"}, {"lastTimestamp", "0"}}},
        {"/player/getLevelUpAward", {{"device", ""}}},
        {"/shop/buyFullFuel", {{"device", "made-up"}}},
        {"/player/eula/accept", {{"device", "made-up"}, {"requestNum", "1"}}},
    };
    for (const auto& c : refused) {
        const Json answer = devserver_test::PostSigned(server->url() + c.path, kKey, c.fields);
        EXPECT_EQ(answer, (Json{{"status", 0}, {"error", 1000}})) << c.path << " " << answer.dump();
    }
    // PlayerOf registers a player itself here, so the next id in line is before + 1. If before
    // were 1, this one would be 2.
    EXPECT_EQ(server->PlayerOf("after"), before + 1) << "nobody registered in between";

    // Even an options load does not adopt a device that the client has invented: it makes a new
    // player and answers with a device of the server's own.
    const Json given = devserver_test::PostSigned(server->url() + "/options/load", kKey, {{"device", "made-up"}});
    ASSERT_EQ(given.value("status", -1), 1) << given.dump();
    const std::string device = given.value("device", std::string());
    EXPECT_FALSE(device.empty());
    EXPECT_NE(device, "made-up") << "a device of the server's own making";
    // The third player of the test, after "before" and "after", so the load has registered exactly
    // one.
    EXPECT_EQ(given.value("playerId", std::int64_t{0}), before + 2);
    EXPECT_EQ(Post(device, "/player/eula/accept").value("status", -1), 1);
    // The invented name stays unknown after the load: only the device in the answer stands for the
    // new player.
    EXPECT_EQ(devserver_test::PostSigned(server->url() + "/player/eula/accept", kKey, {{"device", "made-up"}}).value("status", -1), 0);
}

TEST_F(HostileRequests, NicknamesAndMessagesOthersWouldSeeMalformedAreRefusedAndNeverStored) {
    Post("me", "/options/load");
    // In order: empty, far too long, a UTF-8 sequence that breaks off, two forms of colour code, a
    // tab, the right-to-left override that reverses the text after it, an invisible zero-width
    // space, and markup.
    const std::vector<std::string> nicks = {"", std::string(2700, 'a'), "Bad\xC3", "^1Red", "[ff0000]Red", "Tab\tbed",
                                            "Evil\u202Eiws", "Zero\u200Bwidth", "<b>bold</b>"};
    for (const std::string& nick : nicks) {
        const Json refused = Post("me", "/player/changeNickName", {{"nick", nick}});
        // Error 1001 sets a bad name apart from the general refusal, 1000.
        EXPECT_EQ(refused, (Json{{"status", 0}, {"error", 1001}})) << nick;
    }
    // Five Cyrillic letters take ten bytes in UTF-8, so letters outside ASCII are accepted as
    // such.
    EXPECT_EQ(Post("me", "/player/changeNickName", {{"nick", "Пилот"}}).value("status", -1), 1) << "fourteen characters, not bytes";
    EXPECT_EQ(server->StoredData("me")["NickName"], "Пилот");

    // The byte FF never occurs in UTF-8. The JSON library's dump throws on such text by default,
    // so a single stored message like this could spoil the listing for everybody in the room,
    // which is why it must be refused on the way in.
    EXPECT_EQ(Post("me", "/chat/setMessage", {{"room", "country"}, {"message", "poison\xFF"}}).value("status", -1), 0);
    const Json listed = Post("other", "/chat/getMessages", {{"country", "0"}});
    EXPECT_EQ(listed.value("status", -1), 1) << "the room still answers";
    // The refusal concerns that one message: the same player can post to the same room right
    // afterwards.
    EXPECT_EQ(Post("me", "/chat/setMessage", {{"room", "country"}, {"message", "hello"}}).value("status", -1), 1);
}

}  // namespace
