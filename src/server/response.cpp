/*
 * Turns a finished web request into a verdict. The constructors lead to Analyze, which takes the
 * HTTP status, the transfer error, the signature, the JSON parse and last the envelope, and stops
 * at the first check that fails. A response starts out as failed and only AnalyzeResponse clears
 * that, so an early return needs no flag of its own. Effects on the profile and the game happen
 * during construction, before the caller holds the object.
 */
#include "src/server/response.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "platform/engine/json_text.h"
#include "src/core/i_logger.h"
#include "src/core/log_mask.h"
#include "src/core/number_text.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/data/profile_info.h"
#include "src/server/client_services.h"
#include "src/server/manager.h"
#include "src/server/request.h"

namespace Http {

namespace {

const web::Headers kNoHeaders;
const std::string kNoText;

// A JSON value as a 64-bit integer, the way the server's numbers may come (number, numeric text,
// bool); throws std::invalid_argument for anything else.
std::int64_t ToInt64(const Json& value) {
    if (value.is_number_integer()) {
        // The unsigned case is tested first because the conversion below would wrap:
        // 9223372036854775808 is one above INT64_MAX and would turn negative.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            throw std::invalid_argument("Value was either too large or too small for an Int64.");
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bound lies just under 2^63 (about 9.223e18), so llround cannot overflow. Halves
        // round away from zero: 2.5 gives 3 and -2.5 gives -3.
        if (!std::isfinite(number) || std::abs(number) >= 9.2e18) {
            throw std::invalid_argument("Value was either too large or too small for an Int64.");
        }
        return std::llround(number);
    }
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        if (auto number = NumberText::ParseInteger<std::int64_t>(value.get<std::string>())) return *number;
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    throw std::invalid_argument("Unable to cast " + std::string(value.type_name()) + " to Int64.");
}

std::string ErrorName(int code) {
    const auto value = static_cast<Error>(code);
    for (const auto& member : EnumNames::Members<Error>()) {
        if (member.value == value) return std::string(member.name);
    }
    // A code without a named member is shown as its number.
    return std::to_string(code);
}

std::string SigningKey() {
    const GameData* data = GameData::instance();
    return data != nullptr && data->AuthenticationKey ? *data->AuthenticationKey : std::string();
}

}  // namespace

Response::Response(Request& request) : m_request(request), m_logger(request.Logger()) {
    const std::shared_ptr<web::WebRequest>& web = request.Result();
    if (!web) {
        Fail("The request was never sent");
        return;
    }
    Analyze({web->responseCode(), web->responseHeaders(), web->text(), web->error()});
}

Response::Response(Request& request, const Answer& answer) : m_request(request), m_logger(request.Logger()) {
    Analyze(answer);
}

void Response::Analyze(const Answer& answer) {
    // Goes first because the 503 test below needs the status code, and so that failed answers
    // carry their HTTP status too.
    ReadHttpStatus(answer);
    const std::string& body = answer.body;
    if (!answer.error.empty()) {
        m_error = answer.error;
        m_serverError = Error::InternalServerError;
        if (m_logger) m_logger->Warning("Request '{0}' error: {1}", m_request.Url(), m_error);
        // A 503 may bring a JSON body with a more exact reason, which then replaces the
        // InternalServerError set above.
        if (m_httpStatusCode == 503) ReadUnavailableBody(body);
        return;
    }
    const auto signature = answer.headers.find(Manager::signatureHeader);
    if (signature == answer.headers.end()) {
        Fail("Request doesn't contain header 'X-SIGNATURE'");
        return;
    }
    const auto sent = m_request.Headers().find(Manager::signatureHeader);
    // The expected value hashes the key, the signature this request was sent with, and the raw
    // body, in that order. Including the sent signature ties the answer to its own request: the
    // same body given in answer to another request would have a different hash.
    const std::string expected =
        Manager::computeHash(SigningKey() + (sent != m_request.Headers().end() ? sent->second : std::string()) + body);
    if (signature->second != expected) {
        Fail("Wrong check answer signature. May be HACK!");
        if (m_logger && m_logger->IsLogEnabled()) {
            m_logger->Log("Signatures: in='" + signature->second + "', computed='" + expected + "'");
            m_logger->Log("Response body: " + LogMask::JsonText(body));
        }
        return;
    }
    std::string parseError;
    std::optional<Json> parsed = JsonText::Parse(body, &parseError);
    if (!parsed) {
        Fail("JSON parse error: " + parseError + ", text: " + LogMask::JsonText(body));
        return;
    }
    // The prefs are built from the address of the member, so the move must come first, and m_data
    // must not be replaced afterwards. A list or a bare value leaves m_data empty, which
    // AnalyzeResponse reports as a failure.
    if (parsed->is_object()) {
        m_data = std::move(parsed);
        m_prefs = JsonPrefs(&*m_data);
    }
    AnalyzeResponse(body);
}

const web::Headers& Response::Headers() const {
    const std::shared_ptr<web::WebRequest>& web = m_request.Result();
    return web ? web->responseHeaders() : kNoHeaders;
}

const std::string& Response::text() const {
    const std::shared_ptr<web::WebRequest>& web = m_request.Result();
    return web ? web->text() : kNoText;
}

void Response::Fail(std::string error) {
    m_error = std::move(error);
    m_serverError = Error::InternalServerError;
    if (m_logger) m_logger->Warning(m_error);
}

// Starts from the transfer's code and lets a readable status line override it. In "HTTP/1.1 503
// Service Unavailable" the spaces are at 8 and 12, so the three characters from 9 give 503 and the
// rest from 13 is the message.
void Response::ReadHttpStatus(const Answer& answer) {
    m_httpStatusCode = static_cast<int>(answer.responseCode);
    const web::Headers& headers = answer.headers;
    auto line = headers.find("STATUS");
    if (line == headers.end()) line = headers.find("NULL");
    if (line == headers.end() || line->second.empty()) return;
    const std::string& text = line->second;
    const std::size_t first = text.find(' ');
    const std::size_t second = first == std::string::npos ? first : text.find(' ', first + 1);
    // A line without a second space, such as "HTTP/2 200", keeps the transfer's code and an empty
    // message.
    if (second == std::string::npos) return;
    const auto code = NumberText::ParseInteger<int>(std::string_view(text).substr(first + 1, second - first - 1));
    if (!code) {
        if (m_logger) m_logger->Warning("Can't parse HTTP status code: Input string was not in a correct format.");
        return;
    }
    m_httpStatusCode = *code;
    m_httpStatusMessage = text.substr(second + 1);
}

void Response::ReadUnavailableBody(const std::string& body) {
    const std::optional<Json> parsed = JsonText::Parse(body);
    if (!parsed || !parsed->is_object()) return;
    const JsonPrefs prefs(&*parsed);
    const std::int64_t status = prefs.ValueLong("status", -1);
    const int error = prefs.ValueInt("error", -1);
    const std::string message = prefs.ValueString("message");
    // The -1 defaults make a missing "status" or "error" fail this test. Only a complete refusal
    // (status 0, a positive error and a message) changes the error code; m_error keeps the
    // transfer's text.
    if (error >= 1 && status == 0 && !message.empty()) {
        m_serverError = static_cast<Error>(error);
        if (m_logger) m_logger->Error(message);
    }
}

void Response::AnalyzeResponse(const std::string& body) {
    if (!m_data) {
        Fail("JSON parse result is NULL, text: " + LogMask::JsonText(body));
        return;
    }
    const Json& data = *m_data;
    if (!data.contains("status")) {
        Fail("JSON result doesn't contain key 'status'");
        return;
    }
    try {
        m_status = ToInt64(data["status"]);
    } catch (const std::invalid_argument& failure) {
        if (m_logger) m_logger->Error(std::string("Can't convert 'status' value to int64 value, error: ") + failure.what());
        m_serverError = Error::InternalServerError;
        return;
    }
    // Zero is the server's refusal; any other number, even a negative one, goes on as success.
    if (m_status == 0) {
        m_error = "JSON result 'status' equals to 0";
        if (data.contains("error")) {
            // Stays in place when "error" is no number or does not fit 32 bits: "17" as text gives
            // 17, while 5000000000 leaves InternalServerError.
            int code = static_cast<int>(Error::InternalServerError);
            try {
                const std::int64_t wide = ToInt64(data["error"]);
                if (wide >= INT32_MIN && wide <= INT32_MAX) code = static_cast<int>(wide);
            } catch (const std::invalid_argument&) {
                // An error that is no number is the server's failure.
            }
            m_serverErrorCode = code;
            m_serverError = static_cast<Error>(code);
            m_error += fmt::format(", error: {0} ({1})", code, ErrorName(code));
            // The stored consent is withdrawn before the page opens, so the page already finds it
            // unset.
            if (m_serverError == Error::PlayerEulaNotAccepted) {
                ProfileInfo::SetEULA(false);
                UpwardLink<PageOpener>::Get().OpenPage("EULAInfoPage");
            }
            // Quits and returns at once, skipping the warning and the "banned" check below.
            if (m_serverError == Error::PlayerUnknownToken) {
                GameData::QuitGame();
                return;
            }
        }
        if (m_logger) m_logger->Warning(m_error);
        // The presence of the key decides; its value is not read.
        if (data.contains("banned")) GameData::QuitGame();
        return;
    }
    if (m_logger && m_logger->IsLogEnabled()) m_logger->Log("Response body: " + LogMask::JsonText(body));
    // The one place where the response becomes a success. Nothing below sets it back, so
    // unreadable profile changes cost a warning but the success callback still runs.
    m_haveErrors = false;
    if (data.contains("device") && data["device"].is_string() && !data["device"].get<std::string>().empty()) {
        ProfileInfo::SetAppGuid(data["device"].get<std::string>());
    }
    if (data.contains("profileChanges")) {
        if (data["profileChanges"].is_object()) {
            ProfileInfo::ApplyProfileChanges(data["profileChanges"]);
            // Follows the profile changes so that the refresh comes after the new values are in
            // place.
            UpwardLink<AnalyticsRecord>::Get().Refresh();
        } else {
            if (m_logger) m_logger->Warning("Can't read profile changes from server answer");
        }
    }
}

}  // namespace Http
