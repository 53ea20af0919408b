/*
 * Moves values between a JSON tree and the members of a record, one table row at a time. `Read`
 * and `Write` visit the row's variant and choose the branch at compile time from the alternative
 * it holds: a plain value, a subtree, or a pair of custom functions. Rows hold pointers to their
 * members, so both methods are const and still change the record.
 */
#include "src/core/json_field.h"

#include <cmath>
#include <limits>

#include "platform/engine/json_text.h"
#include "src/core/json_prefs.h"
#include "src/core/number_text.h"

namespace {

// `kPlain` limits T to six types, so the last branch is reached by std::string alone.
template <class T>
T ReadValue(const JsonPrefs& prefs, std::string_view key, const T& fallback) {
    if constexpr (std::is_same_v<T, bool>) {
        return prefs.ValueBool(key, fallback);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return prefs.ValueInt(key, fallback);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return prefs.ValueLong(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return prefs.ValueFloat(key, fallback);
    } else if constexpr (std::is_same_v<T, double>) {
        return prefs.ValueDouble(key, fallback);
    } else {
        return prefs.ValueString(key, fallback);
    }
}

// The lowest integer has no positive counterpart; it stops at the highest.
template <class T>
T WithoutSign(T value) {
    // bool counts as an integral type and is kept out here; it passes through unchanged, like a
    // string.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value == std::numeric_limits<T>::min()) return std::numeric_limits<T>::max();
        return value < 0 ? static_cast<T>(-value) : value;
    } else if constexpr (std::is_floating_point_v<T>) {
        return std::abs(value);
    } else {
        return value;
    }
}

}  // namespace

// Works on a copy, so it can be chained onto a temporary row inside a table. Subtree and custom
// rows do not look at the flag.
JsonField JsonField::Unsigned() const {
    JsonField row = *this;
    row.m_unsigned = true;
    return row;
}

void JsonField::Read(const JsonPrefs& prefs) const {
    std::visit(
        [&](const auto& row) {
            using Kind = std::decay_t<decltype(row)>;
            // The assignment copies the subtree, so the member does not depend on the life of the
            // reader's tree.
            if constexpr (std::is_same_v<Kind, Tree>) {
                *row.member = row.list ? prefs.ValueObjectList(m_key) : prefs.ValueObjectDict(m_key);
            } else if constexpr (std::is_same_v<Kind, Own>) {
                if (row.read) row.read(prefs, m_key);
            } else {
                // `fallbackFrom` is followed only now, so it sees what earlier rows have stored.
                // The sign is dropped after the fallback is chosen: a fallback of -3 on an
                // unsigned row gives 3.
                auto value = ReadValue(prefs, m_key, row.fallbackFrom ? *row.fallbackFrom : row.fallback);
                *row.member = m_unsigned ? WithoutSign(value) : std::move(value);
            }
        },
        m_row);
}

void JsonField::Write(Json& object) const {
    std::visit(
        [&](const auto& row) {
            using Kind = std::decay_t<decltype(row)>;
            const std::string key(m_key);
            if constexpr (std::is_same_v<Kind, Own>) {
                if (row.write) row.write(object, m_key);
            } else if constexpr (std::is_same_v<Kind, Plain<float>>) {
                // Plain assignment would widen 0.1f to 0.10000000149011612, so floats take this
                // conversion first.
                object[key] = NumberText::FloatAsDouble(*row.member);
            } else {
                // Replaces a value already stored under the key. The unsigned flag is not
                // consulted: the member is written as it stands.
                object[key] = *row.member;
            }
        },
        m_row);
}

// Order matters when a row falls back to a member that another row fills: that row has to come
// first.
void ReadFields(const JsonPrefs& prefs, std::span<const JsonField> fields) {
    for (const JsonField& field : fields) field.Read(prefs);
}

void WriteFields(Json& object, std::span<const JsonField> fields) {
    for (const JsonField& field : fields) field.Write(object);
}
