// Builds live objects from the object format (docs/scene_format.md): scenes, templates and copies of
// live objects all go through it. Objects are made inactive, their fields read once every object and
// component of the file exists (so references may point forwards), and only then activated, so
// Awake and OnEnable see filled fields. One reader per build; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/stored_field.h"
#include "platform/engine/vector3.h"

namespace engine {

class Behaviour;
class Transform;

class ObjectReader final : public FieldReadContext {
public:
  // `origin` names the file in log lines.
  explicit ObjectReader(std::string origin);

  // Builds every object of `objects` (an array) as a root, in order, and returns them.
  std::vector<GameObject*> BuildAll(const Json& objects);
  // Builds one object under `parent` (null: a root), named `name` when given, placed at the world
  // position and rotation when given. Null only when `object` is not a JSON object.
  GameObject* BuildOne(const Json& object, Transform* parent, const std::string* name = nullptr,
                       const Vector3* position = nullptr, const Quaternion* rotation = nullptr);

  // Targets outside the file, known by ids the file's own do not use (copies of live objects).
  void AddExternal(int64_t id, GameObject* object) { m_objects.emplace(id, object); }
  void AddExternal(int64_t id, Component* component) { m_components.emplace(id, component); }

  GameObject* FindObject(int64_t id) override;
  Component* FindComponent(int64_t id) override;
  std::shared_ptr<Asset> LoadAsset(std::string_view path, const std::type_info& type) override;

private:
  struct PendingFields {
    Component* component;
    const void* info;  // ComponentRegistry::ClassInfo
    const Json* fields;
    std::string place;
  };
  struct PendingActivation {
    GameObject* object;
    bool active;
  };
  // An entry that names an object template: built once the file's own objects are awake.
  struct TemplateUse {
    Ref<GameObject> parent;
    bool underParent;
    std::string path;
    std::string place;
  };

  // `top` objects are activated at the end; the others take their flag at once, under them.
  GameObject* Create(const Json& object, Transform* parent, std::string place, bool top);
  void AddComponents(GameObject& object, const Json& components, const std::string& place);
  void RegisterId(const Json& owner, const std::string& place, GameObject* object, Component* component);
  void ReadPendingFields();
  void Activate();
  void InstantiateTemplates();

  std::unordered_map<int64_t, GameObject*> m_objects;
  std::unordered_map<int64_t, Component*> m_components;
  std::vector<PendingFields> m_pending;
  std::vector<PendingActivation> m_roots;
  std::vector<TemplateUse> m_templateUses;
};

}  // namespace engine
