#include "platform/engine/prefs.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/json.h"

namespace engine {
namespace {

Prefs* g_instance = nullptr;

// Writes all of `text` to `path` and forces it to the disk; errno tells why it failed.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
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

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

}  // namespace

Prefs::Prefs(std::filesystem::path folder, std::size_t capacity)
    : m_folder(std::move(folder)), m_file(m_folder / kFileName), m_capacity(capacity) {
    Load();
    g_instance = this;
}

Prefs::~Prefs() {
    try {
        Save();
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Prefs: changes not saved: {0}", error.what()));
    }
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

Prefs* Prefs::Instance() { return g_instance; }

void Prefs::Load() {
    std::error_code error;
    if (!std::filesystem::exists(m_file, error)) {
        return;
    }
    std::ifstream in(m_file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Debug::LogError(fmt::format("Prefs: cannot read {0}", m_file.string()));
        SetAside();
        return;
    }
    Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        SetAside();
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (std::optional<int> number = AsInt(value)) {
            m_values.emplace(key, *number);
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            m_values.emplace(key, value.get<float>());
        } else if (value.is_string()) {
            m_values.emplace(key, value.get<std::string>());
        } else {
            Debug::LogWarning(fmt::format("Prefs: dropped the unreadable value of \"{0}\"", key));
            m_dirty = true;
        }
    }
}

void Prefs::SetAside() {
    std::filesystem::path aside;
    std::error_code error;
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
    if (!std::isfinite(value)) {
        Debug::LogError(fmt::format("Prefs: refused a value that is not a finite number for \"{0}\"", key));
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Prefs::Put(std::string_view key, Value value) {
    auto it = m_values.find(key);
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
    std::size_t size = Serialise().size();
    if (size > m_capacity) {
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

void Prefs::Save() {
    if (!m_dirty) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("Prefs: cannot create {0}: {1}", m_folder.string(), error.message()));
    }
    std::filesystem::path temporary = m_file;
    temporary += ".tmp";
    if (!WriteDurably(temporary, Serialise())) {
        int cause = errno;
        std::filesystem::remove(temporary, error);
        std::string message = fmt::format("Prefs: cannot write {0}: {1}", temporary.string(), std::strerror(cause));
        if (IsNoRoom(cause)) {
            throw PrefsException(message);
        }
        throw std::runtime_error(message);
    }
    std::filesystem::rename(temporary, m_file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error(fmt::format("Prefs: cannot replace {0}: {1}", m_file.string(), error.message()));
    }
    m_dirty = false;
}

}  // namespace engine
