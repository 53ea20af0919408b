/*
 * Builds a form body from the stored fields and converts single texts to and from form encoding.
 * Data and Encode both go through AppendEncoded, so a text gets the same bytes alone or in a body.
 * Decode takes one name or value: split a body at "&" and "=" first, since decoding can bring
 * those characters back.
 */
#include "platform/web/www_form.h"

#include "platform/engine/hex.h"

namespace web {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool Keeps(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
           c == '.' || c == '_';
}

}  // namespace

std::string WWWForm::Data() const {
    std::string out;
    AppendData(out);
    return out;
}

void WWWForm::AppendData(std::string& out) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0) out += '&';
        AppendEncoded(out, m_fields[i].first);
        out += '=';
        AppendEncoded(out, m_fields[i].second);
    }
}

void WWWForm::AppendEncoded(std::string& out, std::string_view text) {
    for (const char ch : text) {
        // Unsigned, so a byte of 0x80 or more gives a digit index of 8 to 15 below and not a
        // negative one: 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (Keeps(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

std::string WWWForm::Encode(std::string_view text) {
    std::string out;
    AppendEncoded(out, text);
    return out;
}

std::string WWWForm::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // Only a bare plus means a space; a literal one arrives as "%2B".
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && engine::HexValue(text[i + 1]) >= 0 && engine::HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(engine::HexValue(text[i + 1]) * 16 + engine::HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace web
