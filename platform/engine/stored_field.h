// A stored field: one member of a component, data asset or record that the object format reads from
// and writes to JSON, typed by its C++ type through `FieldCodec<T>`. Fields are described once, at
// registration (component_registry.h), and read while a scene, template or asset loads, on the main
// thread. Bad data never throws: the codec logs through the context, naming file and path, and the
// member keeps the value it had.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/json.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"

namespace engine {

class Asset;
class Component;
class GameObject;

// Name -> value of an enumeration, supplied where a field is registered (the enum tables live above
// the platform); without one an enum field takes numbers only.
using EnumLookup = std::function<std::optional<int64_t>(std::string_view)>;

// What a field being read can reach: the error log with its place, the objects and components of the
// file (by id), and the resources (by path).
class FieldReadContext {
public:
  virtual ~FieldReadContext() = default;
  // Logs "<file>: <path>: <message>" at error level.
  void Error(std::string_view message) const;
  // The place of the value being read, for the log; codecs push and pop list indexes and members.
  std::string& Path() { return m_path; }
  void SetFile(std::string file) { m_file = std::move(file); }
  const std::string& File() const { return m_file; }
  const EnumLookup* Enum() const { return m_enum; }
  void SetEnum(const EnumLookup* lookup) { m_enum = lookup; }

  // Null when the file has no object or component with that id.
  virtual GameObject* FindObject(int64_t id) = 0;
  virtual Component* FindComponent(int64_t id) = 0;
  // The asset at a resource path, loaded as `type`; null (and logged by the loader) when missing.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type) = 0;

private:
  std::string m_file;
  std::string m_path;
  const EnumLookup* m_enum = nullptr;
};

// The other way: ids for the objects and components being written. An id of -1 means the target lies
// outside what is written; the writer then keeps it as an external reference when it can.
class FieldWriteContext {
public:
  virtual ~FieldWriteContext() = default;
  virtual Json ObjectReference(const GameObject* target) = 0;
  virtual Json ComponentReference(const Component* target) = 0;
};

// Appends to the context's path for the life of the scope.
class FieldPathScope {
public:
  FieldPathScope(FieldReadContext& context, std::string_view part) : m_path(context.Path()), m_size(m_path.size()) {
    m_path += part;
  }
  ~FieldPathScope() { m_path.resize(m_size); }
  FieldPathScope(const FieldPathScope&) = delete;
  FieldPathScope& operator=(const FieldPathScope&) = delete;

private:
  std::string& m_path;
  size_t m_size;
};

// The JSON type of a value in words, for error lines ("a string", "an array", ...).
std::string_view JsonKindName(const Json& value);

// Records are plain classes registered with KR_RECORD (component_registry.h): a JSON object of fields.
bool ReadRecord(const Json& value, void* record, const std::type_info& type, FieldReadContext& context);
Json WriteRecord(const void* record, const std::type_info& type, FieldWriteContext& context);

// Read: true and `out` set, or false with an error logged and `out` untouched.
// Types without a specialisation below are records.
template <class T, class Enable = void>
struct FieldCodec {
  static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>, "no stored-field codec for this type");
  static bool Read(const Json& value, T& out, FieldReadContext& context) {
    T record{};
    if (!ReadRecord(value, &record, typeid(T), context)) return false;
    out = std::move(record);
    return true;
  }
  static Json Write(const T& value, FieldWriteContext& context) { return WriteRecord(&value, typeid(T), context); }
};

template <>
struct FieldCodec<bool> {
  static bool Read(const Json& value, bool& out, FieldReadContext& context);
  static Json Write(bool value, FieldWriteContext&) { return value; }
};

// All integers go through int64 with a range check, so 300 in a byte field is an error, not 44.
bool ReadInteger(const Json& value, int64_t min, uint64_t max, int64_t& out, FieldReadContext& context);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static bool Read(const Json& value, T& out, FieldReadContext& context) {
    int64_t wide = 0;
    if (!ReadInteger(value, static_cast<int64_t>(std::numeric_limits<T>::min()),
                     static_cast<uint64_t>(std::numeric_limits<T>::max()), wide, context)) {
      return false;
    }
    out = static_cast<T>(wide);
    return true;
  }
  static Json Write(T value, FieldWriteContext&) { return value; }
};

bool ReadNumber(const Json& value, double& out, FieldReadContext& context);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static bool Read(const Json& value, T& out, FieldReadContext& context) {
    double wide = 0.0;
    if (!ReadNumber(value, wide, context)) return false;
    out = static_cast<T>(wide);
    return true;
  }
  static Json Write(T value, FieldWriteContext&) { return value; }
};

