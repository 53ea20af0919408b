/*
 * Loads resources by type and path from the test content and checks what comes back and what is
 * logged. A resource that loads is cached, so a second load gives the same object and an asset
 * that refers to another shares it. Failed loads give null, and the log tells a missing resource
 * from a broken one. Unloading drops the cached objects that nobody else holds.
 */
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include "tests/engine/test_components.h"

namespace engine_test {
namespace {

using engine::LogLevel;
using engine::Resources;

class ResourcesTest : public ContentTest {};

TEST_F(ResourcesTest, LoadsEachKindByPathAndCachesIt) {
  const auto note = Resources::Load<engine::TextAsset>("Common/Note");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Hello, tank.\n");
  EXPECT_EQ(note->bytes().size(), 13u);
  EXPECT_EQ(note->name(), "Note");
  // Pointers are compared here, so this holds only if the second load returns the cached object.
  EXPECT_EQ(Resources::Load<engine::TextAsset>("Common/Note"), note);

  const auto settings = Resources::Load<TestSettings>("Common/Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->appId, 5123456);
  EXPECT_EQ(settings->groupIds, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(settings->mode, Mode::Patrol);
  // The reference inside the settings resolves through the same cache, not to a second copy of the
  // text.
  EXPECT_EQ(settings->note, note);
  EXPECT_TRUE(settings->loaded);
  EXPECT_NE(Resources::Load<engine::DataAsset>("Common/Settings"), nullptr);

  EXPECT_NE(Resources::Load<engine::ObjectTemplate>("Common/Turret"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, MissingUnsafeAndBrokenResourcesGiveNull) {
  EXPECT_EQ(Resources::Load<engine::TextAsset>("Common/Nothing"), nullptr);
  // The path exists, but as text: asking for it as another type counts as missing, so no error is
  // logged.
  EXPECT_EQ(Resources::Load<engine::ObjectTemplate>("Common/Note"), nullptr);
  EXPECT_EQ(Resources::Load<engine::TextAsset>("../resources/Common/Note"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);  // missing is for the caller to report

  EXPECT_EQ(Resources::Load<engine::ObjectTemplate>("Common/Broken"), nullptr);
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Common/Broken.template.json: not valid JSON"));
  EXPECT_EQ(Resources::Load<TestSettings>("Common/NotAnAsset"), nullptr);
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "NotAnAsset.asset.json: \"Probe\" is no registered data asset class"));

  // One bad field does not spoil the asset: appId keeps its default 0 and is logged, while mode is
  // still read.
  const auto bad = Resources::Load<TestSettings>("Common/BadSettings");
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(bad->appId, 0);
  EXPECT_EQ(bad->mode, Mode::Attack);
  EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "BadSettings.asset.json: TestSettings.appId: expected an integer"));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsKeepsOnlyWhatIsHeld) {
  const auto settings = Resources::Load<TestSettings>("Common/Settings");
  // The returned shared pointer is a temporary, so after this line the test itself no longer keeps
  // the template alive.
  std::weak_ptr<engine::ObjectTemplate> turret = Resources::Load<engine::ObjectTemplate>("Common/Turret");
  std::weak_ptr<engine::TextAsset> note = settings->note;
  const auto operation = Resources::UnloadUnusedAssets();
  EXPECT_TRUE(operation->isDone());
  EXPECT_TRUE(turret.expired());
  EXPECT_FALSE(note.expired());  // the settings asset still holds it
  // The held settings also stay in the cache, so loading them again gives the same object.
  EXPECT_EQ(Resources::Load<TestSettings>("Common/Settings"), settings);
}

}  // namespace
}  // namespace engine_test
