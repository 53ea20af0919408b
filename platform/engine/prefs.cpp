/*
 * Keeps typed values in a sorted map, loads them from a JSON file and writes them back as one
 * text. Loading goes through a streaming reader, so a damaged file still yields the members before
 * the damage, while the file itself is moved aside. Setters and deletes change the map and raise a
 * dirty flag, which the saves test and clear. A foreground save and a worker save share the same
 * atomic write, and the future of the worker is waited for before another write starts, since both
 * use one temporary name.
 */
#include "platform/engine/prefs.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace engine {
namespace {

Prefs* g_prefs = nullptr;

// Writes all of `text` to `path` and forces it to the disk; errno tells why it failed.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    // O_TRUNC empties a temporary file left by an interrupted save, and mode 0600 lets a newly
    // created one be read by its owner alone.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from where the last call stopped.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            // close may change errno, and the caller builds its message and picks the exception
            // type from it, so the first cause is put back.
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must be on the disk before the caller renames this file over the old one; otherwise
    // a power cut could leave the new name on incomplete contents.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    return ::close(fd) == 0;
}

// An integer member that fits an int; a larger one is not something this store wrote.
std::optional<int> AsInt(const Json& value) {
    // Tested first because is_number_integer is also true for unsigned values, and reading a huge
    // one as int64 could turn it negative. 3000000000 arrives here, exceeds INT32_MAX and gives
    // nullopt.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        return n <= INT32_MAX ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        return n >= INT32_MIN && n <= INT32_MAX ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
    }
    return std::nullopt;
}

// Disk full, quota used up or file too large: the causes reported as PrefsException rather than as
// a plain runtime_error.
bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

// The whole text to `file` through a temporary file beside it: the old file stays until the new one
// is on the disk. Throws as `Prefs::Save` says.
void WriteAtomically(const std::filesystem::path& folder, const std::filesystem::path& file, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error(fmt::format("Prefs: cannot create {0}: {1}", folder.string(), error.message()));
    }
    // Being in the same folder keeps the temporary file on the same file system, which rename
    // needs to replace the target in one step.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!WriteDurably(temporary, text)) {
        // Taken before the remove below, which may overwrite errno.
        int cause = errno;
        std::filesystem::remove(temporary, error);
        std::string message = fmt::format("Prefs: cannot write {0}: {1}", temporary.string(), std::strerror(cause));
        if (IsNoRoom(cause)) {
            throw PrefsException(message);
        }
        throw std::runtime_error(message);
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // A second error code, so that the clean-up does not replace the rename failure reported
        // below.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(fmt::format("Prefs: cannot replace {0}: {1}", file.string(), error.message()));
    }
}

