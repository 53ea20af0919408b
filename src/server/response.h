// The answer to one game-server request as callers see it: whether it failed and why (text and
// `Http::Error` code), the HTTP status, and the answer's JSON object. Made once, from a finished
// request, it checks the answer's signature before it trusts anything, then applies the envelope's
// client-wide effects (device id, profile changes, licence page, quitting) before any callback
// runs. Its lines go to the request's "http" log channel. Owned by its request; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/factory.h"
#include "platform/engine/json_fwd.h"
#include "platform/web/web_request.h"
#include "src/core/json_prefs.h"
#include "src/server/http_error.h"

namespace KR {
class ILogger;
}  // namespace KR

namespace Http {

class Request;

class Response {
public:
    class Factory : public di::Factory<Response, Request&> {
    public:
        using di::Factory<Response, Request&>::Factory;
    };

    // What a finished web request brought back, as the analysis reads it.
    struct Answer {
        long responseCode = 0;
        const web::Headers& headers;
        const std::string& body;
        // Empty unless the transfer failed or the status was 400 or above.
        const std::string& error;
    };

    // Analyses the finished request's answer at once.
    explicit Response(Request& request);
    // Analyses `answer` as the answer to `request`, which was never sent: how recorded answers are
    // replayed without a transfer. `Headers()` and `text()` then read empty.
    Response(Request& request, const Answer& answer);
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;

    bool HaveErrors() const { return m_haveErrors; }
    const std::string& error() const { return m_error; }
    std::int64_t status() const { return m_status; }
    Error ServerError() const { return m_serverError; }
    int ServerErrorCode() const { return m_serverErrorCode; }
    int HttpStatusCode() const { return m_httpStatusCode; }
    const std::string& HttpStatusMessage() const { return m_httpStatusMessage; }
    // The answer object, or null when the answer was no JSON object.
    const Json* Data() const { return m_data ? &*m_data : nullptr; }
    const JsonPrefs& Prefs() const { return m_prefs; }
    const web::Headers& Headers() const;
    const std::string& text() const;
    bool IsNetworkError() const { return m_haveErrors || Headers().empty(); }

private:
    void Analyze(const Answer& answer);
    void ReadHttpStatus(const Answer& answer);
    void ReadUnavailableBody(const std::string& body);
    void AnalyzeResponse(const std::string& body);
    void Fail(std::string error);

    Request& m_request;
    // The request's "http" channel; none, and nothing written, outside a container.
    std::shared_ptr<KR::ILogger> m_logger;
    std::optional<Json> m_data;
    JsonPrefs m_prefs{static_cast<const Json*>(nullptr)};
    bool m_haveErrors = true;
    std::string m_error;
    std::int64_t m_status = -1;
    int m_httpStatusCode = 0;
    std::string m_httpStatusMessage;
    int m_serverErrorCode = 0;
    Error m_serverError = Error::NoError;
};

}  // namespace Http
