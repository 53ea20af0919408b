#include "platform/net/value_codec.h"

#include <tuple>

#include "platform/net/custom_types.h"
#include "platform/net/field_codec.h"

namespace net {

namespace {

// The body of each kind, in tag order: the one table both directions walk.
using Bodies = std::tuple<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                          engine::Vector2, engine::Vector3, engine::Quaternion, ByteArray, IntArray, StringArray,
                          ObjectArray, Hashtable, CustomValue>;
static_assert(std::tuple_size_v<Bodies> == kValueTypeCount);

// Calls `f(std::type_identity<Body>{})` with the body type of `tag`; false for a tag past the last.
template <size_t I = 0, class F>
bool WithBodyType(size_t tag, F&& f) {
    if constexpr (I < kValueTypeCount) {
        if (tag != I) return WithBodyType<I + 1>(tag, f);
        f(std::type_identity<std::tuple_element_t<I, Bodies>>{});
        return true;
    } else {
        return false;
    }
}

// A custom body is its code and the bytes of the registered writer (or the raw bytes it came with);
// the reader turns them back into the registered object where the code has one.
void EncodeCustom(FieldWriter<>& out, const CustomValue& custom) {
    const ByteArray bytes = CustomTypes::BytesOf(custom);
    out("code", custom.code)("bytes", bytes);
}

CustomValue DecodeCustom(Reader& r) {
    CustomValue custom;
    std::span<const uint8_t> bytes;
    FieldReader<> in(r);
    in("code", custom.code)("bytes", bytes);
    if (!r.Ok()) return {};
    if (const CustomTypes::Entry* entry = CustomTypes::FindCode(custom.code)) {
        custom.object = entry->deserialize(bytes);
        if (!custom.object) r.Fail("custom type's reader refused its bytes");
        custom.type = entry->type;
    } else {
        custom.bytes.assign(bytes.begin(), bytes.end());
    }
    return custom;
}

Value Decode(Reader& r) {
    const uint8_t tag = r.ReadU8();
    Value value;
    if (!r.Ok()) return value;
    const bool known = WithBodyType(tag, [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_same_v<T, CustomValue>) {
            value = Value(DecodeCustom(r));
        } else if constexpr (!std::is_same_v<T, std::monostate>) {
            T body{};
            FieldReader<> in(r);
            in("", body);
            value = Value(std::move(body));
        }
    });
    if (!known) r.Fail("unknown value tag");
    return value;
}

}  // namespace

void EncodeValue(Writer& writer, const Value& value) {
    const auto tag = static_cast<uint8_t>(value.Type());
    writer.WriteU8(tag);
    FieldWriter<> out(writer);
    WithBodyType(tag, [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_same_v<T, CustomValue>) EncodeCustom(out, *value.Get<T>());
        else out("", *value.Get<T>());
    });
}

Value DecodeValue(Reader& reader) {
    if (!reader.EnterNested(kMaxDepth, "values nested too deeply")) return {};
    Value value = Decode(reader);
    reader.LeaveNested();
    if (!reader.Ok()) return {};
    return value;
}

ByteArray EncodeValue(const Value& value) {
    Writer writer;
    EncodeValue(writer, value);
    return writer.Take();
}

std::optional<Value> DecodeValue(std::span<const uint8_t> bytes, std::string* error) {
    Reader reader(bytes);
    Value value = DecodeValue(reader);
    if (reader.Ok() && !reader.AtEnd()) reader.Fail("bytes after the value");
    if (!reader.Ok()) {
        if (error != nullptr) *error = reader.Error();
        return std::nullopt;
    }
    return value;
}

}  // namespace net
