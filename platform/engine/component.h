// The base of everything attached to a game object: knows its object and the object's transform.
// Owned by its GameObject (made with AddComponent, ended with Destroy); main thread only.
#pragma once

#include "platform/engine/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;

protected:
    Component();

private:
    friend class GameObject;
    friend class Runtime;
    GameObject* m_gameObject = nullptr;
};

}  // namespace engine
