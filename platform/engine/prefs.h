// Stored preferences: int, float and string values by key, kept in "prefs.json" in the data folder.
// Changes live in memory until `Save` (or the end of the store) writes the whole file atomically:
// a temporary file, flushed, then renamed over the old one, so a failed write never loses what was
// saved before. The application owns one store; `Instance` reaches it. Main thread only; a
// background save writes its own copy of the text on a worker thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Thrown when the store runs out of room: its capacity would be exceeded, or the disk is full.
// The value or file that failed is left as it was before the call.
class PrefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Opens the store kept in `folder` (created on first save). A file that cannot be read as a
    // store is renamed aside with a warning and the store starts empty. `capacity` bounds the size of
    // the stored text in bytes (0: only the disk does). The newest store becomes the `Instance`.
    explicit Prefs(std::filesystem::path folder, std::size_t capacity = 0);
    // Saves pending changes; a failure is logged, not thrown.
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The store the application runs with, or null when there is none.
    static Prefs* Instance();

    bool HasKey(std::string_view key) const;
    // A missing key, or one holding another type, gives `defaultValue`.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Throw `PrefsException` (and change nothing) when the store would exceed its capacity.
    void SetInt(std::string_view key, int value);
    // A value that is not finite cannot be stored; it is refused with a logged error.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed. Throws `PrefsException` when the disk is full and
    // std::runtime_error for any other write failure; the file on disk is then unchanged.
    void Save();
    // Save for callers that play on when the disk refuses: false after logging
    // "<who> can't save the preferences: <cause>" at error level.
    bool TrySave(std::string_view who);
    // Writes the changes as `Save` does, on a worker thread, and returns at once: forcing the file
    // to the disk can take a loaded machine a tenth of a second. The next save, the end of the store
    // and `FinishBackgroundSave` wait for it first, so saves reach the disk in order.
    void SaveInBackground();
    // Waits for the background save under way, if any. When it failed its changes count as unsaved
    // again, and this gives false after logging "<who> can't save the preferences: <cause>".
    bool FinishBackgroundSave(std::string_view who);

    const std::filesystem::path& FilePath() const { return m_file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void SetAside();
    void Put(std::string_view key, Value value);
    std::string Serialise() const;
    // Rethrows the background save's failure, its changes marked unsaved again.
    void AwaitBackgroundSave();

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::size_t m_capacity;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_dirty = false;
    std::future<void> m_backgroundSave;
};

}  // namespace engine
