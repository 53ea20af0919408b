#include "platform/web/web_service.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/engine/debug.h"
#include "platform/engine/frame_services.h"
#include "platform/web/web_request.h"

namespace web {

namespace {

// A burst of requests (a page asking for a hundred things) would otherwise open all its connections
// inside one frame's call; beyond a few a poll they wait their turn here and start on later frames.
constexpr int kStartsPerPoll = 4;
// A kept-alive connection idle for longer is not reused: servers close idle ones (the devserver
// after 5 s), and a POST sent into one that closed goes unanswered, since it is never sent twice.
constexpr long kMostIdleSecondsToReuse = 4;

struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // A POST body goes out through ReadBody, so that curl can never send it a second time.
    const std::string* body = nullptr;
    std::size_t bodySent = 0;
    bool requestStarted = false;  // curl has been let send it once
    bool resendRefused = false;
    // Links of the queue of transfers not yet handed to curl (intrusive, so queueing never allocates).
    Transfer* previous = nullptr;
    Transfer* next = nullptr;
    bool queued = false;
};

struct TransferEngine {
    TransferEngine() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~TransferEngine() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
    // Queued transfers first in first out, then handed to curl a few a frame.
    void Queue(Transfer* transfer) {
        transfer->previous = last;
        transfer->next = nullptr;
        (last != nullptr ? last->next : first) = transfer;
        last = transfer;
        transfer->queued = true;
    }
    void Unqueue(Transfer* transfer) {
        (transfer->previous != nullptr ? transfer->previous->next : first) = transfer->next;
        (transfer->next != nullptr ? transfer->next->previous : last) = transfer->previous;
        transfer->previous = transfer->next = nullptr;
        transfer->queued = false;
    }
    void StartQueued() {
        for (int started = 0; first != nullptr && started < kStartsPerPoll; ++started) {
            Transfer* transfer = first;
            Unqueue(transfer);
            curl_multi_add_handle(multi, transfer->easy);
        }
    }

    CURLM* multi = nullptr;
    int active = 0;
    Transfer* first = nullptr;
    Transfer* last = nullptr;
    std::string caFile;
};

TransferEngine& Engine() {
    static TransferEngine engine;
    return engine;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

void Release(Transfer* transfer) {
    if (transfer->queued) {
        Engine().Unqueue(transfer);
    } else {
        curl_multi_remove_handle(Engine().multi, transfer->easy);
    }
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headers);
    delete transfer;
    --Engine().active;
}

std::size_t ReadBody(char* buffer, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    const std::size_t bytes = std::min(size * count, transfer.body->size() - transfer.bodySent);
    std::memcpy(buffer, transfer.body->data() + transfer.bodySent, bytes);
    transfer.bodySent += bytes;
    return bytes;
}

// After a kept-alive connection died before any answer, curl silently repeats the request on a
// fresh one: it rewinds the body first (when some of it went) and asks once more whether the request
// may start. A POST may change the server's state, so it goes out at most once, whatever its body
// (an empty one has nothing to rewind), and the lost connection reaches the caller as a failure.
int RefuseResend(void* target, curl_off_t offset, int) {
    auto& transfer = *static_cast<Transfer*>(target);
    if (offset == 0 && transfer.bodySent == 0) return CURL_SEEKFUNC_OK;
    transfer.resendRefused = true;
    return CURL_SEEKFUNC_FAIL;
}

int StartOnce(void* target, char* /*serverAddress*/, char* /*localAddress*/, int /*serverPort*/, int /*localPort*/) {
    auto& transfer = *static_cast<Transfer*>(target);
    if (!transfer.requestStarted) {
        transfer.requestStarted = true;
        return CURL_PREREQFUNC_OK;
    }
    transfer.resendRefused = true;
    return CURL_PREREQFUNC_ABORT;
}

// Between frames curl goes on with the handshakes and transfers under way, so a frame finds its
// answers whole; what ended waits in curl's queue for the next frame's poll to hand it over.
void MoveTransfersOn(engine::FrameServices::Clock::time_point until) {
    using Clock = engine::FrameServices::Clock;
    TransferEngine& engine = Engine();
    // The requests this frame made start now rather than at the next frame's poll.
    if (engine.active > 0) engine.StartQueued();
    for (Clock::time_point now = Clock::now(); now < until; now = Clock::now()) {
        int running = 0;
        if (engine.active > 0) curl_multi_perform(engine.multi, &running);
        if (running == 0) {
            std::this_thread::sleep_until(until);
            return;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        curl_multi_poll(engine.multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

}  // namespace

void WebService::SetCaFile(std::string path) { Engine().caFile = std::move(path); }
const std::string& WebService::CaFile() { return Engine().caFile; }
int WebService::ActiveCount() { return Engine().active; }

void WebService::Start(WebRequest& request) {
    engine::FrameServices::Register(&Service);
    engine::FrameServices::SetIdleWait(&MoveTransfersOn);
    auto* transfer = new Transfer;
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.m_url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMostIdleSecondsToReuse);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebService::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &request);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebService::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request);
    if (!Engine().caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, Engine().caFile.c_str());
    if (request.m_method == "POST") {
        transfer->body = &request.m_body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &ReadBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, transfer);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &RefuseResend);
        curl_easy_setopt(easy, CURLOPT_SEEKDATA, transfer);
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &StartOnce);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, transfer);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.m_body.size()));
    }
    // No "Expect: 100-continue" round trip before larger bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    for (const auto& [name, value] : request.m_requestHeaders) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    request.m_transfer = transfer;
    ++Engine().active;
    Engine().Queue(transfer);
}

