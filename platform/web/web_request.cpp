/*
 * Builds requests and hands them to WebService, which carries out the transfer and fills in the
 * answer. The URL, headers and body are read when Send is called, so they have to be set by then.
 */
#include "platform/web/web_request.h"

#include <algorithm>

#include "platform/engine/ascii.h"
#include "platform/web/web_service.h"
#include "platform/web/www_form.h"

namespace web {

bool HeaderLess::operator()(std::string_view a, std::string_view b) const {
    return engine::LessIgnoreCase(a, b);
}

bool HeaderLess::Same(std::string_view a, std::string_view b) { return engine::EqualsIgnoreCase(a, b); }

WebRequest::WebRequest(std::string method, std::string url, std::string body)
    : m_method(std::move(method)), m_url(std::move(url)), m_body(std::move(body)),
      m_handler(std::make_shared<DownloadHandler>()) {}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WWWForm& form) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url), form.Data()));
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url), std::move(body)));
    request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url), {}));
}

// The service holds plain pointers to the request and its body, so a transfer under way has to end
// before they go.
WebRequest::~WebRequest() { WebService::Abort(*this); }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Names compare without case, so setting "content-type" after Post replaces the value given
    // there and adds no second header.
    m_requestHeaders.insert_or_assign(std::move(name), std::move(value));
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    // Null is ignored, which keeps m_handler always set; text() and downloadHandler() dereference
    // it unchecked.
    if (handler) m_handler = std::move(handler);
}

void WebRequest::Send() {
    if (m_sent) return;
    // Never cleared, so a finished request can't be sent again.
    m_sent = true;
    WebService::Start(*this);
}

}  // namespace web
