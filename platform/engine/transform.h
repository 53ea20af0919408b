// Where an object is: position, rotation and scale relative to its parent, the ordered list of
// children, and the conversions between local and world space. The first component of every
// GameObject, made and ended with it; the parent link is what makes parents own children.
// World values are worked out from the parent chain when asked, so nothing goes stale.
// Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 value) { m_localPosition = value; }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion value) { m_localRotation = value; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 value) { m_localScale = value; }
    // Each angle in 0..360.
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { m_localRotation = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain (exact unless a rotated parent is scaled unevenly).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // Points take position, rotation and scale; vectors rotation and scale; directions rotation only.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    // Turns the forward axis towards the point, the up axis as near worldUp as it can be.
    // Looking at its own position changes nothing.
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    // Turns by Euler angles (z, then x, then y) about the local or the world axes.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3{x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angle, Space relativeTo);
    // Turns position and rotation by angle degrees about a world axis through a world point.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Moves along local axes (rotation only, not scale) or world axes.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate(Vector3{x, y, z}, relativeTo); }

    Transform* parent() const { return m_parent; }
    Transform* root();
    // Keeps the world pose when worldPositionStays, else keeps the local values. Null makes it a
    // root. Refused, with a logged error, when the new parent is this transform or below it.
    // Activation follows the new parent's state, with its hooks.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    // Null, with a logged error, outside 0..childCount-1.
    Transform* GetChild(int index) const;
    // The descendant at a "/"-separated path of child names ("Turret/Gun"), inactive ones
    // included; the first child of a name wins. Null when there is none.
    Transform* Find(std::string_view path) const;

    // Place among its siblings (among the roots for a root).
    int GetSiblingIndex() const;
    // Clamped into the list.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class Runtime;
    Transform() = default;

    void Turn(Quaternion turn, Space relativeTo);
    // The list this transform sits in: its parent's children or the runtime's roots.
    std::vector<Transform*>& Siblings() const;

    Vector3 m_localPosition = Vector3::zero();
    Quaternion m_localRotation = Quaternion::identity();
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

}  // namespace engine
