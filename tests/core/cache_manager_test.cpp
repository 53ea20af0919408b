/*
 * Tests the static cache, which keeps byte arrays as Base64 text in the preference store and their
 * expiry times in one JSON preference, and the Base64 codec beneath it. The fixture's clock stands
 * still until a test moves `now`, so expiry can be checked to the second. Tests compare the
 * manager's answers with the raw preferences.
 */
#include "src/core/cache_manager.h"

#include <gtest/gtest.h>

#include "platform/engine/prefs.h"
#include "src/core/base64.h"
#include "src/core/date_time.h"
#include "src/core/json_prefs.h"
#include "tests/testing/log_capture.h"
#include "tests/testing/temp_dir.h"

namespace {

using engine::LogLevel;

// A fresh store and a device clock the test moves by hand.
class CacheManagerTest : public ::testing::Test {
protected:
    CacheManagerTest() {
        // `now` counts seconds and the clock gives milliseconds. The lambda captures this fixture,
        // so the destructor has to take it out again.
        DateTime::SetClock([this] { return now * 1000; });
    }
    ~CacheManagerTest() override { DateTime::SetClock(nullptr); }

    double Expiry(const char* key) const {
        // The default of -1 stands for a key without an expiry.
        return JsonPrefs(std::string_view(prefs.GetString(CacheManager::EXPIRATION_DATA_KEY))).ValueDouble(key, -1);
    }

    std::int64_t now = 1'700'000'000;
    kr_test::TempDir dir;
    kr_test::LogCapture log;
    // Declared after `dir`, because members are initialised in order and the store needs the
    // directory's path.
    engine::Prefs prefs{dir.Path()};
    const std::vector<std::uint8_t> abc = {'a', 'b', 'c'};
};

TEST_F(CacheManagerTest, AddStoresBase64AndExpiry) {
    CacheManager::Add("k", abc, 24);
    EXPECT_EQ(prefs.GetString("k"), "YWJj");
    // 24 hours are 86,400 s, added to 1,700,000,000.
    EXPECT_EQ(Expiry("k"), 1'700'086'400.0);
    EXPECT_EQ(CacheManager::Get("k"), abc);
    EXPECT_TRUE(CacheManager::Check("k"));
    EXPECT_TRUE(CacheManager::Get("missing").empty());
}

TEST_F(CacheManagerTest, ValidOnlyWhileExpiryIsLater) {
    CacheManager::Add("k", abc, 1);
    // The hour has 3,600 s: at 3,599 the entry is valid, at exactly 3,600 it is not, and the
    // failing `Check` deletes both the value and its expiry.
    now += 3599;
    EXPECT_TRUE(CacheManager::Check("k"));
    now += 1;
    EXPECT_FALSE(CacheManager::Check("k"));
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_EQ(Expiry("k"), -1);
    CacheManager::Add("k", abc, 1);  // a deleted key can be added again
    EXPECT_TRUE(CacheManager::Check("k"));
}

TEST_F(CacheManagerTest, AddRefusesAnExistingKey) {
    CacheManager::Add("k", abc, 1);
    now += 100;
    const std::vector<std::uint8_t> other = {1};
    CacheManager::Add("k", other, 5);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "would overwrite the existing preference key 'k'"));
    EXPECT_EQ(CacheManager::Get("k"), abc);
    // An overwrite would have given 1,700,000,100 + 18,000 = 1,700,018,100; the first expiry
    // stands.
    EXPECT_EQ(Expiry("k"), 1'700'003'600.0);
}

TEST_F(CacheManagerTest, EntriesWithoutExpiryAreStale) {
    CacheManager::Add("a", abc, 1);
    prefs.SetString("orphan", "YWJj");
    EXPECT_FALSE(CacheManager::Check("orphan"));
    EXPECT_FALSE(prefs.HasKey("orphan"));
    // With the expiry record gone, the clearing pass leaves "x" alone; only a `Check` of that very
    // key removes it.
    prefs.DeleteKey(CacheManager::EXPIRATION_DATA_KEY);
    prefs.SetString("x", "YWJj");
    CacheManager::ClearOutdatedCache();
    EXPECT_TRUE(prefs.HasKey("x"));
    EXPECT_FALSE(CacheManager::Check("x"));
    EXPECT_FALSE(prefs.HasKey("x"));
}

TEST_F(CacheManagerTest, ClearRemovesOnlyOutdated) {
    CacheManager::Add("short", abc, 1);
    CacheManager::Add("long", abc, 48);
    CacheManager::Add("avatars/7", abc, 1);
    now += 7200;
    CacheManager::ClearOutdatedCache();
    EXPECT_FALSE(prefs.HasKey("short"));
    EXPECT_FALSE(prefs.HasKey("avatars/7"));
    EXPECT_TRUE(prefs.HasKey("long"));
    EXPECT_TRUE(CacheManager::Check("long"));
}

TEST_F(CacheManagerTest, UnreadableEntryGivesNothing) {
    // '@' is outside the Base64 alphabet, so decoding fails and the error names the key.
    prefs.SetString("bad", "@@@");
    EXPECT_TRUE(CacheManager::Get("bad").empty());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "'bad'"));
}

TEST_F(CacheManagerTest, FullStorageIsLogged) {
    kr_test::TempDir small;
    engine::Prefs tiny(small.Path(), 64);
    // 200 bytes become 268 Base64 characters, more than the limit of 64 given to this store.
    const std::vector<std::uint8_t> big(200, 7);
    CacheManager::Add("big", big, 1);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "CacheManager: storage limit exceeded. "));
    EXPECT_FALSE(tiny.HasKey("big"));
}

TEST(Base64Test, RoundTripAndMalformed) {
    // Lengths 0 to 4 cover each remainder of a division by 3, and so each amount of padding.
    for (const std::string text : {"", "a", "ab", "abc", "abcd"}) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << text;
    }
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{'a'}), "YQ==");
    // In turn: a length that is no multiple of 4, a single data character, data after padding, a
    // space and a trailing newline. None is skipped or repaired.
    for (const char* bad : {"YQ=", "Y===", "YQ=a", "Y Q=", "YWJj\n"}) EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
