// `StateVisualizer` and `VisualState<T>`: switch groups of scene objects on and off by a flags
// value. Each record lists the flags that must all be present and the objects it switches; an
// object listed in several records ends with the verdict of the last. The concrete visualisers
// (player frame, clan mark) hold the value and their records. Main thread only.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

template <class T>
struct VisualState {
    std::vector<T> states;
    std::vector<engine::Ref<engine::GameObject>> gameObjectsToSetActive;
};

class StateVisualizer : public engine::Behaviour {
public:
    // Both work on the values widened to 64 bits, unsigned only for an unsigned 64-bit base.
    template <class T>
    static T And(T a, T b) {
        return static_cast<T>(Widen(a) & Widen(b));
    }
    template <class T>
    static bool NotEqual(T a, T b) {
        return Widen(a) != Widen(b);
    }

protected:
    template <class T>
    static void SetState(T state, const std::vector<VisualState<T>>& records) {
        for (const VisualState<T>& record : records) {
            bool matches = true;
            for (const T value : record.states) {
                if (NotEqual(And(state, value), value)) {
                    matches = false;
                    break;
                }
            }
            for (const engine::Ref<engine::GameObject>& object : record.gameObjectsToSetActive) {
                if (object) object->SetActive(matches);
            }
        }
    }

private:
    template <class T>
    static auto Widen(T value) {
        using Base = std::underlying_type_t<T>;
        if constexpr (std::is_same_v<Base, std::uint64_t>) {
            return static_cast<std::uint64_t>(value);
        } else {
            return static_cast<std::int64_t>(static_cast<Base>(value));
        }
    }
};
