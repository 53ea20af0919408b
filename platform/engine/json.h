// The one adapter over the JSON library: every part of the client reads and writes JSON as `Json`.
// Parse with exceptions off (`Json::parse(text, nullptr, false)`); a discarded value means "nothing".
// Values are plain data: any thread may use its own.
#pragma once

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;
