/*
 * Forwards name, tag and transform to the owning game object, so its components share them and
 * renaming one renames all. m_gameObject must be set before these calls.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"

namespace engine {

Component::Component() : Object("") {}

Transform* Component::transform() const { return m_gameObject->transform(); }

const std::string& Component::name() const { return m_gameObject->name(); }

void Component::SetName(std::string name) { m_gameObject->SetName(std::move(name)); }

const std::string& Component::tag() const { return m_gameObject->tag(); }

bool Component::CompareTag(std::string_view tag) const { return m_gameObject->CompareTag(tag); }

}  // namespace engine
