// `CachedValue<T>`: the last value set and whether a new one differs, so a bar refills and a label
// is rebuilt only on change. The first set after construction from a value always reports a
// change; a default-made one reports only a different value. Floats compare exactly with NaN equal
// to NaN. A small value held by its user; main thread only.
#pragma once

#include <cmath>
#include <type_traits>

template <class T>
class CachedValue {
public:
    CachedValue() = default;
    CachedValue(T value) : lastValue(std::move(value)), isFirstSet(true) {}

    bool SetAndCheckValueUpdated(T value) {
        const bool equal = Equal(lastValue, value);
        const bool first = isFirstSet;
        lastValue = std::move(value);
        isFirstSet = false;
        return first || !equal;
    }
    operator const T&() const { return lastValue; }

    T lastValue{};
    bool isFirstSet = false;

private:
    static bool Equal(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
};
