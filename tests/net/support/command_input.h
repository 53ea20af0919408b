// The command input of the relay tests' client processes: the lines their test writes to standard
// input, taken without blocking. One per process, on its main thread.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace kr_test {

class CommandInput {
public:
    // Waits up to `waitMs` for input and returns the whole lines that came; `Open()` turns false at
    // the end of the input (the test is gone).
    std::vector<std::string> Take(int waitMs) {
        std::vector<std::string> lines;
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        if (!m_open || poll(&fd, 1, waitMs) <= 0) return lines;
        char buffer[4096];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            m_open = false;
            return lines;
        }
        m_buffer.append(buffer, static_cast<size_t>(got));
        for (size_t eol; (eol = m_buffer.find('\n')) != std::string::npos; m_buffer.erase(0, eol + 1))
            lines.push_back(m_buffer.substr(0, eol));
        return lines;
    }
    bool Open() const { return m_open; }

private:
    std::string m_buffer;
    bool m_open = true;
};

}  // namespace kr_test
