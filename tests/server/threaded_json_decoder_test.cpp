/*
 * Checks that texts decoded at the same time each answer their own callback, with data or with an
 * error, and that one decoder object serves the whole run. The tests step frames until the
 * callbacks have come, within a limit of real time.
 */
#include "src/server/threaded_json_decoder.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/game_object.h"
#include "platform/engine/json.h"
#include "platform/engine/scene_manager.h"
#include "tests/testing/engine_fixture.h"

namespace {

class ThreadedJsonDecoderTest : public kr_test::EngineTest {
protected:
    // Frames of 0.1 s until `done`, for at most five seconds of real time (the workers run on it).
    bool FramesUntil(const std::function<bool()>& done) {
        // A limit in frames would not do: stepped frames can pass much faster than a worker thread
        // finishes.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) Frames(1);
        // Asked once more, since the last frame may have brought the result just as the time ran
        // out.
        return done();
    }
};

TEST_F(ThreadedJsonDecoderTest, TwoTextsAtOnceEachReachTheirOwnCallback) {
    std::optional<Json> good;
    std::optional<std::string> goodError;
    std::optional<Json> bad;
    std::optional<std::string> badError;
    int calls = 0;
    Http::ThreadedJsonDecoder::Decode(R"({"a": [1, 2.5, "x"]})", [&](std::optional<Json> data, std::optional<std::string> error) {
        ++calls;
        good = std::move(data);
        goodError = std::move(error);
    });
    // The text breaks off after the colon, so this call must bring an error and no data.
    Http::ThreadedJsonDecoder::Decode("{\"a\": ", [&](std::optional<Json> data, std::optional<std::string> error) {
        ++calls;
        bad = std::move(data);
        badError = std::move(error);
    });
    // The callbacks write to locals by reference, so both must have run before anything is read.
    ASSERT_TRUE(FramesUntil([&] { return calls == 2; }));
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ((*good)["a"][1].get<double>(), 2.5);
    EXPECT_FALSE(goodError.has_value());
    EXPECT_FALSE(bad.has_value());
    ASSERT_TRUE(badError.has_value());
    EXPECT_FALSE(badError->empty());
}

TEST_F(ThreadedJsonDecoderTest, OneDecoderForTheRunThatSurvivesSceneChanges) {
    Http::ThreadedJsonDecoder* first = Http::ThreadedJsonDecoder::Instance();
    EXPECT_EQ(Http::ThreadedJsonDecoder::Instance(), first);
    EXPECT_EQ(first->gameObject()->name(), "ThreadedJsonDecoder");
    EXPECT_TRUE(engine::SceneManager::IsSurvivor(*first->gameObject()));
}

}  // namespace
