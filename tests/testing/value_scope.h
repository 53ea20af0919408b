// Keeps a process-wide variable's value for the life of the object and puts it back when it goes,
// so a test that changes a static setting leaves the next test of the process the value it found.
// Header only; main thread.
#pragma once

#include <utility>

namespace kr_test {

template <class T>
class ValueScope {
public:
    explicit ValueScope(T& variable) : m_variable(variable), m_saved(variable) {}
    ~ValueScope() { m_variable = std::move(m_saved); }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    T& m_variable;
    T m_saved;
};

}  // namespace kr_test
