/*
 * Writes small test files under a root folder and hands content trees to the bundle packer,
 * passing its failure text on to the test.
 */
#include "tests/startup/bundle_tree.h"

#include <fstream>

#include <gtest/gtest.h>

#include "src/startup/asset_bundle_utility.h"
#include "tools/bundler/bundle_packer.h"

namespace kr_test {

void WriteTextFile(const std::filesystem::path& root, std::string_view relative, std::string_view text) {
    const std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void PackOrFail(const std::filesystem::path& contentRoot, const std::filesystem::path& outFolder) {
    const std::string failure = bundler::PackBundles(contentRoot, outFolder, Utility::GetPlatformName());
    // A failed assertion returns from this function only; the calling test still runs on.
    ASSERT_EQ(failure, "");
}

}  // namespace kr_test
