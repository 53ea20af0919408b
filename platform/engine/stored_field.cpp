/*
 * Holds the parts of the field codecs that need no template: each reader checks the JSON type,
 * then the value, and writes its output only once both are good. Failures go through the context,
 * which puts file and path before the message. The templates in the header narrow the wide results
 * (int64, double) to the member's own type.
 */
#include "platform/engine/stored_field.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/asset.h"
#include "platform/engine/debug.h"

namespace engine {

void FieldReadContext::Error(std::string_view message) const {
  Debug::LogError(fmt::format("{0}: {1}: {2}", m_file, m_path, message));
}

std::string_view JsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a fractional number";
    default: return "an unreadable value";
  }
}

namespace {

void WrongType(const Json& value, std::string_view expected, FieldReadContext& context) {
  context.Error(fmt::format("expected {0}, got {1}", expected, JsonKindName(value)));
}

}  // namespace

bool FieldCodec<bool>::Read(const Json& value, bool& out, FieldReadContext& context) {
  if (!value.is_boolean()) {
    WrongType(value, "a boolean", context);
    return false;
  }
  out = value.get<bool>();
  return true;
}

// Unsigned is tested first because the JSON library counts unsigned numbers as integers too. That
// branch skips `min`, which is zero or less for the integer and enum codecs.
bool ReadInteger(const Json& value, int64_t min, uint64_t max, int64_t& out, FieldReadContext& context) {
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    if (number > max) {
      context.Error(fmt::format("{0} is out of range {1}..{2}", number, min, max));
      return false;
    }
    // A value above the int64 maximum, possible for a uint64 field, wraps to a negative here; the
    // codec's cast back to uint64 restores it.
    out = static_cast<int64_t>(number);
    return true;
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    // The sign test keeps negatives out of the unsigned comparison: -5 cast to uint64 would be
    // huge and fail a maximum of 127.
    if (number < min || (number > 0 && static_cast<uint64_t>(number) > max)) {
      context.Error(fmt::format("{0} is out of range {1}..{2}", number, min, max));
      return false;
    }
    out = number;
    return true;
  }
  WrongType(value, "an integer", context);
  return false;
}

// Whole numbers pass as well, so 3 reads as 3.0.
bool ReadNumber(const Json& value, double& out, FieldReadContext& context) {
  if (!value.is_number()) {
    WrongType(value, "a number", context);
    return false;
  }
  out = value.get<double>();
  return true;
}

bool ReadEnumValue(const Json& value, int64_t& out, FieldReadContext& context) {
  // Without a lookup a string falls through to the type error at the end.
  if (value.is_string() && context.Enum() != nullptr) {
    const std::string& name = value.get_ref<const std::string&>();
    if (std::optional<int64_t> member = (*context.Enum())(name)) {
      out = *member;
      return true;
    }
    context.Error(fmt::format("\"{0}\" is no member of the enumeration", name));
    return false;
  }
  // Bounded by int64 alone here; the enum codec then checks the enumeration's underlying type.
  if (value.is_number_integer() || value.is_number_unsigned()) {
    return ReadInteger(value, std::numeric_limits<int64_t>::min(),
                       static_cast<uint64_t>(std::numeric_limits<int64_t>::max()), out, context);
  }
  WrongType(value, context.Enum() != nullptr ? "a member name or number" : "a number", context);
  return false;
}

bool FieldCodec<std::string>::Read(const Json& value, std::string& out, FieldReadContext& context) {
  if (!value.is_string()) {
    WrongType(value, "a string", context);
    return false;
  }
  out = value.get<std::string>();
  return true;
}

bool ReadFloats(const Json& value, float* out, size_t count, FieldReadContext& context) {
  if (!value.is_array() || value.size() != count) {
    WrongType(value, fmt::format("an array of {0} numbers", count), context);
    return false;
  }
  // All elements are checked before the first is stored, so a bad one leaves `out` untouched.
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) {
      WrongType(value, fmt::format("an array of {0} numbers", count), context);
      return false;
    }
  }
  for (size_t i = 0; i < count; ++i) out[i] = value[i].get<float>();
  return true;
}

// An empty path tells the caller "no asset" and comes from null alone; an empty \"asset\" string
// is refused, so it can't pass for null.
bool ReadAssetPath(const Json& value, std::string& path, FieldReadContext& context) {
  if (value.is_null()) {
    path.clear();
    return true;
  }
  const auto member = value.is_object() ? value.find("asset") : value.end();
  if (!value.is_object() || member == value.end() || !member->is_string() || member->get_ref<const std::string&>().empty()) {
    context.Error(fmt::format("expected {{\"asset\": \"<resource path>\"}} or null, got {0}", JsonKindName(value)));
    return false;
  }
  path = member->get<std::string>();
  return true;
}

Json WriteAssetPath(const Asset* asset) {
  // An asset without a path has nothing to be found by later, so it is stored as null and reads
  // back as no asset.
  if (asset == nullptr || asset->path().empty()) return nullptr;
  // A list of pairs that each start with a string becomes a JSON object, not an array.
  return Json{{"asset", asset->path()}};
}

}  // namespace engine
