// The game server's answer as a request receives it: the input's first line is the HTTP status
// line, the rest the body, signed as the server signs it, so each body reaches the envelope's
// checks and effects (status, error code, device id, profile changes). A failure must say why,
// and a success must hold the answer's object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/web/web_request.h"
#include "src/data/profile_info.h"
#include "src/server/manager.h"
#include "src/server/request.h"
#include "src/server/response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kr_fuzz::QuietLog();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view statusLine = lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd);
    const std::string body(lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1));
    const std::string sent = "fuzz";
    web::Headers headers;
    if (!statusLine.empty()) headers["STATUS"] = std::string(statusLine);
    headers[Http::Manager::signatureHeader] = Http::Manager::computeHash(sent + body);
    const std::string noError;

    ProfileInfo::LoadDefaults();
    Http::Request request("http://127.0.0.1/fuzz");
    request.Headers()[Http::Manager::signatureHeader] = sent;
    const Http::Response response(request, {200, headers, body, noError});
    kr_fuzz::Check(response.HaveErrors() ? !response.error().empty() || response.ServerError() != Http::Error::NoError
                                         : response.Data() != nullptr);
    return 0;
}
