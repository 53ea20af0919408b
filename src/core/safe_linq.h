// Largest and smallest elements with a defined result for an empty sequence (the type's default),
// and counting. Among equal extremes the first wins; NaN orders below every number.
// Static; any thread.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

struct SafeLinq {
    template <class Range>
    static auto Max(const Range& collection) {
        return Pick(collection, [](const auto& a, const auto& b) { return Less(b, a); });
    }
    template <class Range>
    static auto Min(const Range& collection) {
        return Pick(collection, [](const auto& a, const auto& b) { return Less(a, b); });
    }

    // Throws std::invalid_argument naming "predicate" for an empty predicate, std::overflow_error
    // past the 32-bit range.
    template <class Range, class T>
    static std::int32_t Count(const Range& source, const std::function<bool(const T&)>& predicate) {
        if (!predicate) throw std::invalid_argument("Value cannot be null. Parameter name: predicate");
        std::int64_t count = 0;
        for (const auto& item : source) {
            if (predicate(item) && ++count > INT32_MAX)
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
        }
        return static_cast<std::int32_t>(count);
    }

private:
    // A dictionary entry's key loses its const so the result can be assigned.
    template <class Item>
    struct Entry {
        using type = Item;
    };
    template <class K, class V>
    struct Entry<std::pair<const K, V>> {
        using type = std::pair<K, V>;
    };

    template <class A, class B>
    static bool Less(const A& a, const B& b) {
        if constexpr (std::is_floating_point_v<A>) {
            if (std::isnan(a)) return !std::isnan(b);
            if (std::isnan(b)) return false;
            return a < b;
        } else if constexpr (requires { a.first; a.second; }) {
            return Less(a.first, b.first);  // dictionary entries compare by key
        } else {
            return a < b;
        }
    }
    template <class Range, class Better>
    static auto Pick(const Range& collection, Better better) {
        using Item = std::remove_cvref_t<decltype(*std::begin(collection))>;
        using Result = typename Entry<Item>::type;
        auto it = std::begin(collection);
        if (it == std::end(collection)) return Result{};
        Result best = *it;
        for (++it; it != std::end(collection); ++it) {
            if (better(*it, best)) best = *it;
        }
        return best;
    }
};
