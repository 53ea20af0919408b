// A fresh, empty temporary folder for one test, removed with everything in it when the object dies.
// Owned by the test (or its fixture); main thread only.
#pragma once

#include <filesystem>

namespace kr_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // The path of `name` inside the folder (nothing is created).
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace kr_test
