// Test helper: writes a content tree of bundle folders into a temporary folder and packs it with
// the bundler into "<temp>/out/<platform>", as the content server would serve it. One per test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kr_test {

// Writes `text` at `root/relative`, making the folders.
void WriteTextFile(const std::filesystem::path& root, std::string_view relative, std::string_view text);
// Packs `contentRoot` into `outFolder` for the current platform; fails the test on an error.
void PackOrFail(const std::filesystem::path& contentRoot, const std::filesystem::path& outFolder);

}  // namespace kr_test
