// One row of a record table: a key path read through `JsonPrefs`, the member it fills and what a
// missing key gives. A record section is an array of rows, read by one loop and, where the record
// is saved, written by another from the same rows, so each key is named once. Rows refer to their
// members, which must outlive them; one thread at a time, as the records they fill.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/engine/json_fwd.h"

class JsonPrefs;

class JsonField {
public:
    // For a member with rules of its own: reads the key into it, or writes it under the key.
    using Reader = void (*)(const JsonPrefs& prefs, std::string_view key);
    using Writer = void (*)(Json& object, std::string_view key);

    template <class T>
    static constexpr bool kPlain = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                                   std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                                   std::is_same_v<T, double> || std::is_same_v<T, std::string>;

    // A missing key (or a value that does not convert) gives `fallback`.
    template <class T>
        requires kPlain<T>
    JsonField(std::string_view key, T& member, std::type_identity_t<T> fallback)
        : m_key(key), m_row(Plain<T>{&member, std::move(fallback), nullptr}) {}

    // A missing key leaves the member as it is.
    template <class T>
        requires kPlain<T>
    static JsonField Current(std::string_view key, T& member) {
        return FallbackTo(key, member, member);
    }

    // A missing key gives what `source` holds when the row is read.
    template <class T>
        requires kPlain<T>
    static JsonField FallbackTo(std::string_view key, T& member, const T& source) {
        return JsonField(key, Row(Plain<T>{&member, T{}, &source}));
    }
    template <class T>
    static JsonField FallbackTo(std::string_view key, T& member, const T&& source) = delete;

    // The object or list at the key, an empty one when it is missing or of another kind.
    static JsonField Object(std::string_view key, Json& member) { return JsonField(key, Row(Tree{&member, false})); }
    static JsonField List(std::string_view key, Json& member) { return JsonField(key, Row(Tree{&member, true})); }

    // A row that reads or writes through its own functions; either may be null (nothing done).
    static JsonField Custom(std::string_view key, Reader read, Writer write = nullptr) {
        return JsonField(key, Row(Own{read, write}));
    }

    // The same row, keeping a number without its sign (the lowest integer as the highest).
    JsonField Unsigned() const;

    std::string_view Key() const { return m_key; }
    void Read(const JsonPrefs& prefs) const;
    // Writes the member under the key as one name (a key with "/" is not split into a path).
    void Write(Json& object) const;

private:
    template <class T>
    struct Plain {
        T* member;
        T fallback;
        const T* fallbackFrom;  // read at read time instead of `fallback` when set
    };
    struct Tree {
        Json* member;
        bool list;
    };
    struct Own {
        Reader read;
        Writer write;
    };
    using Row = std::variant<Plain<bool>, Plain<std::int32_t>, Plain<std::int64_t>, Plain<float>, Plain<double>,
                             Plain<std::string>, Tree, Own>;

    JsonField(std::string_view key, Row row) : m_key(key), m_row(std::move(row)) {}

    std::string_view m_key;
    Row m_row;
    bool m_unsigned = false;
};

// Every row in table order; a row that throws stops the loop, and the rows before it keep their values.
void ReadFields(const JsonPrefs& prefs, std::span<const JsonField> fields);
void WriteFields(Json& object, std::span<const JsonField> fields);
