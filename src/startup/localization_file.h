// Reads a language's text file into a text table: "key = text" lines split at the line feed,
// comments ("#" as first or second character) and short lines skipped, "\" in a text turned into
// a line break, the first line of a key winning. Malformed and duplicate lines are logged with
// the language's name. Plain function; main thread (it logs).
#pragma once

#include <map>
#include <string>
#include <string_view>

using LocalizationTable = std::map<std::string, std::string, std::less<>>;

LocalizationTable ParseLocalizationFile(std::string_view text, std::string_view languageName);

// Trims surrounding white space (spaces, tabs, carriage returns, line breaks).
std::string TrimLocalizationText(std::string_view text);
