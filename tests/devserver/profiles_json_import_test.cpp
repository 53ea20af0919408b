/*
 * Checks that a folder holding a profiles.json is taken over into the store with its players
 * intact, and that a file which can't be parsed is left alone. The first test starts a server
 * twice on the same folder: the first start imports the file and renames it, the second must give
 * the same answers from the store alone. Afterwards the folder is opened directly to see which id
 * a new player gets. The second test opens only a store, on a broken file.
 */
#include "tools/devserver/profiles_json_import.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/devserver/stored_player.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"
#include "tools/devserver/store.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kImportKey = "import-key";
// Player 1 of the fixture, who has a saved profile.
constexpr const char* kSavedDevice = "5d0c6a2e91b34f7a8c1e2d3f4a5b6c7d";
// Player 2 of the fixture, who has an id and a token but never saved a profile.
constexpr const char* kRegisteredDevice = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

devserver::Options ImportOptions(const std::filesystem::path& dataDir) {
    devserver::Options options;
    options.dataDir = dataDir;
    options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
    options.authKey = kImportKey;
    return options;
}

// A data folder kept from the file store: its players go on with their ids, tokens, profiles and
// money, and the file is imported once.
TEST(ProfilesJsonImportTest, AKeptFileStoreFolderGoesOnAsTheSamePlayers) {
    kr_test::TempDir folder;
    const std::filesystem::path data = folder / "devserver";
    std::filesystem::create_directories(data);
    // The test works on a copy because the import renames the file, which must not happen to the
    // fixture in the source tree.
    std::filesystem::copy_file(
        std::filesystem::path(KR_SOURCE_DIR) / "tests/devserver/fixtures/file_store/profiles.json",
        data / "profiles.json");
    for (int run = 0; run < 2; ++run) {
        // The server lives for one pass only, so it is gone before the next one, or the store
        // below, opens the folder.
        devserver::DevServer server(ImportOptions(data));
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        EXPECT_FALSE(std::filesystem::exists(data / "profiles.json"));
        EXPECT_TRUE(std::filesystem::exists(data / "profiles.json.imported"));
        // The helper is made anew in each pass because it refers to that pass's server and its
        // url.
        const auto post = [&](const std::string& path, const devserver_test::Fields& fields) {
            return devserver_test::PostSigned(server.url() + path, kImportKey, fields);
        };
        const Json load = post("/options/load", {{"device", kSavedDevice}});
        EXPECT_EQ(load["playerId"], 1) << "run " << run;
        EXPECT_EQ(load["token"], "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
        EXPECT_EQ(post("/options/load", {{"device", kRegisteredDevice}})["token"], "1234567890abcdef1234567890abcdef");
        // A save that is behind gets the kept profile back, money included.
        const Json behind = post(
            "/player/save", {{"device", kSavedDevice}, {"data", "{}"}, {"timestamp", "5"}, {"lastTimestamp", "0"}});
        const Json& kept = behind["profile"]["data"];
        EXPECT_EQ(behind["profile"]["timestamp"], 1766900000);
        EXPECT_EQ(kept["Silver"], 7300);
        EXPECT_EQ(kept["Gold"], 12);
        EXPECT_EQ(kept["Experience"], 1150);
        EXPECT_EQ(kept["LastMapId"], 3);
        const devserver_test::StoredPlayer registered = devserver_test::ReadStoredPlayer(data, kRegisteredDevice);
        EXPECT_EQ(registered.id, 2);
        EXPECT_EQ(registered.silver, devserver::PlayerTable::kStartSilver);
        // Importing a player without a profile must not make one up: the data stays null and the
        // money is the starting amount.
        EXPECT_TRUE(registered.data.is_null());
    }
    // A new player's id comes after the imported ones.
    EXPECT_EQ(devserver_test::ReadStoredPlayer(data, kSavedDevice).id, 1);
    devserver::Store store(data);
    devserver::StoreTransaction transaction = store.Begin();
    // Ids 1 and 2 came with the file, so the next one is 3. A count starting afresh would collide
    // with them.
    EXPECT_EQ(transaction.players().Register("new").id, 3);
}

TEST(ProfilesJsonImportTest, AFileThatIsNoProfileFileIsLeftAsItIs) {
    kr_test::TempDir folder;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the store opens the folder.
    std::ofstream(folder / "profiles.json") << "{\"cut off";
    devserver::Store store(folder.Path());
    EXPECT_TRUE(std::filesystem::exists(folder / "profiles.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "profiles.json.imported"));
    devserver::StoreTransaction transaction = store.Begin();
    // The store still works after the failed import, and no player was taken from the file: the
    // first to register gets id 1.
    EXPECT_EQ(transaction.players().Register("d1").id, 1);
}

}  // namespace
