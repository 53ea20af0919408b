/*
 * Turns a member's name into display text, scanning its characters once. Both functions test ASCII
 * ranges, so the locale has no effect and bytes outside ASCII count as neither letters nor
 * capitals.
 */
#include "src/core/enum_extensions.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
bool IsWord(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

std::string EnumExtensions::SplitWords(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0) {
            const char before = name[i - 1];
            const char next = name[i];
            // The last capital of a run starts the next word if a lower-case letter follows:
            // "VIPStatus" splits before "S".
            const bool capitalRun = IsUpper(before) && IsUpper(next) && i + 1 < name.size() && IsLower(name[i + 1]);
            const bool intoCapital = !IsUpper(before) && IsUpper(next);
            // Only the first digit after a letter gets a space, so "Level25" gives "Level 25".
            const bool outOfLetters = IsLetter(before) && !IsLetter(next);
            if (capitalRun || intoCapital || outOfLetters) out += ' ';
        }
        out += name[i];
    }
    return out;
}

std::string EnumExtensions::Abbreviate(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((i == 0 && IsWord(name[i])) || (i > 0 && IsUpper(name[i]))) out += name[i];
    }
    return out;
}
