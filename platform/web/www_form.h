// An ordered form of name/value texts sent as an application/x-www-form-urlencoded UTF-8 body.
// Names may repeat; the body is built in insertion order, so what is signed is what is sent.
// Plain value owned by its request; one thread at a time.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

class WWWForm {
public:
    using Field = std::pair<std::string, std::string>;

    void AddField(std::string name, std::string value) { m_fields.emplace_back(std::move(name), std::move(value)); }
    const std::vector<Field>& Fields() const { return m_fields; }
    bool empty() const { return m_fields.empty(); }

    // "name=value" pairs, each side encoded, joined by "&".
    std::string Data() const;
    // Appends the body to `out` (no allocation once `out` has room).
    void AppendData(std::string& out) const;

    // Form encoding: letters, digits and "*-._" stay, a space becomes "+", every other byte "%XX".
    static void AppendEncoded(std::string& out, std::string_view text);
    static std::string Encode(std::string_view text);
    // The reverse; a "%" not followed by two hexadecimal digits stays as it is.
    static std::string Decode(std::string_view text);

private:
    std::vector<Field> m_fields;
};

}  // namespace web
