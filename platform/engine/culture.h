// Number and date formats of a culture, as the base class library's culture objects give them to
// displays: the invariant culture (what parsing and formatting use everywhere) and device cultures
// built from an "ll-CC" name out of a small table. A culture is a value; the thread's current
// culture is per thread and starts invariant.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class CultureNotFoundException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class Culture {
public:
    static const Culture& Invariant();
    // A culture for "ll" or "ll-CC" (case as given is kept in the name). Well-formed names the table
    // lacks get the invariant formats; anything else throws CultureNotFoundException.
    static Culture Create(std::string_view name);

    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    // "" for the invariant culture.
    const std::string& Name() const { return m_name; }
    const std::string& NumberGroupSeparator() const { return m_group; }
    const std::string& NumberDecimalSeparator() const { return m_decimal; }
    // Made of "d", "dd", "M", "MM", "yy", "yyyy" and literal separators.
    const std::string& ShortDatePattern() const { return m_shortDate; }

    // The standard "N0" display: digit groups of three, no decimals, a leading "-" when negative.
    std::string FormatN0(std::int64_t value) const;
    std::string FormatShortDate(int year, int month, int day) const;

private:
    Culture(std::string name, std::string group, std::string decimal, std::string shortDate);

    std::string m_name;
    std::string m_group;
    std::string m_decimal;
    std::string m_shortDate;
};

}  // namespace engine
