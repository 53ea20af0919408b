// `ComponentSingleton<T>`: the lazily found or made single instance of a component type. Reading
// `instance` takes the first loaded T, else makes a scene object "Temp Instance of <name>" with
// one; `Init` runs when the instance becomes known. The derived component calls `Register` from
// its `Awake`, so a T made while none is known becomes the instance. Main thread only.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* instance() {
        if (m_Instance != nullptr) return m_Instance;
        T* found = engine::FindObjectOfType<T>(true);
        if (found == nullptr) {
            engine::Debug::Log("No instance of " + std::string(T::kTypeName) + ", a temporary one is created.");
            engine::GameObject::Create("Temp Instance of " + std::string(T::kTypeName))->AddComponent<T>();
            found = m_Instance;
            if (found == nullptr) {
                engine::Debug::LogError("Problem during the creation of " + std::string(T::kTypeName));
                return nullptr;
            }
        }
        m_Instance = found;
        found->Init();
        return found;
    }
    static void ForgetInstance() { m_Instance = nullptr; }

    // When the instance becomes known.
    virtual void Init() {}

    void OnApplicationQuit() override { ForgetInstance(); }
    void OnDestroy() override {
        if (m_Instance == this) m_Instance = nullptr;
    }

protected:
    void Register() {
        if (m_Instance != nullptr) return;
        m_Instance = static_cast<T*>(this);
        m_Instance->Init();
    }

private:
    inline static T* m_Instance = nullptr;
};
