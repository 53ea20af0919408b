// The stored preferences as they are found on disk, whatever wrote them: the store opens, keeps what
// reads, and what it saves reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fuzz/fuzz_support.h"
#include "platform/engine/prefs.h"

namespace {

// One folder per process, made at the first call. mkdtemp writes the unique suffix over the X's in
// place, so the pattern has to be a writable string.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    const std::filesystem::path& folder = Folder();
    // Clears what the previous input left behind, so a failure depends on this input alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the store opens them.
    std::ofstream(folder / engine::Prefs::kFileName, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                              static_cast<std::streamsize>(size));
    std::string saved;
    {
        // The inner scope ends the first store before a second one opens the same folder.
        engine::Prefs prefs(folder);
        prefs.SetInt("fuzz", 1);
        prefs.Save();
        std::ifstream in(folder / engine::Prefs::kFileName, std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    engine::Prefs again(folder);
    kr_fuzz::Check(again.GetInt("fuzz") == 1);
    // Nothing was set since the reload, so this save must leave the same bytes as the first.
    again.Save();
    std::ifstream in(folder / engine::Prefs::kFileName, std::ios::binary);
    kr_fuzz::Check(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) == saved);
    return 0;
}