// Enums: a number, or a member name when the field was registered with a lookup.
bool ReadEnumValue(const Json& value, int64_t& out, FieldReadContext& context);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static bool Read(const Json& value, T& out, FieldReadContext& context) {
    int64_t wide = 0;
    if (!ReadEnumValue(value, wide, context)) return false;
    if (wide < static_cast<int64_t>(std::numeric_limits<Underlying>::min()) ||
        (wide > 0 && static_cast<uint64_t>(wide) > static_cast<uint64_t>(std::numeric_limits<Underlying>::max()))) {
      context.Error("enum value out of range");
      return false;
    }
    out = static_cast<T>(wide);
    return true;
  }
  static Json Write(T value, FieldWriteContext&) { return static_cast<Underlying>(value); }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const Json& value, std::string& out, FieldReadContext& context);
  static Json Write(const std::string& value, FieldWriteContext&) { return value; }
};

// Vectors, quaternions, colours and rectangles are arrays of their floats in member order: [x, y, z],
// [r, g, b, a], [x, y, width, height].
bool ReadFloats(const Json& value, float* out, size_t count, FieldReadContext& context);

template <class T>
struct FloatArrayCodec {
  static constexpr size_t kCount = sizeof(T) / sizeof(float);
  static bool Read(const Json& value, T& out, FieldReadContext& context) {
    float parts[kCount];
    if (!ReadFloats(value, parts, kCount, context)) return false;
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&out, parts, sizeof(parts));
    return true;
  }
  static Json Write(const T& value, FieldWriteContext&) {
    float parts[kCount];
    std::memcpy(parts, &value, sizeof(parts));
    Json array = Json::array();
    for (float part : parts) array.push_back(part);
    return array;
  }
};

template <> struct FieldCodec<Vector2> : FloatArrayCodec<Vector2> {};
template <> struct FieldCodec<Vector3> : FloatArrayCodec<Vector3> {};
template <> struct FieldCodec<Vector4> : FloatArrayCodec<Vector4> {};
template <> struct FieldCodec<Quaternion> : FloatArrayCodec<Quaternion> {};
template <> struct FieldCodec<Color> : FloatArrayCodec<Color> {};
template <> struct FieldCodec<Rect> : FloatArrayCodec<Rect> {};

// Lists: a JSON array. A bad element logs and stays default, so parallel lists keep their indexes.
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const Json& value, std::vector<T>& out, FieldReadContext& context) {
    if (!value.is_array()) {
      context.Error(std::string("expected an array, got ") + std::string(JsonKindName(value)));
      return false;
    }
    std::vector<T> items(value.size());
    for (size_t i = 0; i < items.size(); ++i) {
      FieldPathScope scope(context, "[" + std::to_string(i) + "]");
      FieldCodec<T>::Read(value[i], items[i], context);
    }
    out = std::move(items);
    return true;
  }
  static Json Write(const std::vector<T>& value, FieldWriteContext& context) {
    Json array = Json::array();
    for (const T& item : value) array.push_back(FieldCodec<T>::Write(item, context));
    return array;
  }
};

// Assets (templates, text and data assets) are held shared and stored by resource path:
// {"asset": "Common/QualityManager"}; null is no asset.
bool ReadAssetPath(const Json& value, std::string& path, FieldReadContext& context);
Json WriteAssetPath(const Asset* asset);

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static bool Read(const Json& value, std::shared_ptr<T>& out, FieldReadContext& context) {
    std::string path;
    if (!ReadAssetPath(value, path, context)) return false;
    if (path.empty()) {
      out.reset();
      return true;
    }
    std::shared_ptr<Asset> asset = context.LoadAsset(path, typeid(T));
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
      context.Error("no asset of the field's type at \"" + path + "\"");
      return false;
    }
    out = std::move(typed);
    return true;
  }
  static Json Write(const std::shared_ptr<T>& value, FieldWriteContext&) { return WriteAssetPath(value.get()); }
};

// One stored field of a class, with the member pointer hidden behind two functions.
struct FieldInfo {
  std::string name;
  std::function<void(void* owner, const Json& value, FieldReadContext& context)> read;
  std::function<Json(const void* owner, FieldWriteContext& context)> write;
};

template <class Owner, class T>
FieldInfo MakeField(std::string name, T Owner::*member, EnumLookup lookup = {}) {
  FieldInfo info;
  info.name = std::move(name);
  info.read = [member, lookup = std::move(lookup)](void* owner, const Json& value, FieldReadContext& context) {
    context.SetEnum(lookup ? &lookup : nullptr);
    FieldCodec<T>::Read(value, static_cast<Owner*>(owner)->*member, context);
    context.SetEnum(nullptr);
  };
  info.write = [member](const void* owner, FieldWriteContext& context) {
    return FieldCodec<T>::Write(static_cast<const Owner*>(owner)->*member, context);
  };
  return info;
}

}  // namespace engine
