#include "platform/engine/object.h"

#include "platform/engine/runtime.h"

namespace engine {

namespace {
// Instance ids only need to be unique; objects are made on the main thread.
int64_t g_nextInstanceId = 1;
}  // namespace

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(g_nextInstanceId++) {}

Object::~Object() { CutLifeline(); }

void Object::CutLifeline() {
    m_destroyed = true;
    if (m_life != nullptr) {
        m_life->target = nullptr;
        m_life->Release();
        m_life = nullptr;
    }
}

void Lifeline::Free(Lifeline* life) { delete life; }

Lifeline* LifelineOf(Object* object) {
    if (object == nullptr || object->m_destroyed) {
        return nullptr;
    }
    if (object->m_life == nullptr) {
        object->m_life = new Lifeline{object, 1};
    }
    return object->m_life;
}

void Object::Destroy(Object* object, float delay) {
    if (object != nullptr && Runtime::Instance() != nullptr) {
        Runtime::Instance()->Destroy(object, delay);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr && Runtime::Instance() != nullptr) {
        Runtime::Instance()->DestroyImmediate(object);
    }
}

}  // namespace engine
