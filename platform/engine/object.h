// The base of every engine object (game objects and their components): a name, an instance id
// and the lifeline that lets `Ref` read null once the object is destroyed. Objects are owned by
// the runtime (game objects) or by their game object (components). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/ref.h"

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // A component reads its game object's name.
    virtual const std::string& name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    // Unique for the life of the process, never 0.
    int64_t GetInstanceID() const { return m_instanceId; }
    // True from the moment the object is destroyed (its references read null from then on).
    bool IsDestroyed() const { return m_destroyed; }

    // Destroys the object at the end of the current frame, or once `delay` seconds of game time
    // have passed. A game object takes its components and children with it. Null is ignored.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys the object now, with the same notices as Destroy.
    static void DestroyImmediate(Object* object);

protected:
    explicit Object(std::string name);
    // True while its destroy notices run, and after.
    bool IsDying() const { return m_dying || m_destroyed; }

private:
    friend Lifeline* LifelineOf(Object* object);
    friend class Runtime;

    // Called by the runtime once the object's destroy notices have run.
    void CutLifeline();

    std::string m_name;
    int64_t m_instanceId;
    Lifeline* m_life = nullptr;
    bool m_destroyed = false;
    bool m_destroyQueued = false;  // Destroy was called; it happens at the end of the frame
    bool m_dying = false;          // its destroy notices are running
};

}  // namespace engine
