// Packs the bundle folders of a content tree into the files the content server hands out: every
// folder holding a "bundle.json" ({"dependencies": [...]}, may be {}) is one bundle named by its
// path under the root ("common/localization"; a variant after the first "." of the last part),
// made of the files directly in it, and of the resource templates its "templates" member names
// ({"asset name": "path under resources"}, each root renamed to its asset name). Writes each bundle at its name, the platform manifest bundle
// and the size manifest into the output folder. With `topFolders`, only the bundles under those
// folders of the root are packed (one title's set: "common" and its own). Plain function; one call
// per build step.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bundler {

// Empty on success, else what was wrong (nothing is written then).
std::string PackBundles(const std::filesystem::path& contentRoot, const std::filesystem::path& outFolder,
                        std::string_view platformName, const std::vector<std::string>& topFolders = {});

}  // namespace bundler
