// Turns a live object and its children back into the object format, with ids for every object and
// component written, so a copy can be built from it (Instantiate of a live object). References to
// targets outside the tree are kept as external ids, which only a reader told of them can resolve.
// One writer per copy; main thread only.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/json_fwd.h"
#include "platform/engine/stored_field.h"

namespace engine {

class ObjectWriter final : public FieldWriteContext {
public:
  // The tree of `root`: ids are assigned first, so references may point anywhere in it.
  Json Write(const GameObject& root);

  struct ExternalObject {
    int64_t id;
    GameObject* target;
  };
  struct ExternalComponent {
    int64_t id;
    Component* target;
  };
  const std::vector<ExternalObject>& externalObjects() const { return m_externalObjects; }
  const std::vector<ExternalComponent>& externalComponents() const { return m_externalComponents; }

  Json ObjectReference(const GameObject* target) override;
  Json ComponentReference(const Component* target) override;

private:
  void AssignIds(const GameObject& object);
  Json WriteObject(const GameObject& object);
  // {"ref": id} for a target in the tree, else a new external id; null for none.
  template <class T, class External>
  Json Reference(const T* target, std::vector<External>& externals);

  std::unordered_map<const void*, int64_t> m_ids;
  std::vector<ExternalObject> m_externalObjects;
  std::vector<ExternalComponent> m_externalComponents;
  int64_t m_nextId = 1;
};

}  // namespace engine