// Appends the file to `text` and gives true at end of file; after a failed read, `text` may hold a
// part of it.
bool ReadWhole(const std::filesystem::path& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// The members of a top-level object, in file order, as far as the text reads: a file cut short
// still gives every member that was whole before the cut. A member that is itself an object or an
// array comes as null, which the store drops.
class MemberReader final : public nlohmann::json_sax<Json> {
public:
    bool WasObject() const { return m_wasObject; }
    std::vector<std::pair<std::string, Json>>& Members() { return m_members; }

    bool null() override { return Scalar(Json()); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override { return Scalar(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(Json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(Json(value)); }
    bool string(string_t& value) override { return Scalar(Json(value)); }
    bool binary(binary_t&) override { return Scalar(Json()); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& value) override {
        // Keys of nested objects are skipped, so m_key still belongs to the top-level member being
        // read.
        if (m_depth == 1) {
            m_key = value;
        }
        return true;
    }
    // Returning false ends the parse; the members collected so far stay available to Load.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Values inside nested containers arrive at depth 2 or more and are ignored. For {"a": 1, "b":
    // [2, 3]} the members are a = 1 and b = null, the null coming from Open.
    bool Scalar(Json value) {
        if (m_depth == 1 && m_wasObject) {
            m_members.emplace_back(std::move(m_key), std::move(value));
        }
        return m_depth > 0;  // a bare value is no store
    }
    bool Open(bool object) {
        if (m_depth == 0) {
            m_wasObject = object;
        } else if (m_depth == 1 && m_wasObject) {
            m_members.emplace_back(std::move(m_key), Json());
        }
        // Deeper than a store nests means it is not one; stop before the stack grows.
        return ++m_depth <= kMaxDepth;
    }
    bool Close() {
        --m_depth;
        return true;
    }

    static constexpr int kMaxDepth = 64;
    int m_depth = 0;
    bool m_wasObject = false;
    std::string m_key;
    std::vector<std::pair<std::string, Json>> m_members;
};

}  // namespace

// m_folder is declared before m_file, so it is already set when the file path is built from it.
Prefs::Prefs(std::filesystem::path folder, std::size_t capacity)
    : m_folder(std::move(folder)), m_file(m_folder / kFileName), m_capacity(capacity) {
    Load();
    g_prefs = this;
}

// Save also waits for a background write. Its exceptions are caught here because one leaving a
// destructor would end the program.
Prefs::~Prefs() {
    try {
        Save();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Prefs: changes not saved: {0}", error.what()));
    }
    // A store created later may have taken over the instance pointer, which must then stay.
    if (g_prefs == this) {
        g_prefs = nullptr;
    }
}

Prefs* Prefs::Instance() { return g_prefs; }

void Prefs::Load() {
    std::error_code error;
    const auto status = std::filesystem::status(m_file, error);
    // No file yet is the normal first start: the store is empty and nothing is logged.
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    std::string text;
    if (status.type() != std::filesystem::file_type::regular || !ReadWhole(m_file, text)) {
        Debug::LogError(fmt::format("Prefs: cannot read {0}", m_file.string()));
        SetAside();
        return;
    }
    MemberReader reader;
    // False for a syntax error, for nesting that is too deep and for a top level that is not an
    // object. The members read up to that point are used all the same.
    const bool whole = Json::sax_parse(text, &reader) && reader.WasObject();
    for (auto& [key, value] : reader.Members()) {
        if (std::optional<int> number = AsInt(value)) {
            // When a key occurs twice in the file, the later usable value wins.
            m_values.insert_or_assign(key, *number);
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            m_values.insert_or_assign(key, value.get<float>());
        } else if (value.is_string()) {
            m_values.insert_or_assign(key, value.get<std::string>());
        } else {
            Debug::LogWarning(fmt::format("Prefs: dropped the unreadable value of \"{0}\"", key));
            // Marked dirty so that the next save writes the file without the dropped member.
            m_dirty = true;
        }
    }
    if (!whole) {
        SetAside();
        // The values that were recovered must be written again, as the file they came from has
        // been moved away. With none recovered there is nothing new to write.
        m_dirty = m_dirty || !m_values.empty();
    }
}

void Prefs::SetAside() {
    std::filesystem::path aside;
    std::error_code error;
    // Tries .corrupt, then .corrupt1 up to .corrupt999, to keep earlier damaged files. If all of
    // these exist, the last name is used and the rename replaces that file.
    for (int n = 0; n < 1000; ++n) {
        aside = m_file;
        aside += n == 0 ? std::string(".corrupt") : fmt::format(".corrupt{0}", n);
        if (!std::filesystem::exists(aside, error)) {
            break;
        }
    }
    std::filesystem::rename(m_file, aside, error);
    if (error) {
        Debug::LogWarning(fmt::format("Prefs: {0} is corrupt and could not be set aside ({1}); starting empty",
                                      m_file.string(), error.message()));
        return;
    }
    Debug::LogWarning(fmt::format("Prefs: {0} is corrupt; kept as {1}, starting empty", m_file.string(),
                                  aside.string()));
}

bool Prefs::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

int Prefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = m_values.find(key);
    // get_if gives null when the variant holds another type, and no conversion is made: a key set
    // with SetInt reads as the default through GetFloat.
    const int* value = it == m_values.end() ? nullptr : std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_values.find(key);
    const float* value = it == m_values.end() ? nullptr : std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    const std::string* value = it == m_values.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no notation for NaN or infinity; the library would write null, which Load drops.
    if (!std::isfinite(value)) {
        Debug::LogError(fmt::format("Prefs: refused a value that is not a finite number for \"{0}\"", key));
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Prefs::Put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    // Without a limit there is nothing to measure, so the cost of serialising the whole store on
    // each change is avoided.
    if (m_capacity == 0) {
        if (it == m_values.end()) {
            m_values.emplace(std::string(key), std::move(value));
        } else {
            it->second = std::move(value);
        }
        m_dirty = true;
        return;
    }
    // Try the change, measure, and undo it when it does not fit.
    std::optional<Value> previous;
    if (it == m_values.end()) {
        it = m_values.emplace(std::string(key), std::move(value)).first;
    } else {
        previous = std::move(it->second);
        it->second = std::move(value);
    }
    // Measures the complete text as Save would write it, with keys, quoting and indentation, not
    // just the new value.
    std::size_t size = Serialise().size();
    if (size > m_capacity) {
        // Restores the old value, or removes the entry if the key was new. The dirty flag is
        // untouched, so a refused change causes no write.
        if (previous) {
            it->second = std::move(*previous);
        } else {
            m_values.erase(it);
        }
        throw PrefsException(
            fmt::format("Prefs: storing \"{0}\" needs {1} bytes, over the limit of {2}", key, size, m_capacity));
    }
    m_dirty = true;
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it != m_values.end()) {
        m_values.erase(it);
        m_dirty = true;
    }
}

void Prefs::DeleteAll() {
    if (!m_values.empty()) {
        m_values.clear();
        m_dirty = true;
    }
}

// The map is ordered by key, so equal contents give equal text. Floats are written with a decimal
// point or exponent (2.0f as 2.0), which is how Load tells them from ints.
std::string Prefs::Serialise() const {
    Json root = Json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& v) { root[entry.first] = v; }, entry.second);
    }
    return root.dump(1, '\t');
}

