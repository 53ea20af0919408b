#include "platform/engine/object_reader.h"

#include <fmt/format.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"

namespace engine {

namespace {

constexpr const char* kDefaultName = "GameObject";

// Reads an optional member with the field codecs, so object members log like fields do.
template <class T>
void ReadMember(const Json& owner, const char* key, T& out, FieldReadContext& context) {
  const auto member = owner.find(key);
  if (member == owner.end()) return;
  FieldPathScope scope(context, std::string(": ") + key);
  FieldCodec<T>::Read(*member, out, context);
}

}  // namespace

ObjectReader::ObjectReader(std::string origin) { SetFile(std::move(origin)); }

std::vector<GameObject*> ObjectReader::BuildAll(const Json& objects) {
  std::vector<GameObject*> roots;
  if (!objects.is_array()) {
    Error(fmt::format("expected an array of objects, got {0}", JsonKindName(objects)));
    return roots;
  }
  for (size_t i = 0; i < objects.size(); ++i) {
    if (GameObject* object = Create(objects[i], nullptr, "", true)) roots.push_back(object);
  }
  ReadPendingFields();
  Activate();
  InstantiateTemplates();
  return roots;
}

GameObject* ObjectReader::BuildOne(const Json& object, Transform* parent, const std::string* name,
                                   const Vector3* position, const Quaternion* rotation) {
  GameObject* built = Create(object, parent, "", true);
  if (built == nullptr) return nullptr;
  if (name != nullptr) built->SetName(*name);
  if (position != nullptr) built->transform()->SetPosition(*position);
  if (rotation != nullptr) built->transform()->SetRotation(*rotation);
  ReadPendingFields();
  Activate();
  InstantiateTemplates();
  return built;
}

GameObject* ObjectReader::Create(const Json& object, Transform* parent, std::string place, bool top) {
  if (!object.is_object()) {
    Path() = place.empty() ? "(root)" : place;
    Error(fmt::format("expected an object, got {0}", JsonKindName(object)));
    return nullptr;
  }
  if (const auto use = object.find("template"); use != object.end()) {
    Path() = place.empty() ? "(root)" : place;
    if (!use->is_string()) {
      Error(fmt::format("template: expected a resource path, got {0}", JsonKindName(*use)));
      return nullptr;
    }
    m_templateUses.push_back({Ref<GameObject>(parent != nullptr ? parent->gameObject() : nullptr), parent != nullptr,
                              use->get<std::string>(), Path()});
    return nullptr;
  }
  std::string name = kDefaultName;
  std::string tag = "Untagged";
  int32_t layer = 0;
  bool active = true;
  Path() = place.empty() ? "(root)" : place;
  ReadMember(object, "name", name, *this);
  place = place.empty() ? name : place + "/" + name;
  Path() = place;
  ReadMember(object, "tag", tag, *this);
  ReadMember(object, "layer", layer, *this);
  ReadMember(object, "active", active, *this);

  GameObject* built = GameObject::Create(name);
  // Inactive until every field of the file is read; children under it wake with it.
  built->SetActive(false);
  if (parent != nullptr) built->transform()->SetParent(parent, false);
  built->SetTag(std::move(tag));
  if (layer >= 0 && layer < GameObject::kLayerCount) {
    built->SetLayer(layer);
  } else {
    Error(fmt::format("layer {0} is outside 0..31", layer));
  }
  RegisterId(object, place, built, nullptr);

  if (const auto transform = object.find("transform"); transform != object.end()) {
    if (transform->is_object()) {
      Vector3 position = Vector3::zero();
      Quaternion rotation = Quaternion::identity();
      Vector3 scale = Vector3::one();
      ReadMember(*transform, "position", position, *this);
      ReadMember(*transform, "rotation", rotation, *this);
      ReadMember(*transform, "scale", scale, *this);
      built->transform()->SetLocalPosition(position);
      built->transform()->SetLocalRotation(rotation);
      built->transform()->SetLocalScale(scale);
    } else {
      Error(fmt::format("transform: expected an object, got {0}", JsonKindName(*transform)));
    }
  }
  if (const auto components = object.find("components"); components != object.end()) {
    AddComponents(*built, *components, place);
  }
  if (const auto children = object.find("children"); children != object.end()) {
    if (children->is_array()) {
      for (const Json& child : *children) Create(child, built->transform(), place, false);
    } else {
      Path() = place;
      Error(fmt::format("children: expected an array, got {0}", JsonKindName(*children)));
    }
  }
  if (top) {
    m_roots.push_back({built, active});
  } else {
    built->SetActive(active);  // under an inactive root: nothing wakes yet
  }
  return built;
}

void ObjectReader::AddComponents(GameObject& object, const Json& components, const std::string& place) {
  Path() = place;
  if (!components.is_array()) {
    Error(fmt::format("components: expected an array, got {0}", JsonKindName(components)));
    return;
  }
  for (size_t i = 0; i < components.size(); ++i) {
    const Json& entry = components[i];
    Path() = fmt::format("{0}: components[{1}]", place, i);
    const auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || type == entry.end() || !type->is_string()) {
      Error("a component needs its \"type\"; left out");
      continue;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const ComponentRegistry::ClassInfo* info = ComponentRegistry::Find(typeName);
    if (info == nullptr || info->kind != ComponentRegistry::Kind::Component || !info->addTo) {
      Error(fmt::format("unknown component type \"{0}\"; left out", typeName));
      continue;
    }
    Component* component = info->addTo(object);
    const std::string componentPlace = place + ": " + typeName;
    RegisterId(entry, componentPlace, nullptr, component);
    if (const auto enabled = entry.find("enabled"); enabled != entry.end()) {
      bool value = true;
      Path() = componentPlace + ".enabled";
      if (FieldCodec<bool>::Read(*enabled, value, *this)) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(value);
      }
    }
    if (const auto fields = entry.find("fields"); fields != entry.end()) {
      m_pending.push_back({component, info, &*fields, componentPlace});
    }
  }
}

