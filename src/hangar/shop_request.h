// The shops' one form post to the game server: the fields in the given order, the answer's profile
// changes applied by the server client before `answered` runs. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Http {
class Response;
}

namespace ShopRequest {

using Fields = std::vector<std::pair<std::string, std::string>>;
// `response` is null when nothing could be sent.
using Answered = std::function<void(bool success, const Http::Response* response)>;

// Without the server client nothing is sent and `answered` runs at once with a failure.
void Post(std::string_view path, const Fields& fields, Answered answered);

}  // namespace ShopRequest
