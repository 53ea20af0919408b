/*
 * Checks which relative names count as staying inside a content folder, and that the reader
 * returns either a file's whole text or nullopt.
 */
#include "platform/engine/content_file.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ContentFileTest, OnlyNamesInsideTheFolderAreSafe) {
  for (const char* safe : {"a", "Common/QualityManager", "Ugrastan/GUIPrefabs/Common/SplashUG", "name with space"}) {
    EXPECT_TRUE(IsSafeRelativeName(safe)) << safe;
  }
  for (const char* unsafe : {"", "/etc/passwd", "a/../b", "..", "./a", "a\\b", "a//b", "a/"}) {
    EXPECT_FALSE(IsSafeRelativeName(unsafe)) << unsafe;
  }
}

TEST(ContentFileTest, ReadsWholeFilesAndRefusesTheRest) {
  const std::filesystem::path folder = KR_SOURCE_DIR "/tests/fixtures/resources";
  EXPECT_EQ(ReadContentFile(folder, "Common/Note", ".txt"), "Hello, tank.\n");
  EXPECT_EQ(ReadContentFile(folder, "Common/Nothing", ".txt"), std::nullopt);
  EXPECT_EQ(ReadContentFile(folder, "Common", ""), std::nullopt);  // a folder
  // This path leads back to the same Note.txt that was read above, so nullopt here comes from the
  // form of the name and not from a missing file.
  EXPECT_EQ(ReadContentFile(folder, "../resources/Common/Note", ".txt"), std::nullopt);
}

}  // namespace
}  // namespace engine
