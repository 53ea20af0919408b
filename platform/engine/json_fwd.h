// `Json` by name only, for headers that pass trees by reference or pointer; sources that read or
// build trees include platform/engine/json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;
