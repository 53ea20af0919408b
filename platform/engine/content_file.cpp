/*
 * Loads a whole file by its name under a folder, after checking the name part by part. Failures
 * return nullopt without a reason.
 */
#include "platform/engine/content_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

bool IsSafeRelativeName(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // The <= gives a trailing slash one last, empty part: for "a/" start reaches 2, the size, and
  // the name is refused.
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ReadContentFile(const std::filesystem::path& folder, std::string_view name,
                                           std::string_view extension) {
  if (!IsSafeRelativeName(name)) return std::nullopt;
  // The extension is appended as given, so it must bring its own dot.
  const std::filesystem::path file = folder / (std::string(name) + std::string(extension));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  // An empty file sets the fail bit on contents, not on in, so it yields an empty string.
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

}  // namespace engine
