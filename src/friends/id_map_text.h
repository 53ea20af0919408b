// The stored form of an id-to-id map: a JSON object with each key's id in decimal as the member
// name and the value's id as a number ({"1205": 88}). Plain functions; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

using IdMap = std::map<std::int32_t, std::int32_t>;

// Nothing for a text that is no JSON object or holds a member that is no such pair.
std::optional<IdMap> IdMapFromText(const std::string& text);
std::string IdMapToText(const IdMap& map);
