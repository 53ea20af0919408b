// Captures the console log for the life of the object: every line goes to its list instead of
// standard error, and the previous sink comes back when it dies. Made on the test's thread;
// lines from other threads are recorded safely, queries belong to the test's thread.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/debug.h"

namespace kr_test {

class LogCapture : public engine::LogSink {
public:
    struct Entry {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(engine::LogLevel level, std::string_view text) override;

    // True when a line equal to `text` was logged at `level`.
    bool Contains(engine::LogLevel level, std::string_view text) const;
    // True when a line at `level` contains `fragment` anywhere.
    bool ContainsPart(engine::LogLevel level, std::string_view fragment) const;
    // Lines logged at `level`.
    int Count(engine::LogLevel level) const;
    std::vector<Entry> Entries() const;
    void Clear();

private:
    mutable std::mutex m_lock;
    std::vector<Entry> m_entries;
    engine::LogSink* m_previous = nullptr;
};

}  // namespace kr_test
