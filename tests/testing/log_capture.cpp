/*
 * Takes the place of the console's log sink and answers queries over the lines it has kept, with
 * one mutex around every access to the list.
 */
#include "tests/testing/log_capture.h"

#include <algorithm>

namespace kr_test {

// The previous sink is the last member, so the mutex and the list already exist when lines start
// to arrive.
LogCapture::LogCapture() : m_previous(engine::Debug::SetSink(this)) {}

// Nested captures must end in reverse order, since each restores the sink it found.
LogCapture::~LogCapture() { engine::Debug::SetSink(m_previous); }

void LogCapture::Write(engine::LogLevel level, std::string_view text) {
    std::lock_guard lock(m_lock);
    // Copies the text, because the view need not outlive the call.
    m_entries.push_back({level, std::string(text)});
}

bool LogCapture::Contains(engine::LogLevel level, std::string_view text) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsPart(engine::LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(m_lock);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(engine::LogLevel level) const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [&](const Entry& e) { return e.level == level; }));
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(m_lock);
    return m_entries;
}

void LogCapture::Clear() {
    std::lock_guard lock(m_lock);
    m_entries.clear();
}

}  // namespace kr_test
