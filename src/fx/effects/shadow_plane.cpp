/*
 * Fits a plane to the ground below its parent. Whether it is needed is asked once, in Start, so a
 * later change of quality level does not remove a plane that stayed.
 */
#include "src/fx/effects/shadow_plane.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/quality_settings.h"
#include "src/core/upward_link.h"
#include "src/data/game_data.h"
#include "src/fx/effects/hangar_shadow_planes.h"

KR_COMPONENT(ShadowPlane, KR_FIELD(correctHeight), KR_FIELD(ShadowLayer));

bool ShadowPlane::IsRequired() {
    // The scene is tested first, so the hangar link is followed only in the hangar.
    if (GameData::IsHangarScene() && UpwardLink<HangarShadowPlanes>::Get().ForceShadowPlaneShow()) return true;
    return render::QualitySettings::GetQualityLevel() <= SHADOW_PLANE_MAX_QUALITY_LEVEL;
}

void ShadowPlane::Start() {
    if (!IsRequired()) engine::Object::Destroy(gameObject());
}

void ShadowPlane::Update() {
    const engine::Transform* parent = transform()->parent();
    if (parent == nullptr) return;
    // Starting one unit above the parent still finds ground level with its pivot: a parent at
    // height 5 is probed from 6 down to -5.
    start = parent->position() + engine::Vector3::up();
    end = parent->position() - engine::Vector3::up() * 10.0f;
    physics::RaycastHit hit;
    if (!physics::Physics::Linecast(start, end, hit, ShadowLayer)) return;

    const engine::Quaternion before = transform()->rotation();
    transform()->SetPosition(hit.point + engine::Vector3::up() * correctHeight);
    transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), hit.normal));
    // The rotation above sets only the tilt; turning about the plane's own up adds the heading
    // without disturbing it.
    transform()->Rotate(engine::Vector3::up(), parent->eulerAngles().y, engine::Space::Self);
    if (engine::Vector3::Angle(parent->up(), transform()->up()) > MAX_ANGLE) transform()->SetRotation(before);
}
