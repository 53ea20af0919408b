/*
 * Turns a culture name into separators and a date pattern, then formats whole numbers and dates
 * with them. Create checks the name's shape, looks it up in a fixed table and falls back to the
 * invariant formats, so the formatting methods work from plain strings and never consult the
 * table. Each thread has its own current culture, and Current falls back to the shared invariant
 * object while none is set.
 */
#include "platform/engine/culture.h"

#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/locale.h"

namespace engine {
namespace {

// Two bytes in UTF-8, which is why separators are strings and not single characters.
constexpr const char* kNoBreakSpace = "\u00A0";

struct Known {
    std::string_view name;
    std::string_view group;
    std::string_view decimal;
    std::string_view shortDate;
};

// Compared without regard to case, as culture names are.
constexpr std::array kKnown = {
    Known{"en-US", ",", ".", "M/d/yyyy"},        Known{"en-GB", ",", ".", "dd/MM/yyyy"},
    Known{"ru-RU", kNoBreakSpace, ",", "dd.MM.yyyy"}, Known{"uk-UA", kNoBreakSpace, ",", "dd.MM.yyyy"},
    Known{"kk-KZ", kNoBreakSpace, ",", "dd.MM.yyyy"}, Known{"be-BY", kNoBreakSpace, ",", "dd.MM.yyyy"},
    Known{"de-DE", ".", ",", "dd.MM.yyyy"},      Known{"fr-FR", kNoBreakSpace, ",", "dd/MM/yyyy"},
    Known{"es-ES", ".", ",", "dd/MM/yyyy"},      Known{"it-IT", ".", ",", "dd/MM/yyyy"},
    Known{"pt-BR", ".", ",", "dd/MM/yyyy"},      Known{"pl-PL", kNoBreakSpace, ",", "dd.MM.yyyy"},
    Known{"tr-TR", ".", ",", "dd.MM.yyyy"},      Known{"zh-CN", ",", ".", "yyyy/M/d"},
    Known{"ja-JP", ",", ".", "yyyy/MM/dd"},      Known{"ko-KR", ",", ".", "yyyy-MM-dd"},
    Known{"vi-VN", ".", ",", "dd/MM/yyyy"},
};

// Empty until the thread's first SetCurrent. Later calls overwrite the value in place, so a
// reference obtained from Current then shows the new culture.
thread_local std::optional<Culture> t_current;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Setting bit 0x20 folds ASCII letters to lower case: 'R' (0x52) becomes 'r' (0x72).
        if ((a[i] | 0x20) != (b[i] | 0x20)) {
            return false;
        }
    }
    return true;
}

// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 1 stays "2024".
void AppendNumber(std::string& out, int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

}  // namespace

Culture::Culture(std::string name, std::string group, std::string decimal, std::string shortDate)
    : m_name(std::move(name)), m_group(std::move(group)), m_decimal(std::move(decimal)),
      m_shortDate(std::move(shortDate)) {}

const Culture& Culture::Invariant() {
    static const Culture invariant("", ",", ".", "MM/dd/yyyy");
    return invariant;
}

Culture Culture::Create(std::string_view name) {
    std::size_t dash = name.find('-');
    std::string_view language = name.substr(0, dash);
    // The npos case needs its own branch, because npos + 1 wraps to 0 and would yield the whole
    // name as region.
    std::string_view region = dash == std::string_view::npos ? std::string_view{} : name.substr(dash + 1);
    // The last condition rejects a trailing dash such as "ru-", whose empty region would otherwise
    // look like a bare language.
    bool wellFormed = IsLanguageAndCountry(language, region) && (dash == std::string_view::npos || !region.empty());
    if (!wellFormed) {
        throw CultureNotFoundException(fmt::format("Culture is not supported: \"{0}\"", name));
    }
    for (const Known& known : kKnown) {
        // Whole names are compared, so a bare "ru" does not pick up the "ru-RU" row and gets the
        // invariant formats below.
        if (SameIgnoringCase(known.name, name)) {
            return Culture(std::string(name), std::string(known.group), std::string(known.decimal),
                           std::string(known.shortDate));
        }
    }
    const Culture& invariant = Invariant();
    return Culture(std::string(name), invariant.m_group, invariant.m_decimal, invariant.m_shortDate);
}

const Culture& Culture::Current() { return t_current ? *t_current : Invariant(); }

// The thread keeps its own copy, so the caller's value may go away.
void Culture::SetCurrent(const Culture& culture) { t_current = culture; }

std::string Culture::FormatN0(std::int64_t value) const {
    // Work on the magnitude unsigned, so the lowest value has one too.
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * m_group.size() + 1);
    if (value < 0) {
        out += '-';
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits still to come are a multiple of three: 1234567 gets
        // one before i = 1 (six left) and i = 4 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += m_group;
        }
        out += digits[i];
    }
    return out;
}

// Walks the pattern in runs of one repeated character, the run length being the minimum digit
// count. For 7 March 2024, "M/d/yyyy" gives 3/7/2024 and "dd/MM/yyyy" gives 07/03/2024. The
// numbers are not checked against the calendar.
std::string Culture::FormatShortDate(int year, int month, int day) const {
    std::string out;
    std::string_view pattern = m_shortDate;
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        std::size_t run = pattern.find_first_not_of(c, i);
        std::size_t count = (run == std::string_view::npos ? pattern.size() : run) - i;
        if (c == 'd') {
            AppendNumber(out, day, count);
        } else if (c == 'M') {
            AppendNumber(out, month, count);
        } else if (c == 'y') {
            AppendNumber(out, count <= 2 ? year % 100 : year, count);
        } else {
            out.append(count, c);
        }
        i += count;
    }
    return out;
}

}  // namespace engine
