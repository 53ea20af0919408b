#include "platform/net/value_codec.h"

#include "platform/net/custom_types.h"

namespace net {

namespace {

// Smallest encoded size of one element, so a count can be checked before anything is reserved.
constexpr size_t kMinValueSize = 1;
constexpr size_t kMinStringSize = 4;
constexpr size_t kMinHashEntrySize = kMinStringSize + kMinValueSize;

void Encode(Writer& w, const Value& value) {
    w.WriteU8(static_cast<uint8_t>(value.Type()));
    switch (value.Type()) {
        case ValueType::Null: break;
        case ValueType::Bool: w.WriteU8(*value.Get<bool>() ? 1 : 0); break;
        case ValueType::Byte: w.WriteU8(*value.Get<uint8_t>()); break;
        case ValueType::Short: w.WriteI16(*value.Get<int16_t>()); break;
        case ValueType::Int: w.WriteI32(*value.Get<int32_t>()); break;
        case ValueType::Long: w.WriteI64(*value.Get<int64_t>()); break;
        case ValueType::Float: w.WriteF32(*value.Get<float>()); break;
        case ValueType::Double: w.WriteF64(*value.Get<double>()); break;
        case ValueType::String: w.WriteString(*value.Get<std::string>()); break;
        case ValueType::Vector2: {
            const auto& v = *value.Get<engine::Vector2>();
            w.WriteF32(v.x);
            w.WriteF32(v.y);
            break;
        }
        case ValueType::Vector3: {
            const auto& v = *value.Get<engine::Vector3>();
            w.WriteF32(v.x);
            w.WriteF32(v.y);
            w.WriteF32(v.z);
            break;
        }
        case ValueType::Quaternion: {
            const auto& q = *value.Get<engine::Quaternion>();
            w.WriteF32(q.x);
            w.WriteF32(q.y);
            w.WriteF32(q.z);
            w.WriteF32(q.w);
            break;
        }
        case ValueType::ByteArray: {
            const auto& bytes = *value.Get<ByteArray>();
            w.WriteU32(static_cast<uint32_t>(bytes.size()));
            w.WriteBytes(bytes);
            break;
        }
        case ValueType::IntArray: {
            const auto& ints = *value.Get<IntArray>();
            w.WriteU32(static_cast<uint32_t>(ints.size()));
            for (int32_t i : ints) w.WriteI32(i);
            break;
        }
        case ValueType::StringArray: {
            const auto& strings = *value.Get<StringArray>();
            w.WriteU32(static_cast<uint32_t>(strings.size()));
            for (const std::string& s : strings) w.WriteString(s);
            break;
        }
        case ValueType::ObjectArray: {
            const auto& items = *value.Get<ObjectArray>();
            w.WriteU32(static_cast<uint32_t>(items.size()));
            for (const Value& item : items) Encode(w, item);
            break;
        }
        case ValueType::Hashtable: {
            const auto& table = *value.Get<Hashtable>();
            w.WriteU32(static_cast<uint32_t>(table.Size()));
            for (const auto& [key, item] : table) {
                w.WriteString(key);
                Encode(w, item);
            }
            break;
        }
        case ValueType::Custom: {
            const auto& custom = *value.Get<CustomValue>();
            const ByteArray bytes = CustomTypes::BytesOf(custom);
            w.WriteU8(custom.code);
            w.WriteU32(static_cast<uint32_t>(bytes.size()));
            w.WriteBytes(bytes);
            break;
        }
    }
}

Value Decode(Reader& r, int depth) {
    if (depth > kMaxDepth) {
        r.Fail("values nested too deeply");
        return {};
    }
    const uint8_t tag = r.ReadU8();
    if (!r.Ok()) return {};
    switch (static_cast<ValueType>(tag)) {
        case ValueType::Null: return {};
        case ValueType::Bool: {
            const uint8_t b = r.ReadU8();
            if (b > 1) r.Fail("bool that is neither 0 nor 1");
            return Value(b == 1);
        }
        case ValueType::Byte: return Value(r.ReadU8());
        case ValueType::Short: return Value(r.ReadI16());
        case ValueType::Int: return Value(r.ReadI32());
        case ValueType::Long: return Value(r.ReadI64());
        case ValueType::Float: return Value(r.ReadF32());
        case ValueType::Double: return Value(r.ReadF64());
        case ValueType::String: return Value(r.ReadString());
        case ValueType::Vector2: {
            engine::Vector2 v;
            v.x = r.ReadF32();
            v.y = r.ReadF32();
            return Value(v);
        }
        case ValueType::Vector3: {
            engine::Vector3 v;
            v.x = r.ReadF32();
            v.y = r.ReadF32();
            v.z = r.ReadF32();
            return Value(v);
        }
        case ValueType::Quaternion: {
            engine::Quaternion q;
            q.x = r.ReadF32();
            q.y = r.ReadF32();
            q.z = r.ReadF32();
            q.w = r.ReadF32();
            return Value(q);
        }
        case ValueType::ByteArray: {
            const uint32_t count = r.ReadCount(1);
            auto bytes = r.ReadBytes(count);
            return Value(ByteArray(bytes.begin(), bytes.end()));
        }
        case ValueType::IntArray: {
            const uint32_t count = r.ReadCount(4);
            IntArray ints;
            ints.reserve(count);
            for (uint32_t i = 0; i < count && r.Ok(); ++i) ints.push_back(r.ReadI32());
            return Value(std::move(ints));
        }
        case ValueType::StringArray: {
            const uint32_t count = r.ReadCount(kMinStringSize);
            StringArray strings;
            strings.reserve(count);
            for (uint32_t i = 0; i < count && r.Ok(); ++i) strings.push_back(r.ReadString());
            return Value(std::move(strings));
        }
        case ValueType::ObjectArray: {
            const uint32_t count = r.ReadCount(kMinValueSize);
            ObjectArray items;
            items.reserve(count);
            for (uint32_t i = 0; i < count && r.Ok(); ++i) items.push_back(Decode(r, depth + 1));
            return Value(std::move(items));
        }
        case ValueType::Hashtable: {
            const uint32_t count = r.ReadCount(kMinHashEntrySize);
            Hashtable table;
            table.Reserve(count);
            for (uint32_t i = 0; i < count && r.Ok(); ++i) {
                std::string key = r.ReadString();
                Value item = Decode(r, depth + 1);
                if (r.Ok() && table.Contains(key)) r.Fail("hashtable key repeated");
                table.Set(std::move(key), std::move(item));
            }
            return Value(std::move(table));
        }
        case ValueType::Custom: {
            CustomValue custom;
            custom.code = r.ReadU8();
            const uint32_t length = r.ReadCount(1);
            auto bytes = r.ReadBytes(length);
            if (!r.Ok()) return {};
            if (const CustomTypes::Entry* entry = CustomTypes::FindCode(custom.code)) {
                custom.object = entry->deserialize(bytes);
                if (!custom.object) {
                    r.Fail("custom type's reader refused its bytes");
                    return {};
                }
                custom.type = entry->type;
            } else {
                custom.bytes.assign(bytes.begin(), bytes.end());
            }
            return Value(std::move(custom));
        }
    }
    r.Fail("unknown value tag");
    return {};
}

}  // namespace

void EncodeValue(Writer& writer, const Value& value) { Encode(writer, value); }

Value DecodeValue(Reader& reader) {
    Value value = Decode(reader, 0);
    if (!reader.Ok()) return {};
    return value;
}

ByteArray EncodeValue(const Value& value) {
    Writer writer;
    Encode(writer, value);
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
