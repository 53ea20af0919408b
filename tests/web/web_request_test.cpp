#include "platform/web/web_request.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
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
    void SetUp() override {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Extra"));
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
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
    void TearDown() override {
        server.stop();
        thread.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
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
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "application/x-www-form-urlencoded|a=1+2");
    EXPECT_EQ(request->responseHeaders().at("x-seen"), "yes");
    EXPECT_EQ(request->responseHeaders().at("STATUS"), "HTTP/1.1 200 OK");
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
}

TEST_F(WebRequestTest, HttpErrorStatusIsAnErrorWithItsStatusLineAndBody) {
    auto request = web::WebRequest::Get(Url("/missing"));
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->text(), "nothing here");
}

TEST_F(WebRequestTest, RefusedConnectionIsATransportError) {
    // A port that was free a moment ago and has no listener now.
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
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
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->responseHeaders().empty());
}

TEST_F(WebRequestTest, DownloadStreamsIntoAFileWithTheAnnouncedLength) {
    kr_test::TempDir folder;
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
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST_F(WebRequestTest, RefusingHandlerStopsTheDownloadWithAnError) {
    struct Refusing : web::DownloadHandler {
        bool ReceiveData(std::span<const std::uint8_t>) override { return false; }
    };
    auto request = web::WebRequest::Get(Url("/big"));
    request->SetDownloadHandler(std::make_shared<Refusing>());
    request->Send();
    ASSERT_TRUE(Wait(*request));
    EXPECT_EQ(request->error(), "Download handler refused the data");
}

TEST_F(WebRequestTest, BurstStartsOverSeveralPollsAndDroppingAWaitingOneLeavesTheRest) {
    std::vector<std::shared_ptr<web::WebRequest>> burst;
    for (int i = 0; i < 30; ++i) {
        web::WWWForm form;
        form.AddField("n", std::to_string(i));
        burst.push_back(web::WebRequest::Post(Url("/echo"), form));
        burst.back()->Send();
    }
    // The first, one in the middle and the last of the waiting ones leave the queue.
    for (const int dropped : {29, 15, 0}) burst.erase(burst.begin() + dropped);
    EXPECT_EQ(web::WebService::ActiveCount(), 27);
    for (const auto& request : burst) {
        ASSERT_TRUE(Wait(*request));
        EXPECT_EQ(request->error(), "");
        EXPECT_TRUE(request->text().ends_with("n=" + request->body().substr(2)));
    }
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
}

TEST_F(WebRequestTest, DroppingTheLastHolderAbortsTheTransfer) {
    auto request = web::WebRequest::Get(Url("/big"));
    request->Send();
    EXPECT_EQ(web::WebService::ActiveCount(), 1);
    request.reset();
    EXPECT_EQ(web::WebService::ActiveCount(), 0);
    web::WebService::Poll(0);
}

}  // namespace
