/*
 * Makes copies of templates and live objects. The public overloads differ only in the pose they
 * pass on, and a null position and rotation mean that the tree's own local pose stands. A template
 * already holds its Json tree, while a live object is first written to one by ObjectWriter. Both
 * paths then end in ObjectReader::BuildOne.
 */
#include "platform/engine/instantiate.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/object_reader.h"
#include "platform/engine/object_template.h"
#include "platform/engine/object_writer.h"
#include "platform/engine/transform.h"

namespace engine {

namespace {

// Appends without looking for an earlier suffix, so a copy of "Tank(Clone)" is named
// "Tank(Clone)(Clone)".
std::string CloneName(const std::string& name) { return name + "(Clone)"; }

GameObject* FromTemplate(const ObjectTemplate& original, Transform* parent, const Vector3* position,
                         const Quaternion* rotation) {
  ObjectReader reader(original.origin());
  const auto name = original.root().find("name");
  // A root whose name is absent or not a string becomes "GameObject(Clone)".
  const std::string cloneName = CloneName(name != original.root().end() && name->is_string() ? name->get<std::string>()
                                                                                             : std::string("GameObject"));
  return reader.BuildOne(original.root(), parent, &cloneName, position, rotation);
}

GameObject* FromObject(const GameObject& original, Transform* parent, const Vector3* position,
                       const Quaternion* rotation) {
  ObjectWriter writer;
  const Json tree = writer.Write(original);
  ObjectReader reader(original.name());
  // The externals the writer collected must reach the reader before BuildOne, which builds from
  // the same tree and its ids.
  for (const auto& external : writer.externalObjects()) reader.AddExternal(external.id, external.target);
  for (const auto& external : writer.externalComponents()) reader.AddExternal(external.id, external.target);
  const std::string cloneName = CloneName(original.name());
  return reader.BuildOne(tree, parent, &cloneName, position, rotation);
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
  return FromTemplate(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return FromTemplate(original, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  if (parent != nullptr) return FromObject(original, parent, nullptr, nullptr);
  // A copy without a parent loses the frame its local pose was relative to, so the world pose is
  // passed instead. An original at local x 2 under an unrotated, unscaled parent at x 10 gives a
  // root at x 12, not 2.
  const Vector3 position = original.transform()->position();
  const Quaternion rotation = original.transform()->rotation();
  return FromObject(original, nullptr, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return FromObject(original, parent, &position, &rotation);
}

}  // namespace engine
