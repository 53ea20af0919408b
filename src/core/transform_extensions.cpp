/*
 * Edits, searches, sorts and clears scene nodes through their transforms. The axis setters read a
 * whole vector, replace one component and write the vector back. The searches that return several
 * nodes flatten the subtree with `CollectChildren` and filter the list, while those that return
 * one node walk the tree and stop at the first match. Sorting and clearing copy the child list
 * before they touch it. The subtree walks recurse once per level, so their stack use grows with
 * the depth of the tree.
 */
#include "src/core/transform_extensions.h"

#include <algorithm>
#include <climits>

#include "platform/ui/base_sprite.h"
#include "platform/ui/hit_box.h"
#include "platform/ui/text_mesh.h"

namespace {

using engine::Transform;
using engine::Vector3;

// Independent of the locale: bytes outside A to Z, those of multi-byte UTF-8 characters included,
// pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The invariant culture's text order for ASCII names: letters compare without case first, and
// only then does lower case come before upper case.
int CompareNames(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char la = Lower(a[i]);
        const char lb = Lower(b[i]);
        if (la != lb) return la < lb ? -1 : 1;
    }
    // Length outranks case: "Item" comes before "items" because it is shorter, although its
    // capital alone would put it later.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        // Lower case has the greater ASCII codes, hence the reversed test: for "item" and "Item",
        // 'i' (105) > 'I' (73) gives -1 and "item" goes first.
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    }
    return 0;
}

// Appends a node before its children: for A with children B and C, and D under B, the list is A,
// B, D, C. `out` is extended, not cleared.
void CollectChildren(Transform& tr, std::vector<Transform*>& out) {
    out.push_back(&tr);
    for (int i = 0; i < tr.childCount(); ++i) CollectChildren(*tr.GetChild(i), out);
}

}  // namespace

Transform& TransformExtensions::SetX(Transform& tr, float x) {
    tr.SetPosition(Vector3Extensions::SetX(tr.position(), x));
    return tr;
}

Transform& TransformExtensions::SetY(Transform& tr, float y) {
    tr.SetPosition(Vector3Extensions::SetY(tr.position(), y));
    return tr;
}

Transform& TransformExtensions::SetZ(Transform& tr, float z) {
    tr.SetPosition(Vector3Extensions::SetZ(tr.position(), z));
    return tr;
}

void TransformExtensions::SetLocalX(Transform& tr, float x) {
    tr.SetLocalPosition(Vector3Extensions::SetX(tr.localPosition(), x));
}

void TransformExtensions::SetLocalY(Transform& tr, float y) {
    tr.SetLocalPosition(Vector3Extensions::SetY(tr.localPosition(), y));
}

void TransformExtensions::SetLocalZ(Transform& tr, float z) {
    tr.SetLocalPosition(Vector3Extensions::SetZ(tr.localPosition(), z));
}

Transform& TransformExtensions::SetEulerAngleX(Transform& tr, float angle) {
    tr.SetEulerAngles(Vector3Extensions::SetX(tr.eulerAngles(), angle));
    return tr;
}

Transform& TransformExtensions::SetEulerAngleY(Transform& tr, float angle) {
    tr.SetEulerAngles(Vector3Extensions::SetY(tr.eulerAngles(), angle));
    return tr;
}

Transform& TransformExtensions::SetEulerAngleZ(Transform& tr, float angle) {
    tr.SetEulerAngles(Vector3Extensions::SetZ(tr.eulerAngles(), angle));
    return tr;
}

engine::Quaternion TransformExtensions::GetLookRatation(const Transform& tr, Vector3 target, Axes axis) {
    const Vector3 current = tr.eulerAngles();
    // The up vector settles the roll of the look rotation. Only the angle picked by `axis` is
    // taken from it: with current angles (10, 20, 30) and look angles (5, 90, 0), choosing y gives
    // (10, 90, 30).
    const Vector3 look = engine::Quaternion::LookRotation(target - tr.position(), Vector3::up()).eulerAngles();
    return engine::Quaternion::Euler(Vector3Extensions::SetAxes(current, axis, Vector3Extensions::GetAxes(look, axis)));
}

std::vector<Transform*> TransformExtensions::GetAllChildrenRecursively(Transform& tr) {
    std::vector<Transform*> all;
    CollectChildren(tr, all);
    return all;
}

std::vector<Transform*> TransformExtensions::GetAllParentsRecursively(const Transform& tr) {
    std::vector<Transform*> parents;
    for (Transform* p = tr.parent(); p != nullptr; p = p->parent()) parents.push_back(p);
    return parents;
}

