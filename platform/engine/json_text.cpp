#include "platform/engine/json_text.h"

#include <cmath>
#include <limits>
#include <vector>


namespace {

// Builds the tree from the reader's events, applying the number rules above.
class TreeBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    Json root;
    std::string error;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) {
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        return Put(fits ? static_cast<std::int64_t>(value) : std::int64_t{0});
    }
    bool number_float(number_float_t value, const string_t& text) {
        if (text.find('.') == string_t::npos) return Put(std::int64_t{0});
        return Put(std::isfinite(value) ? value : 0.0);
    }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(string_t& name) {
        // operator[] keeps a repeated key where it first stood; the later value replaces the earlier.
        m_key = &(*m_stack.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& failure) {
        error = failure.what();
        if (failure.id == kNumberOverflow) {
            overflowEnd = position;
            overflowToken = token;
        }
        return false;
    }

    static constexpr int kNumberOverflow = 406;
    std::size_t overflowEnd = 0;
    std::string overflowToken;

private:
    Json* Slot() {
        if (m_stack.empty()) return &root;
        Json& parent = *m_stack.back();
        if (parent.is_array()) {
            parent.push_back(nullptr);
            return &parent.back();
        }
        return m_key;
    }
    bool Put(Json value) {
        *Slot() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        if (m_stack.size() >= static_cast<std::size_t>(JsonText::kMaxDepth)) {
            error = "JSON nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
            return false;
        }
        Json* slot = Slot();
        *slot = std::move(container);
        m_stack.push_back(slot);
        return true;
    }
    bool Close() {
        m_stack.pop_back();
        return true;
    }

    std::vector<Json*> m_stack;
    Json* m_key = nullptr;
};

}  // namespace

std::optional<Json> JsonText::Parse(std::string_view text, std::string* error) {
    std::string patched;
    while (true) {
        TreeBuilder builder;
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return std::move(builder.root);
        // A number too large for a double reads as 0 (0.0 with a point): blank it out and read again.
        const std::size_t length = builder.overflowToken.size();
        if (length == 0 || builder.overflowEnd < length || builder.overflowEnd > text.size()) {
            if (error) *error = builder.error;
            return std::nullopt;
        }
        if (patched.empty()) patched.assign(text);
        const std::size_t start = builder.overflowEnd - length;
        const std::string zero = builder.overflowToken.find('.') == std::string::npos ? "0" : "0.0";
        patched.replace(start, length, (zero + std::string(length, ' ')).substr(0, length));
        text = patched;
    }
}

Json JsonText::Read(std::string_view text) {
    std::optional<Json> tree = Parse(text);
    return tree ? std::move(*tree) : Json(Json::value_t::discarded);
}

std::string JsonText::Write(const Json& value) {
    const std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    // The library writes 1e16 as "1e+16", which the number rules above read as the integer 0: a
    // real number gets ".0" before an exponent that has no point in front of it.
    std::string out;
    std::size_t copied = 0;
    bool inString = false;
    bool pointSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '.') {
            pointSeen = true;
        } else if (c == 'e' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9') {
            if (!pointSeen) {
                out.append(text, copied, i - copied);
                out += ".0";
                copied = i;
            }
        } else if (c == ',' || c == ':' || c == '[') {
            pointSeen = false;
        }
    }
    if (copied == 0) return text;
    out.append(text, copied);
    return out;
}
