// `ParamDict`: named parameters handed to every item a grid creates; `Add` chains. A plain value
// owned by whoever builds the grid; main thread only.
#pragma once

#include <any>
#include <map>
#include <string>

class ParamDict {
public:
    // Adds `value` under `key`; an existing entry stays unless `replace` is set.
    ParamDict& Add(const std::string& key, std::any value, bool replace = true);
    // The entry as T, or null when it is missing or of another type.
    template <class T>
    T* Get(const std::string& key) {
        auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    bool Contains(const std::string& key) const { return m_entries.count(key) != 0; }

private:
    std::map<std::string, std::any> m_entries;
};