bool Prefs::TrySave(std::string_view who) {
    try {
        Save();
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{0} can't save the preferences: {1}", who, error.what()));
        return false;
    }
}

// get() rethrows what the worker threw and leaves the future invalid, so a failure is delivered
// once and later calls return at once.
void Prefs::AwaitBackgroundSave() {
    if (!m_backgroundSave.valid()) {
        return;
    }
    try {
        m_backgroundSave.get();
    } catch (...) {
        // SaveInBackground cleared the flag before the write, so a failure has to raise it again.
        m_dirty = true;
        throw;
    }
}

void Prefs::Save() {
    try {
        AwaitBackgroundSave();
    } catch (const std::exception&) {
        // Its changes are written again here, and a second failure is thrown.
    }
    if (!m_dirty) {
        return;
    }
    WriteAtomically(m_folder, m_file, Serialise());
    // Reached only when the write succeeded; after an exception the changes still count as unsaved
    // and the next save retries them.
    m_dirty = false;
}

void Prefs::SaveInBackground() {
    // Waits for the previous write. If that failed, the error is logged and the flag is raised
    // again, so its changes go into this save.
    FinishBackgroundSave("Prefs:");
    if (!m_dirty) {
        return;
    }
    // Cleared before the worker starts, so a change made while it writes raises the flag again and
    // is kept for the next save.
    m_dirty = false;
    // The text is serialised on the calling thread and the captures are copies, so the worker
    // never touches the map or other members.
    m_backgroundSave = std::async(std::launch::async, [folder = m_folder, file = m_file, text = Serialise()] {
        WriteAtomically(folder, file, text);
    });
}

// Also true when no background save was pending.
bool Prefs::FinishBackgroundSave(std::string_view who) {
    try {
        AwaitBackgroundSave();
        return true;
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("{0} can't save the preferences: {1}", who, error.what()));
        return false;
    }
}

}  // namespace engine
