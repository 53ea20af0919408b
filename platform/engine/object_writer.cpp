#include "platform/engine/object_writer.h"

#include <fmt/format.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {

Json ObjectWriter::Write(const GameObject& root) {
  AssignIds(root);
  return WriteObject(root);
}

void ObjectWriter::AssignIds(const GameObject& object) {
  m_ids.emplace(&object, m_nextId++);
  for (int i = 0; i < object.componentCount(); ++i) m_ids.emplace(object.GetComponentAt(i), m_nextId++);
  const Transform* transform = object.transform();
  for (int i = 0; i < transform->childCount(); ++i) AssignIds(*transform->GetChild(i)->gameObject());
}

Json ObjectWriter::WriteObject(const GameObject& object) {
  const Transform* transform = object.transform();
  Json out = Json::object();
  out["id"] = m_ids.at(&object);
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["layer"] = object.layer();
  out["active"] = object.activeSelf();
  out["transform"] = Json{{"position", FieldCodec<Vector3>::Write(transform->localPosition(), *this)},
                          {"rotation", FieldCodec<Quaternion>::Write(transform->localRotation(), *this)},
                          {"scale", FieldCodec<Vector3>::Write(transform->localScale(), *this)}};
  Json components = Json::array();
  for (int i = 0; i < object.componentCount(); ++i) {
    const Component* component = object.GetComponentAt(i);
    if (component == transform) continue;
    const ComponentRegistry::ClassInfo* info = ComponentRegistry::Find(typeid(*component));
    if (info == nullptr) {
      Debug::LogError(fmt::format("{0}: a component of type {1} is not registered and is not copied", object.name(),
                                  typeid(*component).name()));
      continue;
    }
    Json entry{{"id", m_ids.at(component)}, {"type", info->name}};
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) entry["enabled"] = behaviour->enabled();
    entry["fields"] = WriteFields(*info, component, *this);
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  Json children = Json::array();
  for (int i = 0; i < transform->childCount(); ++i) children.push_back(WriteObject(*transform->GetChild(i)->gameObject()));
  out["children"] = std::move(children);
  return out;
}

template <class T, class External>
Json ObjectWriter::Reference(const T* target, std::vector<External>& externals) {
  if (target == nullptr) return nullptr;
  if (const auto found = m_ids.find(target); found != m_ids.end()) return Json{{"ref", found->second}};
  const int64_t id = m_nextId++;
  m_ids.emplace(target, id);
  externals.push_back({id, const_cast<T*>(target)});
  return Json{{"ref", id}};
}

Json ObjectWriter::ObjectReference(const GameObject* target) { return Reference(target, m_externalObjects); }

Json ObjectWriter::ComponentReference(const Component* target) { return Reference(target, m_externalComponents); }

}  // namespace engine
