/*
 * Checks which field names count as secret, and that logged JSON has their values replaced while
 * the rest of the text stays as it was.
 */
#include "src/core/log_mask.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(LogMaskTest, SecretNamesAndTheirNeighbours) {
    for (const char* secret : {"token", "authToken", "password", "device", "clientSecret", "androidSdkKey", "appKey",
                               "apiKey", "devKey", "gameId", "appCode", "gcmId", "androidGcmSenderId", "signature",
                               "session_key", "params", "sig", "auth_sig", "auth_key"}) {
        EXPECT_TRUE(LogMask::IsSecret(secret)) << secret;
    }
    // Close neighbours stay plain: tokens differs from token by one letter, and localizationKey
    // shows that ending in Key is not enough.
    for (const char* plain : {"localizationKey", "AnalyticsQuestsKey", "deviceModel", "tokens", "playerId", "gameIds", "signatures", "",
                              "vkontakte"}) {
        EXPECT_FALSE(LogMask::IsSecret(plain)) << plain;
    }
}

TEST(LogMaskTest, JsonMasksSecretValuesAtAnyDepthAndKeepsTheRest) {
    // The number 5 also becomes a quoted mask, so the result is still valid JSON, and the space
    // before it is kept.
    EXPECT_EQ(LogMask::JsonText(R"({"a":{"appKey":"k","n":1},"authToken": 5,"list":[{"password":"p"}]})"),
              R"({"a":{"appKey":"***","n":1},"authToken": "***","list":[{"password":"***"}]})");
    // A string cut off by the end of the text is masked to that end and gets a closing quote, but
    // no brace is added.
    EXPECT_EQ(LogMask::JsonText(R"({"token":"unterminated)"), R"({"token":"***")");
}

TEST(LogMaskTest, TheOptionsDocumentKeepsNoneOfItsServiceKeysWhenLogged) {
    std::ifstream file(KR_SOURCE_DIR "/content/options/options.json");
    const std::string document((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string logged = LogMask::JsonText(document);
    for (const char* secret : {"dev-engine-ads-game", "dev-partner-ads-key", "dev-offerwall-android-key", "100000000001",
                               "dev-offerwall-ios-key", "DEV01-UGRST", "100000000002"}) {
        // Without this check, a value no longer in the document would pass the next one for
        // nothing.
        EXPECT_NE(document.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
    EXPECT_NE(logged.find("\"rewardedPlacement\": \"rewardedVideo\""), std::string::npos);
}

}  // namespace
