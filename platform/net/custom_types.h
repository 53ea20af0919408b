// The process's registry of custom types: each one-byte code names a type with its writer and
// reader, registered once at start-up (the game registers 'A', 'T', 'B', 'D', 'R'). The codec asks
// it to turn objects into bytes and bytes into objects; codes nobody registered travel as raw bytes.
// Register on the main thread before the first message; lookups may then come from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/net/value.h"

namespace net {

class CustomTypes {
public:
    using Serializer = std::function<ByteArray(const void* object)>;
    // Returns null when the bytes are not a valid object of the type.
    using Deserializer = std::function<std::shared_ptr<const void>(std::span<const uint8_t> bytes)>;

    struct Entry {
        uint8_t code = 0;
        std::type_index type = typeid(void);
        Serializer serialize;
        Deserializer deserialize;
    };

    // Registers T under `code`; a later registration of the same code or type replaces the earlier.
    // The reader returns no value when the bytes do not form a T.
    template <class T>
    static void Register(uint8_t code, std::function<ByteArray(const T&)> serialize,
                         std::function<std::optional<T>(std::span<const uint8_t>)> deserialize) {
        Entry entry;
        entry.code = code;
        entry.type = typeid(T);
        entry.serialize = [serialize](const void* object) { return serialize(*static_cast<const T*>(object)); };
        entry.deserialize = [deserialize](std::span<const uint8_t> bytes) -> std::shared_ptr<const void> {
            std::optional<T> object = deserialize(bytes);
            if (!object) return nullptr;
            return std::make_shared<const T>(std::move(*object));
        };
        Add(std::move(entry));
    }

    // Registers a record type by its own `TYPE_CODE`, `Serialize` and `Deserialize(bytes, &error)`:
    // bytes that do not form one are refused with one line "<name> refused: <why>", which drops
    // the message holding them. A writer that reports an error logs "<name> not written: <why>".
    template <class T>
    static void RegisterRecord(const char* name) {
        Register<T>(
            T::TYPE_CODE,
            [name](const T& record) {
                if constexpr (requires(std::string* error) { T::Serialize(record, error); }) {
                    std::string error;
                    ByteArray bytes = T::Serialize(record, &error);
                    if (!error.empty()) engine::Debug::LogError(fmt::format("{0} not written: {1}", name, error));
                    return bytes;
                } else {
                    static_cast<void>(name);
                    return T::Serialize(record);
                }
            },
            [name](std::span<const uint8_t> bytes) {
                std::string error;
                std::optional<T> record = T::Deserialize(bytes, &error);
                if (!record) engine::Debug::LogError(fmt::format("{0} refused: {1}", name, error));
                return record;
            });
    }

    // A value holding `object` under the code registered for T; null when T is not registered.
    template <class T>
    static Value Make(T object) {
        const Entry* entry = FindType(typeid(T));
        if (entry == nullptr) return Value();
        CustomValue custom;
        custom.code = entry->code;
        custom.type = typeid(T);
        custom.object = std::make_shared<const T>(std::move(object));
        return Value(std::move(custom));
    }

    static const Entry* FindCode(uint8_t code);
    static const Entry* FindType(std::type_index type);
    // The bytes of a custom value: its object through the registered writer, or its raw bytes.
    static ByteArray BytesOf(const CustomValue& value);
    // Forgets every registration (tests, and the game's own reset).
    static void Clear();

private:
    static void Add(Entry entry);
};

}  // namespace net
