// Which per-frame hooks a behaviour class overrides, found at compile time, so the frame loop only
// walks the behaviours that have work in a phase. A hook redeclared protected or private anywhere
// in the class chain counts as overridden. Used by GameObject::AddComponent; any thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

class Behaviour;

enum HookBits : uint8_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
};

template <class T>
constexpr uint8_t HookMaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        using Base = void (Behaviour::*)();
        uint8_t mask = 0;
        if constexpr (!requires { { &T::Update } -> std::same_as<Base>; }) mask |= kHookUpdate;
        if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Base>; }) mask |= kHookLateUpdate;
        if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Base>; }) mask |= kHookFixedUpdate;
        return mask;
    }
}

}  // namespace engine
