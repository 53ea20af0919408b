/*
 * Runs a relay on a thread of its own and talks to child processes through a pair of pipes. Send
 * writes a line to the child; NextLine and WaitFor pull output through ReadSome, which cuts it
 * into m_lines. Both advance the same cursor, m_next, so a line taken by one is gone for the
 * other, while Transcript still shows it.
 */
#include "tests/net/harness/relay_harness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kr_test {

namespace {

// Seconds on the steady clock, so setting the system time can't stretch or cut a deadline.
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

relay::RelaySettings RelayThread::Settings() {
    relay::RelaySettings settings;
    settings.TimeoutMs = kRelayTestTimeoutMs;
    return settings;
}

// The thread uses a plain pointer to the server, so m_server must stay declared before m_thread to
// be built first.
RelayThread::RelayThread(relay::RelaySettings settings)
    : m_server(std::make_unique<relay::RelayServer>(std::move(settings))),
      m_thread([server = m_server.get()](std::stop_token stop) { server->Run(stop); }) {}

RelayThread::~RelayThread() {
    m_thread.request_stop();
    m_thread.join();
}

PeerProcess::PeerProcess(const std::string& program, uint16_t port, const std::string& user, uint32_t timeoutMs)
    : PeerProcess(std::vector<std::string>{program, std::to_string(port), user, std::to_string(timeoutMs)}) {}

PeerProcess::PeerProcess(const std::vector<std::string>& command) {
    int in[2], out[2];
    // Close-on-exec keeps these ends out of peers started later; an inherited write end would stop
    // a peer from seeing the end of its input.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    // The argument array is ready before the fork because the relay thread may hold the heap's
    // lock at that moment, and the child must not allocate.
    m_pid = fork();
    if (m_pid == 0) {
        // Linux sends this signal when the thread that forked ends, so a peer should be started on
        // a thread that outlives it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
        // The copies made by dup2 lack the close-on-exec flag and so survive execv.
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // Reached when execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the test process.
        _exit(127);
    }
    // Were out[1] left open here, reading would never meet end of file after the child dies.
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
    if (m_pid < 0) throw std::runtime_error("fork failed");
}

PeerProcess::~PeerProcess() {
    if (m_in >= 0) close(m_in);
    Kill();
    if (m_out >= 0) close(m_out);
}

// Clearing m_pid after the reaping makes a second call harmless; the system may have given the
// number to another process by then.
void PeerProcess::Kill() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

void PeerProcess::Send(std::string_view command) {
    std::string line(command);
    line += '\n';
    if (m_in >= 0 && write(m_in, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        throw std::runtime_error("the peer process does not read its commands");
}

// Does one wait and one read. True means that bytes came, perhaps without a full line; false means
// the deadline, end of file or an error.
bool PeerProcess::ReadSome(double deadline) {
    const double left = deadline - Now();
    if (left <= 0 || m_out < 0) return false;
    pollfd fd{m_out, POLLIN, 0};
    // The added 1 rounds up: 0.4 ms left would otherwise become a timeout of 0 and not wait at
    // all.
    if (poll(&fd, 1, static_cast<int>(left * 1000) + 1) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(m_out, buffer, sizeof buffer);
    if (got <= 0) return false;
    m_buffer.append(buffer, static_cast<size_t>(got));
    // An unfinished tail stays in m_buffer: "joi" followed by "ned\n" yields the one line
    // "joined".
    for (size_t eol; (eol = m_buffer.find('\n')) != std::string::npos; m_buffer.erase(0, eol + 1))
        m_lines.push_back(m_buffer.substr(0, eol));
    return true;
}

std::optional<std::string> PeerProcess::NextLine(double seconds) {
    const double deadline = Now() + seconds;
    // Lines already read are handed out without a look at the clock.
    while (m_next >= m_lines.size())
        if (!ReadSome(deadline)) return std::nullopt;
    return m_lines[m_next++];
}

bool PeerProcess::WaitFor(std::string_view text, double seconds) {
    const double deadline = Now() + seconds;
    for (;;) {
        while (m_next < m_lines.size())
            if (m_lines[m_next++].find(text) != std::string::npos) return true;
        if (!ReadSome(deadline)) return false;
    }
}

std::string PeerProcess::Transcript() const {
    std::string all;
    for (const std::string& line : m_lines) all += line + '\n';
    return all;
}

}  // namespace kr_test
