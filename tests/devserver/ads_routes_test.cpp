/*
 * Starts a devserver on a temporary data folder and sends signed posts to the two ad-watching
 * paths. A table pairs each path and its fields with the expected status and error, and the loop
 * posts the rows in order as the same device.
 */
#include "tools/devserver/ads_routes.h"

#include <gtest/gtest.h>

#include "tests/devserver/signed_post.h"
#include "tests/testing/temp_dir.h"
#include "tools/devserver/dev_server.h"

namespace {

using devserver_test::Fields;

TEST(AdsWatchingRoutes, BothPathsTakeTheKnownScreensAndRefuseOthers) {
    // Declared before the server so that it is destroyed after it, keeping the folder in place
    // while the server runs.
    kr_test::TempDir folder;
    devserver::Options options;
    options.dataDir = folder / "devserver";
    options.contentDir = std::filesystem::path(KR_SOURCE_DIR) / "content";
    options.authKey = "ads-key";
    devserver::DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;

    struct Case {
        const char* path;
        Fields fields;
        int status;
        int error;
    };
    // An unknown screen and a missing one both give 3000. Error 1000 means the screen is known but
    // there is nothing to pay.
    const Case cases[] = {
        {"/ads/watching/canceled", {{"screen", "afterBattle"}}, 1, 0},
        {"/ads/watching/finished", {{"screen", "afterBattle"}}, 0, 1000},  // no battle to double
        {"/ads/watching/finished", {{"screen", "delivery"}}, 1, 0},
        {"/ads/watching/canceled", {{"screen", "delivery"}}, 1, 0},
        {"/ads/watching/finished", {{"screen", "fortune"}}, 0, 3000},
        {"/ads/watching/canceled", {}, 0, 3000},
    };
    for (const Case& c : cases) {
        Fields fields = c.fields;
        fields.emplace_back("device", "watcher");
        const auto answer = devserver_test::PostSignedAsPlayer(server, c.path, "ads-key", fields);
        ASSERT_TRUE(answer.is_object()) << c.path;
        EXPECT_EQ(answer.value("status", -1), c.status) << c.path;
        // An answer without an `error` key counts as 0, which is what the successful rows expect.
        EXPECT_EQ(answer.value("error", 0), c.error) << c.path;
    }
}

}  // namespace
