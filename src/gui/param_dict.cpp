/*
 * Stores named values, inserting first and overwriting only on a clash.
 */
#include "src/gui/param_dict.h"

ParamDict& ParamDict::Add(const std::string& key, std::any value, bool overrideValue) {
    auto [place, added] = m_entries.try_emplace(key, value);
    // `try_emplace` was given a copy, so `value` is still whole here.
    if (!added && overrideValue) place->second = std::move(value);
    return *this;
}
