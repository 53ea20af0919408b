// `ParamDict`: named values handed to a page as its window data and to every item a grid
// creates; `Add` chains. A plain value owned by whoever builds it; main thread only.
#pragma once

#include <any>
#include <map>
#include <string>

class ParamDict {
public:
    // Adds `value` under `key`; an existing entry is replaced only when `overrideValue` is set.
    ParamDict& Add(const std::string& key, std::any value, bool overrideValue = true);
    // The entry, or null when the key is absent.
    const std::any* GetValue(const std::string& key) const {
        auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : &found->second;
    }
    // The entry as T, or null when it is missing or of another type.
    template <class T>
    const T* Get(const std::string& key) const {
        const std::any* value = GetValue(key);
        return value == nullptr ? nullptr : std::any_cast<T>(value);
    }
    template <class T>
    T* Get(const std::string& key) {
        auto found = m_entries.find(key);
        return found == m_entries.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    bool Contains(const std::string& key) const { return m_entries.count(key) != 0; }

private:
    std::map<std::string, std::any> m_entries;
};
