// Reads files of the content folder by relative name ("Common/QualityManager" plus an extension),
// refusing names that could leave the folder: empty, absolute, with "..", "\\" or empty parts.
// Plain functions; any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True for "a", "a/b_c", "GUIPrefabs/Common/Splash UG"; false for "", "/a", "a/../b", "a\\b", "a//b".
bool IsSafeRelativeName(std::string_view name);

// The whole file `folder/name+extension`, or nothing when the name is unsafe or the file is
// missing or unreadable.
std::optional<std::string> ReadContentFile(const std::filesystem::path& folder, std::string_view name,
                                           std::string_view extension);

}  // namespace engine
