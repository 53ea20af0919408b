// The base of the collider components: a shape in the physics world on the object's transform.
// A collider under a live Rigidbody (on its object or a descendant without a nearer body) is part of
// that body's compound shape; one without a body is static. Disabled colliders and colliders on
// inactive objects are out of the world. The geometry accessors give the world-space shape, for
// bounds, hit tests and the navigation mesh bake. Owned by its GameObject; main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/bounds.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/stored_field.h"
#include "platform/engine/vector3.h"
#include "platform/physics/contact_handlers.h"
#include "platform/physics/physic_material.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {
class Transform;
}

namespace physics {

class PhysicsWorld;
class Rigidbody;

Collider* ColliderOf(const btCollisionObject* object, int index);

class Collider : public engine::Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);
    const PhysicMaterial& material() const { return m_material; }
    void SetMaterial(const PhysicMaterial& value);
    // The body this collider is part of; null when static or out of the world.
    Rigidbody* attachedRigidbody() const { return m_body; }
    // The world-space box around the shape as the world holds it (a transform moved by code joins at
    // the next step); empty (zero size at the object) while out of the world.
    engine::Bounds bounds() const;
    // The point of the shape nearest to `position` (the position itself when inside). Non-convex
    // shapes (meshes, heightfields) give the position back.
    engine::Vector3 ClosestPoint(engine::Vector3 position) const;

    // The frame of the shape in the world: the object's pose moved by the shape's centre.
    engine::Vector3 shapePosition() const;
    engine::Quaternion shapeRotation() const;
    // Appends the shape as world-space triangles (clockwise seen from outside); false, adding
    // nothing, for shapes that have no exact triangle form (spheres, capsules).
    virtual bool AppendWorldTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const;

    bool inWorld() const { return m_inWorld; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape's frame in the space of `ancestor` (its transform or one above), composed from the
    // local poses between, so unchanged locals give the very same numbers every time.
    void FrameIn(const engine::Transform& ancestor, engine::Vector3& position, engine::Quaternion& rotation) const;

protected:
    Collider();

    // The shape's offset and turn on the object, in local space (unscaled offset).
    virtual engine::Vector3 localCenter() const { return engine::Vector3::zero(); }
    virtual engine::Quaternion localTurn() const { return engine::Quaternion::identity(); }
    // The Bullet shape for the object's current scale, or null with one error line when the data
    // cannot make a sound shape (which keeps the collider out of the world).
    virtual std::unique_ptr<btCollisionShape> BuildShape(engine::Vector3 scale) = 0;
    virtual bool convex() const { return true; }
    // The nearest point in the shape's own frame, for convex shapes.
    virtual engine::Vector3 LocalClosestPoint(engine::Vector3 local) const { return local; }
    // Rebuilds the shape after a change of its data.
    void Refresh();
    // The shape for the object's current scale.
    std::unique_ptr<btCollisionShape> MakeShape();
    // The registered class name, for error lines.
    std::string_view ClassName() const;

    // The stored fields of every collider ("isTrigger", "material") followed by the kind's own.
    template <class T>
    static std::vector<engine::FieldInfo> FieldsOf(std::vector<engine::FieldInfo> own) {
        std::vector<engine::FieldInfo> fields{engine::MakeField("isTrigger", static_cast<bool T::*>(&Collider::m_isTrigger)),
                                              engine::MakeField("material", static_cast<PhysicMaterial T::*>(&Collider::m_material))};
        for (engine::FieldInfo& field : own) fields.push_back(std::move(field));
        return fields;
    }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend Collider* ColliderOf(const btCollisionObject* object, int index);

    bool m_isTrigger = false;
    PhysicMaterial m_material;

    std::unique_ptr<btCollisionShape> m_shape;
    // The object of a static collider; null while part of a body.
    std::unique_ptr<btCollisionObject> m_static;
    Rigidbody* m_body = nullptr;
    int m_childIndex = -1;   // in the body's compound
    int m_staticSlot = -1;   // in the world's list of static colliders
    bool m_inWorld = false;
    // Frame on its body last given to the compound, to see code moving it there.
    engine::Vector3 m_framePosition;
    engine::Quaternion m_frameRotation;
    // Pose the static object was last placed at, to see code moving it.
    engine::Vector3 m_placedPosition;
    engine::Quaternion m_placedRotation;
    // Where the world's reports about this collider go: its object's behaviours and its body's.
    ContactHandlers m_ownHandlers;
    ContactHandlers m_bodyHandlers;
};

}  // namespace physics
