#include "src/gui/param_dict.h"

ParamDict& ParamDict::Add(const std::string& key, std::any value, bool replace) {
    auto [place, added] = m_entries.try_emplace(key, value);
    if (!added && replace) place->second = std::move(value);
    return *this;
}