void WebService::Abort(WebRequest& request) {
    if (request.m_transfer == nullptr) return;
    Release(static_cast<Transfer*>(request.m_transfer));
    request.m_transfer = nullptr;
}

std::size_t WebService::OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& request = *static_cast<WebRequest*>(target);
    const std::size_t bytes = size * count;
    const std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new status line (after an interim answer) starts the headers afresh.
        request.m_responseHeaders.clear();
        request.m_responseHeaders.emplace("STATUS", std::string(line));
        return bytes;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    const std::string_view name = Trim(line.substr(0, colon));
    const std::string_view value = Trim(line.substr(colon + 1));
    request.m_responseHeaders.insert_or_assign(std::string(name), std::string(value));
    if (HeaderLess::Same(name, "Content-Length")) {
        std::uint64_t length = 0;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), length);
        if (parsed.ec == std::errc{}) request.m_handler->ReceiveContentLength(length);
    }
    return bytes;
}

std::size_t WebService::OnBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto& request = *static_cast<WebRequest*>(target);
    const std::size_t bytes = size * count;
    if (!request.m_handler->ReceiveData({reinterpret_cast<const std::uint8_t*>(data), bytes})) {
        request.m_failedInHandler = true;
        return 0;
    }
    return bytes;
}

void WebService::Finish(WebRequest& request, int result) {
    const auto& transfer = *static_cast<Transfer*>(request.m_transfer);
    const char* errorText = transfer.errorText;
    long code = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &code);
    request.m_responseCode = code;
    if (result != CURLE_OK) {
        request.m_networkError = true;
        request.m_error = request.m_failedInHandler ? "Download handler refused the data"
                          : transfer.resendRefused ? "The connection was lost before the answer"
                          : (errorText[0] != '\0')
                              ? std::string(errorText)
                              : std::string(curl_easy_strerror(static_cast<CURLcode>(result)));
    } else if (code >= 400) {
        const auto status = request.m_responseHeaders.find("STATUS");
        request.m_error = status != request.m_responseHeaders.end() ? status->second : "HTTP/1.1 " + std::to_string(code);
    } else {
        request.m_handler->CompleteContent();
    }
}

void WebService::Poll(int waitMilliseconds) {
    TransferEngine& engine = Engine();
    if (engine.active == 0) return;
    engine.StartQueued();
    int running = 0;
    curl_multi_perform(engine.multi, &running);
    if (waitMilliseconds > 0 && running > 0) {
        curl_multi_poll(engine.multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(engine.multi, &running);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(engine.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (request == nullptr) continue;
        auto* transfer = static_cast<Transfer*>(request->m_transfer);
        Finish(*request, message->data.result);
        Release(transfer);
        request->m_transfer = nullptr;
        // Whoever is told may drop the last holder of the request.
        const std::shared_ptr<WebRequest> keep = request->weak_from_this().lock();
        request->MarkDone();
    }
}

}  // namespace web
