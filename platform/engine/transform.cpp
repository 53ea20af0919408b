/*
 * Stores each transform's position, rotation and scale relative to its parent and works out world
 * values on demand by walking up m_parent. World setters convert their argument into the parent's
 * space and store just the local value. Nothing is cached, so moving a parent shows in its
 * descendants at the next read, and reads cost more in deep trees. Sibling order lives in the
 * parent's m_children, or in the Runtime's m_roots for a root, and must stay in step with
 * m_parent.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/runtime.h"

namespace engine {

namespace {

// Component-wise 1/s, with 0 for a zero scale (a flattened axis has no way back).
Vector3 InverseScale(Vector3 s) {
    // A scale of (2, 0, 4) gives (0.5, 0, 0.25). The zero keeps infinities and NaN out of later
    // products.
    auto inv = [](float v) { return v != 0.0f ? 1.0f / v : 0.0f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

}  // namespace

Vector3 Transform::position() const {
    return m_parent != nullptr ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 value) {
    m_localPosition = m_parent != nullptr ? m_parent->InverseTransformPoint(value) : value;
}

Quaternion Transform::rotation() const {
    return m_parent != nullptr ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion value) {
    m_localRotation = m_parent != nullptr ? Quaternion::Inverse(m_parent->rotation()) * value : value;
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate below a rotated
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
    return m_parent != nullptr ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then position: with scale 2, no rotation and position (1, 0, 0), the
    // point (3, 0, 0) becomes (7, 0, 0).
    const Vector3 inParent = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, point);
    return m_parent != nullptr ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes TransformPoint in reverse order, outermost ancestor first. In the same example (7, 0,
    // 0) loses the position to give 6 and is halved to 3. An axis with zero scale comes back as 0.
    const Vector3 inParent = m_parent != nullptr ? m_parent->InverseTransformPoint(point) : point;
    return Vector3::Scale(InverseScale(m_localScale), Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition));
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // Leaves out the position, since a vector is a difference between points; scale still changes
    // its length.
    const Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, vector);
    return m_parent != nullptr ? m_parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = m_parent != nullptr ? m_parent->InverseTransformVector(vector) : vector;
    return Vector3::Scale(InverseScale(m_localScale), Quaternion::Inverse(m_localRotation) * inParent);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 forward = worldPoint - position();
    // A target almost at this position gives no direction to face, so the rotation stays as it
    // was.
    if (forward.sqrMagnitude() < Vector3::kEpsilonNormalSqrt) {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::Turn(Quaternion turn, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes. A world turn goes on the
        // left of the world rotation, and SetRotation brings the result back into the parent's
        // space.
        m_localRotation = m_localRotation * turn;
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) { Turn(Quaternion::Euler(eulers), relativeTo); }

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) { Turn(Quaternion::AngleAxis(angle, axis), relativeTo); }

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot, then turns the orientation by the same amount. A half turn
    // about the y axis through the origin takes (2, 0, 0) to (-2, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent != nullptr) {
        t = t->m_parent;
    }
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself; SetParent relies on that to
    // refuse a transform as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->m_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || IsDestroyed()) {
        return;
    }
    if (parent != nullptr && (parent->IsChildOf(*this) || parent->IsDestroyed())) {
        Debug::LogError(fmt::format("Can't make '{0}' a child of '{1}': it would be its own ancestor", name(), parent->name()));
        return;
    }
    // The world values are computed through m_parent, so they must be read before it changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Siblings picks its list by m_parent, so the erase has to run before the new parent is set
    // and the push after it.
    std::vector<Transform*>& before = Siblings();
    before.erase(std::find(before.begin(), before.end(), this));
    m_parent = parent;
    Siblings().push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 6 under a parent of scale 2 is stored as 3. SetPosition and SetRotation do
        // the same for the other two; when worldPositionStays is false, the local values are kept
        // and the world pose may change.
        m_localScale = parent != nullptr ? Vector3::Scale(worldScale, InverseScale(parent->lossyScale())) : worldScale;
    }
    Runtime::Instance()->RefreshActivation(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError(fmt::format("Transform child out of bounds: {0} of {1} in '{2}'", index, childCount(), name()));
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)];
}

// Walks one level per part: "a/b" takes the child a, then its child b. The first match in sibling
// order wins, and a missing part ends the walk with null. A trailing slash changes nothing,
// because "a/" leaves an empty path once a is found.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    const Transform* current = this;
    while (current != nullptr && !path.empty()) {
        const size_t cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

std::vector<Transform*>& Transform::Siblings() const {
    return m_parent != nullptr ? m_parent->m_children : Runtime::Instance()->m_roots;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& list = Siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = Siblings();
    const int last = static_cast<int>(list.size()) - 1;
    // The list holds at least this transform, so last is never below 0 and the clamp range is
    // valid.
    const int target = std::clamp(index, 0, last);
    const int current = GetSiblingIndex();
    if (target == current) {
        return;
    }
    // The target counts in the finished list: moving A to 2 in A, B, C, D leaves B, C, D, and the
    // insert gives B, C, A, D.
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, const_cast<Transform*>(this));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

}  // namespace engine
