/*
 * Turns text into numbers and numbers into text without using the locale for parsing. The parsers
 * trim first, then check the syntax themselves and leave the conversion to from_chars, reporting
 * failure through their result. The formatters first produce scientific notation, which is split
 * into digits and exponent and laid out again, so doubles and floats share one output style.
 */
#include "src/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Writes a number given as significant digits d1 d2 ... and the decimal exponent of d1.
std::string Layout(bool negative, std::string_view digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
    std::string out;
    if (negative) out += '-';
    // Exponents from -4 to 14 are written plainly and others in E notation: 0.0001 stays as it is,
    // 0.00001 becomes "1E-05" and ten to the 15th becomes "1E+15".
    if (exponent < -4 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits.substr(1));
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent < 0) {
        out += "0.";
        // The point is followed by one zero fewer than the exponent's size: digit 5 with exponent
        // -3 gives "0.005".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
    } else {
        // An exponent of 2 means three whole digits, so "12345" becomes "123.45" and "5" is padded
        // to "500".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            out.append(digits);
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits.substr(0, whole));
            out += '.';
            out.append(digits.substr(whole));
        }
    }
    return out;
}

// Splits "d.ddde±x" (as printf and to_chars write it) into digits and exponent, then lays it out.
std::string LayoutScientific(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (IsDigit(c)) digits += c;
    }
    int exponent = 0;
    if (e != std::string_view::npos) {
        auto exp = text.substr(e + 1);
        // from_chars does not accept a leading plus, which printf and to_chars both write.
        if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    // Zero has no significant digit to lay out and returns here, which also drops the sign of
    // negative zero.
    if (digits.find_first_not_of('0') == std::string::npos) return "0";
    return Layout(negative, digits, exponent);
}

std::string FormatSpecial(double value) {
    // NaN has to be tested first, because it compares false with 0 and would come out as
    // "-Infinity".
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that text.
std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = Trim(text);
    // Only the input is lowered, so the words compared with must be in lower case. " True " is
    // accepted, "1" is not.
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

// Keeping the sign apart lets the magnitude use all 64 bits, so the lowest signed value can be
// read without overflow. The limits of a signed type are left to the caller: "-0" gives negative
// with magnitude 0, and a magnitude beyond 64 bits returns false.
bool NumberText::ParseSignedMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    text = Trim(text);
    negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return error == std::errc{} && end == text.data() + text.size();
}

NumberParse NumberText::ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (text == "Infinity" || text == "-Infinity" || text == "NaN") {
        out = text == "NaN" ? std::nan("") : (text[0] == '-' ? -HUGE_VAL : HUGE_VAL);
        return NumberParse::Ok;
    }
    // Collects a copy that from_chars can read, without a leading plus or grouping commas.
    std::string clean;
    clean.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    int digits = 0;
    int wholeDigits = 0;  // significant digits before the point, to tell overflow from underflow
    // A comma is skipped wherever a digit stands right before it, with no check of group sizes:
    // "1,234" gives 1234 and "1,2,3" gives 123, but ",5" and "1,,2" are malformed.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            if (wholeDigits > 0 || text[i] != '0') ++wholeDigits;
            clean += text[i];
            ++digits;
        } else if (text[i] == ',' && i > 0 && IsDigit(text[i - 1])) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean += text[i++];
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) clean += text[i];
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while a lone "."
    // fails.
    if (digits == 0) return NumberParse::Malformed;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += text[i++];
        const std::size_t expStart = i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) clean += text[i++];
        const std::size_t expDigits = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) clean += text[i];
        if (i == expDigits) return NumberParse::Malformed;
        // Holds only the direction of the exponent, for telling overflow from underflow below; its
        // size is read by from_chars.
        exponent = text[expStart] == '-' ? -1 : 1;
    }
    if (i != text.size()) return NumberParse::Malformed;

    double value = 0.0;
    const char* first = clean.data();
    const auto [end, error] = std::from_chars(first, first + clean.size(), value);
    if (end != first + clean.size()) return NumberParse::Malformed;
    // "1e400" is reported as out of range, while "1e-400" becomes zero.
    if (error == std::errc::result_out_of_range) {
        // Too large overflows; too small is zero, as the reals of the server documents expect.
        if (exponent > 0 || (exponent == 0 && wholeDigits > 0)) return NumberParse::OutOfRange;
        value = clean[0] == '-' ? -0.0 : 0.0;
    } else if (error != std::errc{}) {
        return NumberParse::Malformed;
    }
    out = value;
    return NumberParse::Ok;
}

NumberParse NumberText::ParseFloat(std::string_view text, float& out) {
    double value = 0.0;
    const NumberParse result = ParseDouble(text, value);
    if (result != NumberParse::Ok) return result;
    // The check precedes the cast because converting a finite double beyond the float range is
    // undefined. "1e39" is refused, but the word "Infinity" passes.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return NumberParse::OutOfRange;
    out = static_cast<float>(value);
    return NumberParse::Ok;
}

std::optional<std::int64_t> NumberText::RoundToInt64(double value) {
    if (std::isnan(value)) return std::nullopt;
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    // The upper limit is exclusive because two to the 63rd does not fit, while its negative does.
    // Infinities are refused here too.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::string NumberText::FormatDouble(double value) {
    if (!std::isfinite(value)) return FormatSpecial(value);
    char text[40];
    // One digit before the point and 14 after it make 15 significant digits, which hides binary
    // noise: 0.1 + 0.2 prints as "0.3".
    std::snprintf(text, sizeof text, "%.14e", value);
    return LayoutScientific(text);
}

std::string NumberText::FormatFloat(float value) {
    if (!std::isfinite(value)) return FormatSpecial(value);
    char text[40];
    // Without a precision, to_chars writes the fewest digits that read back as the same float.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return LayoutScientific(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

// Goes through the shortest decimal text, so 0.1f becomes the double 0.1, where a plain cast would
// give about 0.100000001490116.
double NumberText::FloatAsDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = 0.0;
    std::from_chars(text, written.ptr, result);
    return result;
}
