/*
 * Ties a collider component to the physics world: enabling adds it, disabling removes it, and a
 * change of shape data goes through `Refresh`. Shapes come from `MakeShape`, which checks centre
 * and scale and leaves the geometry to the subclass's `BuildShape`. Pose queries read the
 * transform, whereas `bounds` reads the pose Bullet holds, so the two can differ until the next
 * step. m_inWorld decides whether a change refreshes the collider or adds it.
 */
#include "platform/physics/collider.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_world_bullet.h"
#include "platform/physics/rigidbody.h"

namespace physics {

namespace {

engine::Vector3 Abs(engine::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// Defined here, where Bullet's types are complete; the header only declares them, and the
// unique_ptr members need the full types to delete.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Acquire()) world->AddCollider(*this);
    m_ownHandlers.Prepare(gameObject());
    // Read after `AddCollider`, because this class never sets m_body itself. A body on the same
    // object needs no second list.
    if (m_body != nullptr && m_body->gameObject() != gameObject()) m_bodyHandlers.Prepare(m_body->gameObject());
}

void Collider::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
    if (m_isTrigger == value) return;
    m_isTrigger = value;
    // The geometry does not depend on the flag, so m_shape is kept, unlike in `Refresh`. m_inWorld
    // is taken to imply a current world.
    if (m_inWorld) PhysicsWorld::Current()->RefreshCollider(*this);
}

void Collider::SetMaterial(const PhysicMaterial& value) { m_material = value; }

void Collider::Refresh() {
    // Dropped even when the collider is disabled, so old geometry is not kept for a later enable.
    m_shape.reset();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr || !isActiveAndEnabled()) return;
    if (m_inWorld) {
        world->RefreshCollider(*this);
    } else {
        // Gives an enabled collider that was left out for bad data another try once its data
        // changes.
        world->AddCollider(*this);
    }
}

std::unique_ptr<btCollisionShape> Collider::MakeShape() {
    const engine::Vector3 center = localCenter();
    const engine::Vector3 scale = transform()->lossyScale();
    if (!std::isfinite(center.x + center.y + center.z) || !std::isfinite(scale.x + scale.y + scale.z)) {
        engine::Debug::LogError(fmt::format("{0} '{1}': centre and scale must be finite; left out of the world", ClassName(), name()));
        return nullptr;
    }
    // Subclasses get a scale without signs: a box side of 2 at scale -3 has half side 3, not -3.
    return BuildShape(Abs(scale));
}

engine::Vector3 Collider::shapePosition() const {
    return transform()->TransformPoint(localCenter());
}

engine::Quaternion Collider::shapeRotation() const { return transform()->rotation() * localTurn(); }

void Collider::FrameIn(const engine::Transform& ancestor, engine::Vector3& position, engine::Quaternion& rotation) const {
    position = localCenter();
    rotation = localTurn();
    // Climbs from the collider's object up to, but not including, `ancestor`, which must be on
    // that chain.
    for (const engine::Transform* at = transform(); at != nullptr && at != &ancestor; at = at->parent()) {
        position = at->localPosition() + at->localRotation() * engine::Vector3::Scale(at->localScale(), position);
        rotation = at->localRotation() * rotation;
    }
    // Only the ancestor's scale is applied, as its position and rotation are the frame itself.
    // Without rotations, centre 1 on a child at x 1 with scale 3, under scale 2, gives (1 + 3 * 1)
    // * 2 = 8.
    position = engine::Vector3::Scale(ancestor.localScale(), position);
}

btTransform ShapeFrame(const Collider& collider) {
    return ToBt(collider.shapePosition(), collider.shapeRotation());
}

engine::Bounds Collider::bounds() const {
    if (!m_inWorld || !m_shape) return engine::Bounds(transform()->position(), engine::Vector3::zero());
    // Where the world holds the shape, which a transform moved by code joins at the next step.
    btTransform frame = ShapeFrame(*this);
    if (m_static) {
        frame = m_static->getWorldTransform();
    } else if (m_body != nullptr && m_body->m_compound && m_childIndex >= 0 &&
               m_childIndex < m_body->m_compound->getNumChildShapes()) {
        // Child transforms are relative to the body, so the body's transform goes on the left.
        frame = m_body->m_body->getWorldTransform() * m_body->m_compound->getChildTransform(m_childIndex);
    }
    btVector3 low, high;
    m_shape->getAabb(frame, low, high);
    engine::Bounds result;
    result.SetMinMax(FromBt(low), FromBt(high));
    return result;
}

engine::Vector3 Collider::ClosestPoint(engine::Vector3 position) const {
    if (!convex() || !m_inWorld) return position;
    const engine::Vector3 origin = shapePosition();
    const engine::Quaternion turn = shapeRotation();
    // Only position and turn are undone, not scale, so `LocalClosestPoint` must work in world
    // units.
    const engine::Vector3 local = engine::Quaternion::Inverse(turn) * (position - origin);
    return origin + turn * LocalClosestPoint(local);
}

std::string_view Collider::ClassName() const {
    // typeid on the dereferenced object gives the subclass, not Collider.
    const engine::ComponentRegistry::ClassInfo* info = engine::ComponentRegistry::Find(typeid(*this));
    return info != nullptr ? std::string_view(info->name) : std::string_view("Collider");
}

bool Collider::AppendWorldTriangles(std::vector<engine::Vector3>&, std::vector<int>&) const { return false; }

}  // namespace physics
