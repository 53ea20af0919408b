/*
 * mkdtemp fills the pattern's six X's in place to make a unique folder, and the destructor deletes
 * it with its contents, ignoring errors rather than throwing.
 */
#include "tests/testing/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kr_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kr_test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("TempDir: cannot create " + pattern);
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace kr_test
