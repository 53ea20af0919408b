// Edits of one axis of a node's position or rotation, turning towards a point on one axis, and
// searching, sorting and clearing a node's subtree. Stateless; main thread only, where the scene
// objects live. Nodes passed in must exist (callers' errors otherwise).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/transform.h"
#include "src/core/vector3_extensions.h"

class TransformExtensions {
public:
    // World position; return the node so calls chain.
    static engine::Transform& SetX(engine::Transform& tr, float x);
    static engine::Transform& SetY(engine::Transform& tr, float y);
    static engine::Transform& SetZ(engine::Transform& tr, float z);
    static void SetLocalX(engine::Transform& tr, float x);
    static void SetLocalY(engine::Transform& tr, float y);
    static void SetLocalZ(engine::Transform& tr, float z);
    // The world rotation's Euler angles with one replaced.
    static engine::Transform& SetEulerAngleX(engine::Transform& tr, float angle);
    static engine::Transform& SetEulerAngleY(engine::Transform& tr, float angle);
    static engine::Transform& SetEulerAngleZ(engine::Transform& tr, float angle);

    // The node's rotation with only the chosen Euler angle turned towards the target; the node is
    // not changed. (The name is the one the callers use.)
    static engine::Quaternion GetLookRatation(const engine::Transform& tr, engine::Vector3 target, Axes axis);
    static engine::Quaternion GetLookRatation(const engine::Transform& tr, const engine::Transform& target, Axes axis) {
        return GetLookRatation(tr, target.position(), axis);
    }

    // The node and every descendant, inactive ones included, parents first, children in order.
    static std::vector<engine::Transform*> GetAllChildrenRecursively(engine::Transform& tr);
    // Parent, grandparent, ... up to the root; empty at a root.
    static std::vector<engine::Transform*> GetAllParentsRecursively(const engine::Transform& tr);
    // A direct child reached by `name` (a relative path may hold "/"), else the same search in
    // each child in order; so children are tested before descending into the first of them.
    static engine::Transform* FindInHierarchy(const engine::Transform& tr, std::string_view name);
    // Nodes of GetAllChildrenRecursively (the node itself included) named exactly `name`.
    static std::vector<engine::Transform*> FindChildsInHierarchy(engine::Transform& tr, std::string_view name);
    static std::vector<engine::Transform*> FindChildsInHierarchyContains(engine::Transform& tr, std::string_view pattern);
    // The nearest ancestor named `name`, never the node itself.
    static engine::Transform* FindInParents(const engine::Transform& tr, std::string_view name);
    // Adds `_orderToAdd` to the sorting order of the sprite and the label (each when asked) and to
    // the z of the hit box's centre (when asked) of the node and of everything below it, parents
    // first; nothing for no node.
    static void AddToSortingOrderRecursively(engine::Transform* tr, std::int32_t _orderToAdd, bool _changeSprites,
                                             bool _changeLabels, bool _changeBoxColliders);
    // Orders the children (with `byFolding` those that have children first), by name, then each
    // child's children the same way; equal ranks keep their order.
    static void SortRecursively(engine::Transform& tr, bool byFolding, bool ascending);
    // Components T of the node, then of each child not named in `excludedElements` (letter case
    // ignored), recursively; an excluded child's whole subtree is left out.
    template <class T>
    static std::vector<T*> GetRecursiveElementsExceptChildrenOf(const engine::Transform& tr,
                                                                const std::vector<std::string>& excludedElements);
    // Destroys at once the first component T on the node's object.
    template <class T>
    static bool RemoveComponent(engine::Transform& tr);
    // Collects the direct children first, then destroys each one's object (at the end of the frame).
    static void DestroyChildren(engine::Transform& tr);

    // Equal up to ASCII letter case.
    static bool NameIsExcluded(std::string_view name, const std::vector<std::string>& excludedElements);
};

template <class T>
std::vector<T*> TransformExtensions::GetRecursiveElementsExceptChildrenOf(
    const engine::Transform& tr, const std::vector<std::string>& excludedElements) {
    std::vector<T*> found = tr.gameObject()->GetComponents<T>();
    for (int i = 0; i < tr.childCount(); ++i) {
        const engine::Transform* child = tr.GetChild(i);
        if (NameIsExcluded(child->name(), excludedElements)) continue;
        for (T* component : GetRecursiveElementsExceptChildrenOf<T>(*child, excludedElements)) found.push_back(component);
    }
    return found;
}

template <class T>
bool TransformExtensions::RemoveComponent(engine::Transform& tr) {
    T* component = tr.gameObject()->GetComponent<T>();
    if (component == nullptr) return false;
    engine::Object::DestroyImmediate(component);
    return true;
}
