// A reference to an engine object that reads as null once the object is destroyed, the engine's
// "a destroyed object equals null". Holders share a small lifeline with the object; the object
// cuts it when it is destroyed. Main thread only (the count is not atomic).
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Object;

// The shared cell between an object and its references. Made on the first Ref, freed with the last
// holder (the object counts as one while it lives).
struct Lifeline {
    Object* target = nullptr;
    uint32_t holders = 0;

    void Acquire() { ++holders; }
    void Release() {
        if (--holders == 0) {
            Free(this);
        }
    }

    // Out of line: with the delete inlined, GCC 12 at -O3 takes a second holder's release in the
    // same function for a use after free, not seeing that the first holder keeps the count up.
    static void Free(Lifeline* life);
};

// Defined in object.cpp; gives the object's lifeline (making it on first use) or null for null.
Lifeline* LifelineOf(Object* object);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_life(LifelineOf(object)) {
        static_assert(std::is_base_of_v<Object, T>, "Ref holds engine objects");
        if (m_life != nullptr) {
            m_life->Acquire();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : m_life(other.m_life) {
        if (m_life != nullptr) {
            m_life->Acquire();
        }
    }
    Ref(Ref&& other) noexcept : m_life(other.m_life) { other.m_life = nullptr; }
    Ref& operator=(Ref other) noexcept {
        Lifeline* old = m_life;
        m_life = other.m_life;
        other.m_life = old;
        return *this;
    }
    ~Ref() {
        if (m_life != nullptr) {
            m_life->Release();
        }
    }

    // The object, or null when none was set or it has been destroyed.
    T* Get() const { return m_life != nullptr ? static_cast<T*>(m_life->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    Lifeline* m_life = nullptr;
};

}  // namespace engine
