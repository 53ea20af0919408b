// The built client with its window: the --screenshot-at captures come out as pictures of the
// window's size, and a malformed request is refused before anything starts. Needs a display.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/image_codec.h"
#include "tests/client/client_process.h"

namespace {

using kr_test::ClientRun;
using ClientWindowTest = kr_test::ClientTest;

std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without a content server the start-up stays on its loading screen, which is what is captured.
TEST_F(ClientWindowTest, TimedCapturesOfTheWindowAreWrittenAsPictures) {
    const std::filesystem::path early = temp.Path() / "early.png";
    const std::filesystem::path later = temp.Path() / "later.png";
    const ClientRun run = kr_test::RunClient({"--data-dir", (temp.Path() / "data").string(), "--content-host", "https://localhost:1",
                                              "--window", "--seconds", "3", "--screenshot-at", "2.5", later.string(),
                                              "--screenshot-at", "0.5", early.string()},
                                             temp.Path(), std::chrono::seconds(30));
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const std::filesystem::path& file : {early, later}) {
        const std::vector<std::uint8_t> bytes = Bytes(file);
        const auto picture = engine::image::Decode(bytes);
        ASSERT_TRUE(picture.has_value()) << file << " is no picture";
        EXPECT_EQ(picture->width, 1280);
        EXPECT_EQ(picture->height, 720);
        std::set<std::uint32_t> colours;
        for (size_t at = 0; at + 3 < picture->rgba.size(); at += 4) {
            colours.insert(picture->rgba[at] | picture->rgba[at + 1] << 8 | picture->rgba[at + 2] << 16);
        }
        EXPECT_GE(colours.size(), 2u) << file << " is blank";
    }
}

TEST_F(ClientWindowTest, AMalformedCaptureRequestIsRefused) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--screenshot-at", "soon", "a.png"},
                                                 std::vector<std::string>{"--screenshot-at", "1"},
                                                 std::vector<std::string>{"--screenshot-at", "-1", "a.png"}}) {
        const ClientRun run = kr_test::RunClient(args, temp.Path(), std::chrono::seconds(10));
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_NE(run.err.find("--screenshot-at needs a number of seconds and a file"), std::string::npos) << run.err;
    }
}

}  // namespace
