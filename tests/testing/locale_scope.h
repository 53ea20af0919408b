// Keeps the process's locale for the life of the object and puts it back when it goes, so a test
// that plays another device's language leaves the next test of the process the locale it found.
// Header only; main thread.
#pragma once

#include <string>

#include "platform/engine/locale.h"

namespace kr_test {

class LocaleScope {
public:
    LocaleScope() : m_saved(engine::Locale::Tag()) {}
    ~LocaleScope() { engine::Locale::Set(m_saved); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    std::string m_saved;
};

}  // namespace kr_test
