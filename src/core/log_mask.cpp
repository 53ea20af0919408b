/*
 * Rebuilds forms, JSON texts and URLs as strings for the log, putting `kMask` where a secret value
 * stood. Each of the four builders asks `IsSecret` about a name and copies the rest through, so a
 * name added to the tables takes effect in all of them. The JSON pass is a scan over string
 * literals, not a parser, which lets it work on broken text too. Nothing is kept between calls.
 */
#include "src/core/log_mask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

// Only the character from `name` is lowered, so `suffix` must be given in lower case: "authToken"
// matches "token", but an ending stored as "Token" would match nothing.
bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    return name.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Names that are secrets although they do not say so: the "device" id that stands for the player's
// account, the option keys of the ads and push services and the social networks' login signatures.
constexpr std::array<std::string_view, 11> kSecretNames = {"device",    "gameId",      "appCode", "gcmId",
                                                           "androidGcmSenderId", "signature", "session_key",
                                                           "params",    "sig",         "auth_sig", "auth_key"};
// Endings that make any name a secret.
constexpr std::array<std::string_view, 7> kSecretEndings = {"token", "password", "secret", "sdkkey",
                                                             "appkey", "apikey", "devkey"};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The end of the string literal starting at `quote` (one past its closing quote), or npos.
std::size_t StringEnd(std::string_view text, std::size_t quote) {
    for (std::size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // Skips the character after a backslash, so an escaped quote does not end the literal
            // and the second of two backslashes does not escape what follows.
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// The listed names must match exactly, case included, while the endings ignore case: "gameId" is
// secret and "gameid" is not, but "TOKEN" and "userToken" both are.
bool LogMask::IsSecret(std::string_view name) {
    if (std::ranges::find(kSecretNames, name) != kSecretNames.end()) return true;
    return std::ranges::any_of(kSecretEndings, [name](std::string_view ending) { return EndsWithNoCase(name, ending); });
}

std::string LogMask::FormLines(const web::WWWForm& form) {
    std::string out;
    for (const auto& [name, value] : form.Fields()) {
        // Every pair adds at least its '=', so `out` is empty only before the first pair, even
        // when a name and its value are both empty.
        if (!out.empty()) out += '\n';
        out += name;
        out += '=';
        out += IsSecret(name) ? kMask : std::string_view(value);
    }
    return out;
}

std::string LogMask::FormBody(const web::WWWForm& form) {
    std::string out;
    for (const auto& [name, value] : form.Fields()) {
        if (!out.empty()) out += '&';
        web::WWWForm::AppendEncoded(out, name);
        out += '=';
        if (IsSecret(name)) {
            // The mask is appended without encoding, so it reads the same here as in the other
            // texts; names and open values are encoded.
            out += kMask;
        } else {
            web::WWWForm::AppendEncoded(out, value);
        }
    }
    return out;
}

// Copies the text literal by literal and replaces a value only when the literal before it is
// followed by a colon and names a secret. For example, {"token": 12, "n": 1} becomes {"token":
// "***", "n": 1}.
std::string LogMask::JsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const std::size_t end = StringEnd(text, i);
        if (end == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::string_view literal = text.substr(i, end - i);
        out.append(literal);
        i = end;
        std::size_t colon = i;
        while (colon < text.size() && IsBlank(text[colon])) ++colon;
        // Only a literal followed by a colon is a member name; its quotes are cut off before the
        // lookup. On `continue`, `i` already stands past the literal, so a string value is copied
        // once and never taken for a name.
        if (colon >= text.size() || text[colon] != ':' || !IsSecret(literal.substr(1, literal.size() - 2))) continue;
        std::size_t value = colon + 1;
        while (value < text.size() && IsBlank(text[value])) ++value;
        std::size_t valueEnd = value;
        if (value < text.size() && text[value] == '"') {
            valueEnd = StringEnd(text, value);
            // A string value cut off before its closing quote is masked through to the end of the
            // text, so no part of it gets out.
            if (valueEnd == std::string_view::npos) valueEnd = text.size();
        } else {
            while (valueEnd < text.size() && text[valueEnd] != ',' && text[valueEnd] != '}' && text[valueEnd] != ']' &&
                   !IsBlank(text[valueEnd])) {
                ++valueEnd;
            }
        }
        // Copies the colon and the blanks around it unchanged, which keeps the layout of the text.
        // The mask is then written in quotes even for a number, so the member still has a valid
        // JSON value.
        out.append(text.substr(i, value - i));
        out += '"';
        out += kMask;
        out += '"';
        i = valueEnd;
    }
    return out;
}

// Masks the value of every query name that `IsSecret` accepts, comparing names as they are
// written, without decoding. "x?a=1&token=7" gives "x?a=1&token=***"; a part without '=' is copied
// whole.
std::string LogMask::Url(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    bool first = true;
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view pair = rest.substr(0, amp);
        if (!first) out += '&';
        first = false;
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && IsSecret(pair.substr(0, equals))) {
            out.append(pair.substr(0, equals + 1));
            out += kMask;
        } else {
            out.append(pair);
        }
        // The test comes after the pair is written because the last pair has no '&' behind it. A
        // trailing '&' leads to one more round with an empty pair, which keeps that '&' in the
        // result.
        if (amp == std::string_view::npos) break;
        rest = rest.substr(amp + 1);
    }
    return out;
}
