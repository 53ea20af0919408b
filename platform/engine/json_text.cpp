#include "platform/engine/json_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// Builds the tree from the reader's events, applying the number rules above. Finished values wait
// on one flat stack (keys on another) until their container ends; the container is then made once,
// reserved to its size, and takes them by move. Inserting into a growing ordered object instead
// would copy every finished member and its subtree at each growth (its pairs cannot be moved).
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
    bool start_object(std::size_t) { return Open(); }
    bool key(string_t& name) {
        m_keys.push_back(std::move(name));
        return true;
    }
    bool end_object() {
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        Json object(Json::value_t::object);
        Fill(object.get_ref<Json::object_t&>(), frame);
        m_values.resize(frame.values);
        m_keys.resize(frame.keys);
        return Put(std::move(object));
    }
    bool start_array(std::size_t) { return Open(); }
    bool end_array() {
        const Frame frame = m_frames.back();
        m_frames.pop_back();
        Json array(Json::value_t::array);
        auto& elements = array.get_ref<Json::array_t&>();
        elements.reserve(m_values.size() - frame.values);
        for (std::size_t i = frame.values; i < m_values.size(); ++i) elements.push_back(std::move(m_values[i]));
        m_values.resize(frame.values);
        return Put(std::move(array));
    }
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
    struct Frame {
        std::size_t values;
        std::size_t keys;
    };

    bool Put(Json value) {
        if (m_frames.empty()) {
            root = std::move(value);
        } else {
            m_values.push_back(std::move(value));
        }
        return true;
    }
    bool Open() {
        if (m_frames.size() >= static_cast<std::size_t>(JsonText::kMaxDepth)) {
            error = "JSON nested deeper than " + std::to_string(JsonText::kMaxDepth) + " levels";
            return false;
        }
        m_frames.push_back({m_values.size(), m_keys.size()});
        return true;
    }
    // A repeated key keeps the place where it first stood and takes the later value.
    void Fill(Json::object_t& object, const Frame& frame) {
        const std::size_t count = m_values.size() - frame.values;
        object.reserve(count);
        const bool repeats = HasRepeatedKey(frame.keys, count);
        for (std::size_t i = 0; i < count; ++i) {
            std::string& name = m_keys[frame.keys + i];
            Json& value = m_values[frame.values + i];
            if (repeats) {
                const auto found = std::find_if(object.begin(), object.end(), [&name](const auto& m) { return m.first == name; });
                if (found != object.end()) {
                    found->second = std::move(value);
                    continue;
                }
            }
            // Straight into the underlying vector: the keys are known to be new.
            object.emplace_back(std::move(name), std::move(value));
        }
    }
    bool HasRepeatedKey(std::size_t first, std::size_t count) {
        constexpr std::size_t kLinear = 16;
        if (count <= kLinear) {
            for (std::size_t i = first + 1; i < first + count; ++i) {
                for (std::size_t j = first; j < i; ++j) {
                    if (m_keys[i] == m_keys[j]) return true;
                }
            }
            return false;
        }
        m_sorted.assign(m_keys.begin() + static_cast<std::ptrdiff_t>(first),
                        m_keys.begin() + static_cast<std::ptrdiff_t>(first + count));
        std::sort(m_sorted.begin(), m_sorted.end());
        return std::adjacent_find(m_sorted.begin(), m_sorted.end()) != m_sorted.end();
    }

    std::vector<Frame> m_frames;
    std::vector<Json> m_values;
    std::vector<std::string> m_keys;
    std::vector<std::string_view> m_sorted;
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
