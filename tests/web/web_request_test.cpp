/*
 * Runs web requests against real servers on the loopback address, each served by a background
 * thread while the test thread drives the transfers through WebService::Poll. A request is built,
 * given its headers or handler, sent, and polled until done; its error, status and body are read
 * after that. The first group uses a small httplib server with fixed routes and also watches the
 * service's count of active requests. The second uses a hand-written socket server that closes a
 * reused connection without answering, to show that a POST is not sent twice.
 */
#include "platform/web/web_request.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/web/web_service.h"
#include "platform/web/www_form.h"
#include "tests/testing/temp_dir.h"

namespace {

// A plain loopback server for the web layer's own tests.
class WebRequestTest : public ::testing::Test {
protected:
    // The routes are in place and the port is bound before the thread starts, so Url names the
    // right port by the time a test body runs.
    void SetUp() override {
        // Sends back what arrived, the content type and body in the answer's body and X-Extra as
        // X-Seen, so a test can check the request from the client's side.
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Extra"));
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("n=" + request.get_param_value("n"), "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nothing here", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(300000, 'z'), "application/octet-stream");
        });
        // One request per connection, so stopping never waits for an idle keep-alive.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is lost on a server that has not begun to listen.
        while (!server.is_running()) std::this_thread::yield();
    }
    // The thread runs inside the server object, so it is joined before either member is destroyed;
    // destroying a joinable std::thread would end the program.
    void TearDown() override {
        server.stop();
        thread.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    // Polling is what moves the transfer on. The bound of 2000 polls turns a request that hangs
    // into a failed assertion instead of an endless test.
    static bool Wait(const web::WebRequest& request) {
        for (int i = 0; i < 2000 && !request.isDone(); ++i) web::WebService::Poll(5);
        return request.isDone();
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(WebRequestTest, PostSendsTheFormAndHeadersAndReadsTheAnswer) {
    web::WWWForm form;
    form.AddField("a", "1 2");
    auto request = web::WebRequest::Post(Url("/echo"), form);
    request->SetRequestHeader("X-Extra", "yes");
    request->Send();
    // Send does not wait for the outcome; without polls the request stays unfinished.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "application/x-www-form-urlencoded|a=1+2");
    // Header names are looked up in lower case, though the server wrote X-Seen; the status line is
    // stored beside them under STATUS.
    EXPECT_EQ(request->responseHeaders().at("x-seen"), "yes");
    EXPECT_EQ(request->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    // A finished request no longer counts as active, even while the test still holds it.
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
}

TEST_F(WebRequestTest, HttpErrorStatusIsAnErrorWithItsStatusLineAndBody) {
    auto request = web::WebRequest::Get(Url("/missing"));
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    // An answer did come, so this is no network error: error() holds the status line, and the code
    // and body stay readable.
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "nothing here");
}

TEST_F(WebRequestTest, RefusedConnectionIsATransportError) {
    // A port that was free a moment ago and has no listener now.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one at bind and getsockname reads it
    // back. The socket never listens.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(listening);
    const int closedPort = ntohs(address.sin_port);
    auto request = web::WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_NE(request->error(), "");
    // No answer means code 0 and no headers, which sets this apart from an HTTP error status.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->responseHeaders().empty());
}

TEST_F(WebRequestTest, DownloadStreamsIntoAFileWithTheAnnouncedLength) {
    kr_test::TempDir folder;
    // The test does not create the bundles folder; the handler has to.
    const auto path = folder / "bundles/big.bin";
    auto handler = std::make_shared<web::FileDownloadHandler>(path);
    auto request = web::WebRequest::Get(Url("/big"));
    request->SetDownloadHandler(handler);
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(handler->contentLength(), 300000u);
    EXPECT_EQ(handler->bytesReceived(), 300000u);
    ASSERT_TRUE(handler->complete());
    EXPECT_EQ(std::filesystem::file_size(path), 300000u);
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST_F(WebRequestTest, RefusingHandlerStopsTheDownloadWithAnError) {
    struct Refusing : web::DownloadHandler {
        // Returning false ends the transfer, and the request then reports that as its error
        // instead of waiting for the rest.
        bool ReceiveData(std::span<const std::uint8_t>) override { return false; }
    };
    auto request = web::WebRequest::Get(Url("/big"));
    request->SetDownloadHandler(std::make_shared<Refusing>());
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "Download handler refused the data");
}

TEST_F(WebRequestTest, BurstStartsOverSeveralPollsAndDroppingAWaitingOneLeavesTheRest) {
    // GETs: under load the server can close a connection the client is reusing, and only a GET is
    // then sent again (a POST goes out at most once).
    std::vector<std::shared_ptr<web::WebRequest>> burst;
    for (int i = 0; i < 30; ++i) {
        // The number in the address comes back as the body, "n=12" for request 12, so an answer
        // given to the wrong request shows. The "n=" keeps 2 from matching 12.
        burst.push_back(web::WebRequest::Get(Url("/echo?n=") + std::to_string(i)));
        burst.back()->Send();
    }
    // The first, one in the middle and the last of the waiting ones leave the queue.
    for (const int dropped : {29, 15, 0}) burst.erase(burst.begin() + dropped);
    // The vector was the sole holder, so erasing destroys the request: 30 - 3 = 27. Erasing from
    // the highest index down keeps the lower indices valid. Requests still waiting count as active
    // too.
    EXPECT_EQ(web::WebService::ActiveCount(), 27);
    for (const auto& request : burst) {
        ASSERT_TRUE(Wait(*request));
        EXPECT_EQ(request->error(), "");
        EXPECT_TRUE(request->url().ends_with(request->text()));
    }
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
}

TEST_F(WebRequestTest, DroppingTheLastHolderAbortsTheTransfer) {
    auto request = web::WebRequest::Get(Url("/big"));
    request->Send();
    EXPECT_EQ(web::WebService::ActiveCount(), 1);
    // The service does not keep a sent request alive, so a caller must hold it until it is done.
    // The poll at the end checks that nothing of the dropped one is still used.
    request.reset();
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
    web::WebService::Poll(0);
}

}  // namespace

namespace {

// A loopback HTTP server that answers the first request of each connection, keeps the connection
// open, then reads the next request on it and closes without answering: a kept-alive connection
// that dies before the answer. It counts every request it read, per path.
class DroppingServer {
public:
    DroppingServer() {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, when the socket listens and the other members exist, since Serve uses them
        // at once.
        m_thread = std::thread([this] { Serve(); });
    }
    // Readable sees the flag within about 10 ms and Serve returns. The listener is closed after
    // the join, so the thread never polls a closed descriptor.
    ~DroppingServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }
    int Received(const std::string& path) {
        const std::lock_guard lock(m_lock);
        return static_cast<int>(std::count(m_paths.begin(), m_paths.end(), path));
    }

    int port = 0;

private:
    // Waits in 10 ms slices to notice m_stop, and gives false only then. A peer that hangs up also
    // counts as readable; recv then returns 0.
    bool Readable(int socket) const {
        while (!m_stop) {
            pollfd entry{socket, POLLIN, 0};
            if (::poll(&entry, 1, 10) > 0) return true;
        }
        return false;
    }
    bool ReadMore(int socket, std::string& buffer) const {
        char chunk[4096];
        if (!Readable(socket)) return false;
        const ssize_t got = ::recv(socket, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    // One request's path, or empty when the peer closed.
    std::string ReadRequest(int socket, std::string& buffer) {
        // The buffer outlives the call: it may already hold bytes of this request, read together
        // with the one before.
        while (buffer.find("\r\n\r\n") == std::string::npos) {
            if (!ReadMore(socket, buffer)) return {};
        }
        const std::size_t end = buffer.find("\r\n\r\n") + 4;
        const std::size_t lengthAt = buffer.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". If the header is absent, find gives npos, which
        // is not below `end`, so the length is 0; a match inside the body is ruled out the same
        // way.
        const std::size_t length = lengthAt < end ? std::stoul(buffer.substr(lengthAt + 16)) : 0;
        while (buffer.size() < end + length) {
            if (!ReadMore(socket, buffer)) return {};
        }
        // The path lies between the first two spaces: in "POST /player/save HTTP/1.1" it starts at
        // index 5.
        const std::size_t pathStart = buffer.find(' ') + 1;
        std::string path = buffer.substr(pathStart, buffer.find(' ', pathStart) - pathStart);
        buffer.erase(0, end + length);
        return path;
    }
    // Serves one connection at a time; another waits in the backlog until this one closes. The
    // second request is read whole, body included, before the close, so the client loses the
    // connection after sending and not during it.
    void Serve() {
        std::vector<int> open;
        while (Readable(m_listener)) {
            const int connection = ::accept(m_listener, nullptr, nullptr);
            std::string buffer;
            const std::string first = ReadRequest(connection, buffer);
            Note(first);
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";
            ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
            Note(ReadRequest(connection, buffer));
            ::close(connection);
        }
    }
    void Note(const std::string& path) {
        // An empty path means the peer closed or the server is stopping, which is no request.
        if (path.empty()) return;
        const std::lock_guard lock(m_lock);
        m_paths.push_back(path);
    }

    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_paths;
};

bool WaitDone(const web::WebRequest& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < deadline) web::WebService::Poll(5);
    return request.isDone();
}

TEST(WebRequestAtMostOnce, PostOfAnyBodyOnAKeptAliveConnectionThatDiesIsSentOnceAndFails) {
    const struct {
        const char* kind;
        std::vector<std::pair<std::string, std::string>> fields;
    } cases[] = {
        {"empty", {}},
        {"form", {{"requestNum", "1"}, {"data", "{}"}}},
        {"larger than a send buffer", {{"blob", std::string(512 * 1024, 'x')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new server for each case, so no connection left from the case before is reused.
        DroppingServer server;
        const std::string base = "http://127.0.0.1:" + std::to_string(server.port);
        auto first = web::WebRequest::Post(base + "/first", web::WWWForm());
        first->Send();
        // The first answer must be in before the second request goes out, or there would be no
        // idle connection to reuse.
        ASSERT_TRUE(WaitDone(*first));
        ASSERT_EQ(first->error(), "");

        // Goes out on the kept-alive connection, which the server closes without answering.
        web::WWWForm form;
        for (const auto& [name, value] : c.fields) form.AddField(name, value);
        auto save = web::WebRequest::Post(base + "/player/save", form);
        save->Send();
        ASSERT_TRUE(WaitDone(*save));
        EXPECT_TRUE(save->isNetworkError());
        EXPECT_EQ(save->error(), "The connection was lost before the answer");
        // A resend would raise this to 2. It would also open a new connection, whose first request
        // is answered, and so hide the loss.
        EXPECT_EQ(server.Received("/player/save"), 1);
    }
}

}  // namespace
