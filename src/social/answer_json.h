// Readings of the social networks' answers, which come as JSON text of any shape: the parse that
// tells "no JSON" apart, and values read as text or flag with a default whatever their type.
// Pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/json.h"

namespace SocialAnswer {

// The parsed answer, or none when the text is no JSON.
std::optional<Json> Parse(std::string_view text);
// The value at a "/"-separated path of object keys and list indices, or null.
const Json* At(const Json& root, std::string_view path);
// A text as it stands, a number or flag in its JSON form, anything else (or null) the empty text.
std::string Text(const Json* node);
// A flag, or a number that is not 0; anything else is false.
bool Flag(const Json* node);

}  // namespace SocialAnswer
