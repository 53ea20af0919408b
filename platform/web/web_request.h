// One web request: a POST of a form or a GET, with extra headers and an optional download handler.
// `Send` hands it to the web service, which moves it on inside `web::Service()` (called once a
// frame), so nothing ever waits; when it is done it carries the error text (empty on success,
// "HTTP/1.1 404 Not Found"-style for an HTTP error status), the response code, the response
// headers (case-insensitive, the status line as "STATUS") and the body. Yieldable from routines.
// Held through shared_ptr by whoever started it; dropping the last holder aborts it. Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/async_operation.h"
#include "platform/web/download_handler.h"

namespace web {

struct HeaderLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
    static bool Same(std::string_view a, std::string_view b);
};
using Headers = std::map<std::string, std::string, HeaderLess>;

class WWWForm;

class WebRequest : public engine::AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Post(std::string url, const WWWForm& form);
    // A POST of a ready body of the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Get(std::string url);

    ~WebRequest() override;

    void SetRequestHeader(std::string name, std::string value);
    // Replaces the in-memory handler; set before Send.
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    // Starts the transfer (once); progress is made by `web::Service()`.
    void Send();

    const std::string& url() const { return m_url; }
    const std::string& method() const { return m_method; }
    const std::string& body() const { return m_body; }
    const Headers& requestHeaders() const { return m_requestHeaders; }

    // Empty unless the transfer failed or the status was 400 or above.
    const std::string& error() const { return m_error; }
    bool isNetworkError() const { return m_networkError; }
    long responseCode() const { return m_responseCode; }
    const Headers& responseHeaders() const { return m_responseHeaders; }
    // The body as text (from the in-memory handler).
    const std::string& text() const { return m_handler->text(); }
    DownloadHandler& downloadHandler() const { return *m_handler; }

private:
    friend class WebService;
    WebRequest(std::string method, std::string url, std::string body);
    void MarkDone() { Finish(); }

    std::string m_method;
    std::string m_url;
    std::string m_body;
    Headers m_requestHeaders;
    std::shared_ptr<DownloadHandler> m_handler;

    std::string m_error;
    bool m_networkError = false;
    long m_responseCode = 0;
    Headers m_responseHeaders;
    // Set while the service owns a transfer for this request.
    void* m_transfer = nullptr;
    bool m_sent = false;
    bool m_failedInHandler = false;
};

}  // namespace web
