// The plain null test of a reference, beside the engine's: a destroyed engine object that is still
// referenced is not null by this test (`IsDestroyed` is the engine's). Stateless; any thread.
#pragma once

class ObjectExtensions {
public:
    template <class T>
    static bool IsSystemNull(const T* reference) {
        return reference == nullptr;
    }
};