Transform* TransformExtensions::FindInHierarchy(const Transform& tr, std::string_view name) {
    // The start node's own name is not tested. Below the direct children the search goes branch by
    // branch: with children A and B, a match deep under A is returned before a direct child of B,
    // though the latter lies nearer.
    if (Transform* direct = tr.Find(name)) return direct;
    for (int i = 0; i < tr.childCount(); ++i) {
        if (Transform* found = FindInHierarchy(*tr.GetChild(i), name)) return found;
    }
    return nullptr;
}

std::vector<Transform*> TransformExtensions::FindChildsInHierarchy(Transform& tr, std::string_view name) {
    std::vector<Transform*> all = GetAllChildrenRecursively(tr);
    std::erase_if(all, [&](const Transform* t) { return t->name() != name; });
    return all;
}

std::vector<Transform*> TransformExtensions::FindChildsInHierarchyContains(Transform& tr, std::string_view pattern) {
    std::vector<Transform*> all = GetAllChildrenRecursively(tr);
    // Case matters here, and an empty pattern is found in every name, so it keeps the node and its
    // whole subtree.
    std::erase_if(all, [&](const Transform* t) { return t->name().find(pattern) == std::string::npos; });
    return all;
}

Transform* TransformExtensions::FindInParents(const Transform& tr, std::string_view name) {
    for (Transform* p = tr.parent(); p != nullptr; p = p->parent()) {
        if (p->name() == name) return p;
    }
    return nullptr;
}

void TransformExtensions::AddToSortingOrderRecursively(Transform* tr, std::int32_t _orderToAdd, bool _changeSprites,
                                                      bool _changeLabels, bool _changeBoxColliders) {
    if (tr == nullptr) return;
    engine::GameObject& object = *tr->gameObject();
    // Summed wide: a sorting order that would overflow stays at its bound.
    const auto added = [_orderToAdd](std::int32_t order) {
        // For example, 2147483640 plus 10 is 2147483650 in 64 bits and is stored as 2147483647.
        // After such a clamp, adding the negated amount no longer restores the old order.
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{order} + _orderToAdd, INT32_MIN, INT32_MAX));
    };
    if (_changeSprites) {
        if (auto* sprite = object.GetComponent<ui::BaseSprite>()) sprite->SetSortingOrder(added(sprite->SortingOrder()));
    }
    if (_changeLabels) {
        if (auto* label = object.GetComponent<ui::TextMesh>()) label->SetSortingOrder(added(label->SortingOrder()));
    }
    if (_changeBoxColliders) {
        // One step of order is one unit of z. The shift is relative, so repeated calls add up.
        if (auto* box = object.GetComponent<ui::HitBox>()) box->center.z += static_cast<float>(_orderToAdd);
    }
    for (int i = 0; i < tr->childCount(); ++i) {
        AddToSortingOrderRecursively(tr->GetChild(i), _orderToAdd, _changeSprites, _changeLabels, _changeBoxColliders);
    }
}

void TransformExtensions::SortRecursively(Transform& tr, bool byFolding, bool ascending) {
    // A copy, since `SetSiblingIndex` below changes the order that `GetChild` reads.
    std::vector<Transform*> children;
    children.reserve(static_cast<std::size_t>(tr.childCount()));
    for (int i = 0; i < tr.childCount(); ++i) children.push_back(tr.GetChild(i));
    std::stable_sort(children.begin(), children.end(), [&](const Transform* a, const Transform* b) {
        if (byFolding) {
            // Nodes with children come first in both directions; `ascending` only turns the name
            // order within each group.
            const bool aFolder = a->childCount() > 0;
            const bool bFolder = b->childCount() > 0;
            if (aFolder != bFolder) return aFolder;
        }
        const int order = CompareNames(a->name(), b->name());
        // Equal names give false both ways, as the sort requires of its comparison; `<=` or `>=`
        // would break it.
        return ascending ? order < 0 : order > 0;
    });
    // Filled from index 0 upwards, so placing a child does not disturb those already placed before
    // it.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
    for (Transform* child : children) SortRecursively(*child, byFolding, ascending);
}

void TransformExtensions::DestroyChildren(Transform& tr) {
    // Gathered up front so that the second loop does not depend on when a destroyed child leaves
    // the child list.
    std::vector<engine::GameObject*> children;
    children.reserve(static_cast<std::size_t>(tr.childCount()));
    for (int i = 0; i < tr.childCount(); ++i) children.push_back(tr.GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::Object::Destroy(child);
}

bool TransformExtensions::NameIsExcluded(std::string_view name, const std::vector<std::string>& excludedElements) {
    return std::any_of(excludedElements.begin(), excludedElements.end(), [&](const std::string& excluded) {
        // The sizes must be compared first: `std::equal` reads as many characters from `excluded`
        // as `name` has, and would run past the end of a shorter entry.
        return excluded.size() == name.size() &&
               std::equal(name.begin(), name.end(), excluded.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
    });
}
