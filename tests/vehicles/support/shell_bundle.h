// The title's shell bundle for tests that fire shells: the content's "shells" packed into a test's
// data folder and opened by a fresh asset bundle manager, so the shell pools can load their
// templates. Call once per test, before the first shot; the caller runs a frame afterwards.
#pragma once

#include "tests/testing/temp_dir.h"

namespace kr_test {

void OpenShellBundle(const TempDir& dataDir);

}  // namespace kr_test
