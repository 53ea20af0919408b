// The title's content bundles for tests that load from them: the named folders of content/ugrastan
// packed into a test's data folder and opened by a fresh asset bundle manager, so the shell pools,
// the bot settings and the vehicle templates load as they do in the game. Call once per test,
// before the first load; the caller runs a frame afterwards.
#pragma once

#include <initializer_list>
#include <string_view>

#include "tests/testing/temp_dir.h"

namespace kr_test {

void OpenTitleBundles(const TempDir& dataDir, std::initializer_list<std::string_view> folders);
// The same from the content folder of `sourceTitle` ("lokmara").
void OpenTitleBundles(const TempDir& dataDir, std::string_view sourceTitle, std::initializer_list<std::string_view> folders);
// The "shells" bundle alone.
inline void OpenShellBundle(const TempDir& dataDir) { OpenTitleBundles(dataDir, {"shells"}); }
// A "vehicles" bundle of bare templates with these names, for the tests of what checks that an
// item template exists.
void OpenItemBundle(const TempDir& dataDir, std::initializer_list<std::string_view> templateNames);

}  // namespace kr_test