void ObjectReader::RegisterId(const Json& owner, const std::string& place, GameObject* object, Component* component) {
  const auto id = owner.find("id");
  if (id == owner.end()) return;
  Path() = place + ": id";
  int64_t value = 0;
  if (!FieldCodec<int64_t>::Read(*id, value, *this)) return;
  if (m_objects.contains(value) || m_components.contains(value)) {
    Error(fmt::format("id {0} is used twice; references to it reach the first", value));
    return;
  }
  if (object != nullptr) m_objects.emplace(value, object);
  if (component != nullptr) m_components.emplace(value, component);
}

void ObjectReader::ReadPendingFields() {
  for (const PendingFields& pending : m_pending) {
    Path() = pending.place;
    ReadFields(*static_cast<const ComponentRegistry::ClassInfo*>(pending.info), pending.component, *pending.fields, *this);
  }
  m_pending.clear();
}

void ObjectReader::Activate() {
  for (const PendingActivation& root : m_roots) {
    if (!root.object->IsDestroyed()) root.object->SetActive(root.active);
  }
  m_roots.clear();
}

void ObjectReader::InstantiateTemplates() {
  std::vector<TemplateUse> uses = std::move(m_templateUses);
  m_templateUses.clear();
  for (const TemplateUse& use : uses) {
    Path() = use.place;
    GameObject* parent = use.parent.Get();
    if (use.underParent && parent == nullptr) continue;
    const auto original = Resources::Load<ObjectTemplate>(use.path);
    if (original == nullptr) {
      Error(fmt::format("template \"{0}\" does not load; nothing is built for it", use.path));
      continue;
    }
    // Built as placed by hand: the copy keeps the template's name.
    ObjectReader reader(original->origin());
    reader.BuildOne(original->root(), parent != nullptr ? parent->transform() : nullptr);
  }
}

GameObject* ObjectReader::FindObject(int64_t id) {
  const auto found = m_objects.find(id);
  return found != m_objects.end() && !found->second->IsDestroyed() ? found->second : nullptr;
}

Component* ObjectReader::FindComponent(int64_t id) {
  const auto found = m_components.find(id);
  return found != m_components.end() && !found->second->IsDestroyed() ? found->second : nullptr;
}

std::shared_ptr<Asset> ObjectReader::LoadAsset(std::string_view path, const std::type_info& type) {
  return Resources::Load(path, type);
}

}  // namespace engine
