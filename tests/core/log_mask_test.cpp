#include "src/core/log_mask.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMaskTest, SecretNamesAndTheirNeighbours) {
    for (const char* secret : {"token", "authToken", "password", "device", "clientSecret", "androidSdkKey", "appKey",
                               "apiKey", "devKey"}) {
        EXPECT_TRUE(LogMask::IsSecret(secret)) << secret;
    }
    for (const char* plain : {"localizationKey", "AnalyticsQuestsKey", "deviceModel", "tokens", "playerId", ""}) {
        EXPECT_FALSE(LogMask::IsSecret(plain)) << plain;
    }
}

TEST(LogMaskTest, JsonMasksSecretValuesAtAnyDepthAndKeepsTheRest) {
    EXPECT_EQ(LogMask::JsonText(R"({"a":{"appKey":"k","n":1},"authToken": 5,"list":[{"password":"p"}]})"),
              R"({"a":{"appKey":"***","n":1},"authToken": "***","list":[{"password":"***"}]})");
    EXPECT_EQ(LogMask::JsonText(R"({"token":"unterminated)"), R"({"token":"***")");
}

}  // namespace
