/*
 * Draws the 3D scene from its colliders, meshes and particles as instanced shapes. Collect walks
 * the active objects once a frame and files what it finds into lists of placed instances; Draw
 * then runs per camera, copies the entries on visible layers into one staging array, uploads it
 * and draws ranges of it. Collider and renderer meshes are uploaded on first sight and cached,
 * stamped with the frame that last used them, and freed by Sweep once a frame passes without them.
 * Draw therefore depends on the lists and mesh pointers of the latest Collect.
 */
#include "platform/window/world_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_camera.h"
#include "platform/window/camera_matrices.h"
#include "platform/window/gl_api.h"

namespace window {
namespace {

// The model matrix arrives as four column vectors, since one vertex attribute holds at most four
// floats. Each instance brings its own matrix and colour, so one call can draw many shapes.
constexpr const char* kWorldVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 model0;
layout(location = 2) in vec4 model1;
layout(location = 3) in vec4 model2;
layout(location = 4) in vec4 model3;
layout(location = 5) in vec4 color;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 tint;
void main() {
    vec4 world = mat4(model0, model1, model2, model3) * vec4(position, 1.0);
    worldPosition = world.xyz;
    tint = color;
    gl_Position = viewProjection * world;
}
)";

// Faces are lit from their screen-space slopes, so no mesh needs normals.
constexpr const char* kWorldFragmentShader = R"(#version 330 core
in vec3 worldPosition;
in vec4 tint;
uniform vec3 eye;
uniform float shade;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    if (dot(n, eye - worldPosition) < 0.0) n = -n;
    float light = 0.45 + 0.55 * max(dot(n, normalize(vec3(0.3, 1.0, -0.5))), 0.0);
    fragColor = vec4(tint.rgb * mix(1.0, light, shade), tint.a);
}
)";

constexpr engine::Color kDefaultColor{0.62f, 0.62f, 0.64f, 1.0f};
constexpr engine::Color kTerrainColor{0.56f, 0.52f, 0.36f, 1.0f};
constexpr engine::Color kWheelColor{0.16f, 0.16f, 0.17f, 1.0f};
constexpr engine::Color kOutlineColor{1.0f, 0.1f, 0.1f, 1.0f};
constexpr std::string_view kColorProperty = "_Color";
constexpr std::string_view kOutlineProperty = "_Outline";
constexpr std::string_view kOutlineColorProperty = "_OutlineColor";
// Wheels are drawn as discs this thick for their radius.
constexpr float kWheelWidthPerRadius = 0.6f;
// A frame of a particle system draws at most this many of its particles.
constexpr int kMaxParticlesPerSystem = 256;
// Particles are puffs, seen through: this much of their colour's opacity.
constexpr float kParticleOpacity = 0.3f;

// A unit shape along y stretched between two points with the given diameter.
engine::Matrix4x4 Between(engine::Vector3 from, engine::Vector3 to, float diameter) {
    // Builds three perpendicular axes around the line from one point to the other. Points closer
    // than 1e-6 have no usable direction, so up is taken and the shape comes out flat.
    engine::Vector3 axis = to - from;
    const float length = axis.magnitude();
    axis = length > 1e-6f ? axis / length : engine::Vector3::up();
    // The cross product of nearly parallel vectors is close to zero and cannot be normalized well,
    // so an axis near vertical, such as (0, 1, 0), takes right as its helper instead of up.
    const engine::Vector3 helper = std::abs(axis.y) < 0.9f ? engine::Vector3::up() : engine::Vector3::right();
    const engine::Vector3 side = engine::Vector3::Cross(helper, axis).normalized();
    const engine::Vector3 other = engine::Vector3::Cross(axis, side);
    const engine::Vector3 middle = (from + to) * 0.5f;
    // These are columns. From (0, 0, 0) to (0, 4, 0) with diameter 1, the y column is (0, 4, 0)
    // and the last one puts the centre at (0, 2, 0).
    return {{side.x * diameter, side.y * diameter, side.z * diameter, 0.0f},
            {axis.x * length, axis.y * length, axis.z * length, 0.0f},
            {other.x * diameter, other.y * diameter, other.z * diameter, 0.0f},
            {middle.x, middle.y, middle.z, 1.0f}};
}

// The same matrix grown about its centre, for an outline hull.
engine::Matrix4x4 Grown(engine::Matrix4x4 m, float factor) {
    // Only the three axis columns are scaled; the fourth holds the position, and scaling it would
    // move the hull away from its shape.
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) m(row, column) *= factor;
    }
    return m;
}

void Fill(Instance& instance, const engine::Matrix4x4& model, engine::Color color) {
    for (int i = 0; i < 16; ++i) instance.model[i] = model[i];
    instance.color[0] = color.r;
    instance.color[1] = color.g;
    instance.color[2] = color.b;
    instance.color[3] = color.a;
}

}  // namespace

// Needs the GL context still current, as Release and glDeleteBuffers act on it.
WorldPass::~WorldPass() {
    for (GpuMesh& shape : m_shapes) Release(shape);
    for (auto& [id, cached] : m_colliderMeshes) Release(cached.gpu);
    for (auto& [mesh, cached] : m_rendererMeshes) Release(cached.gpu);
    if (m_instanceBuffer != 0) glDeleteBuffers(1, &m_instanceBuffer);
}

bool WorldPass::Init(std::string& error) {
    if (!m_program.Build(kWorldVertexShader, kWorldFragmentShader, error)) return false;
    m_viewProjection = m_program.Uniform("viewProjection");
    m_eye = m_program.Uniform("eye");
    m_shade = m_program.Uniform("shade");
    // Made before the shapes are uploaded, because each Upload is handed this buffer.
    glGenBuffers(1, &m_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, kMaxInstances * static_cast<GLsizeiptr>(sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    std::vector<engine::Vector3> positions;
    std::vector<int32_t> indices;
    UnitCube(positions, indices);
    Upload(m_shapes[kCube], positions, indices, m_instanceBuffer);
    UnitSphere(positions, indices);
    Upload(m_shapes[kSphere], positions, indices, m_instanceBuffer);
    UnitCylinder(positions, indices);
    Upload(m_shapes[kCylinder], positions, indices, m_instanceBuffer);
    // Add refuses entries beyond kMaxInstances, so with this much reserved the lists do not
    // reallocate during a frame. The 256 for the mesh caches is only a starting size, not a limit.
    for (int shape = 0; shape < kShapes; ++shape) {
        m_solid[shape].reserve(kMaxInstances);
        m_outline[shape].reserve(kMaxInstances);
    }
    m_meshes.reserve(kMaxInstances);
    m_meshOutlines.reserve(kMaxInstances);
    m_particles.reserve(kMaxInstances);
    m_staging.reserve(kMaxInstances);
    m_colliderMeshes.reserve(256);
    m_rendererMeshes.reserve(256);
    return true;
}

void WorldPass::Add(std::vector<Placed>& list, const engine::Matrix4x4& model, engine::Color color, int layer,
                    const GpuMesh* mesh) {
    // A full list drops the entry and counts it, which Collect turns into a warning; the other
    // lists can still take theirs.
    if (list.size() >= static_cast<size_t>(kMaxInstances)) {
        ++m_dropped;
        return;
    }
    Placed& placed = list.emplace_back();
    Fill(placed.instance, model, color);
    placed.layer = layer;
    placed.mesh = mesh;
}

void WorldPass::Collect() {
    // The new number goes first because ColliderMesh and RendererMesh stamp what they return with
    // it, and Sweep compares against it.
    ++m_frame;
    m_dropped = 0;
    for (int shape = 0; shape < kShapes; ++shape) {
        m_solid[shape].clear();
        m_outline[shape].clear();
    }
    m_meshes.clear();
    m_meshOutlines.clear();
    m_particles.clear();
    if (const std::vector<engine::Transform*>* roots = engine::RuntimeRoots()) {
        for (const engine::Transform* root : *roots) {
            const engine::GameObject* object = root->gameObject();
            if (!object->IsDestroyed() && object->activeInHierarchy()) Visit(*object, false);
        }
    }
    // Runs after the whole walk, when an old stamp really means no active object asked for the
    // mesh. Entries stamped in this walk stay, so the pointers held in the lists remain valid
    // until the next Collect.
    Sweep();
    // Once a spell of full lists, not every frame of it.
    if (m_dropped > 0 && !m_full) engine::Debug::LogWarning("WorldPass: the draw lists are full; some shapes are not drawn");
    // Remembers this frame's result: lists full in frames 10 to 12 warn at 10 only, and a frame
    // without drops makes the next shortage warn again.
    m_full = m_dropped > 0;
}

// Files one object's shapes, then goes on to its active children. `lens` is true once the object
// or one above it holds a camera, and is passed down to suppress particles in that subtree.
void WorldPass::Visit(const engine::GameObject& object, bool lens) {
    // The interface under a toolkit camera is drawn by that camera alone.
    if (object.GetComponent<ui::UICamera>() != nullptr) return;
    const engine::Transform& pose = *object.transform();
    const render::Renderer* renderer = object.GetComponent<render::Renderer>();
    // A disabled renderer hides everything drawn for this object, collider shapes included, but
    // its children are still visited.
    const bool switchedOff = renderer != nullptr && !renderer->enabled();
    const render::Material* material = renderer != nullptr ? renderer->sharedMaterial().get() : nullptr;
    const engine::Color color = material != nullptr ? material->GetColor(kColorProperty, kDefaultColor) : kDefaultColor;
    const float outline = material != nullptr ? material->GetFloat(kOutlineProperty) : 0.0f;
    const engine::Color outlineColor =
        outline > 0.0f ? material->GetColor(kOutlineColorProperty, kOutlineColor) : kOutlineColor;
    const int layer = object.layer();
    lens = lens || object.GetComponent<render::Camera>() != nullptr;
    // Places the solid and, if the material asks for one, a larger hull in the outline colour. An
    // outline of 0.05 gives a factor of 1.1, so a cube one unit wide shows 0.05 on each side.
    const auto place = [&](Shape shape, const engine::Matrix4x4& model, engine::Color tint) {
        Add(m_solid[shape], model, tint, layer);
        if (outline > 0.0f) Add(m_outline[shape], Grown(model, 1.0f + 2.0f * outline), outlineColor, layer);
    };

    for (int i = 0; !switchedOff && i < object.componentCount(); ++i) {
        const engine::Component* component = object.GetComponentAt(i);
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
        if (behaviour == nullptr || !behaviour->enabled()) continue;
        // The specific collider types are tested before the general physics::Collider branch,
        // which would otherwise catch them all. Trigger volumes are passed over, as they are not
        // solid.
        if (const auto* box = dynamic_cast<const physics::BoxCollider*>(behaviour)) {
            if (box->isTrigger()) continue;
            place(kCube, engine::Matrix4x4::TRS(box->shapePosition(), box->shapeRotation(), box->worldSize()), color);
        } else if (const auto* sphere = dynamic_cast<const physics::SphereCollider*>(behaviour)) {
            if (sphere->isTrigger()) continue;
            const float diameter = 2.0f * sphere->worldRadius();
            place(kSphere, engine::Matrix4x4::TRS(sphere->shapePosition(), engine::Quaternion::identity(),
                                                  {diameter, diameter, diameter}),
                  color);
        } else if (const auto* capsule = dynamic_cast<const physics::CapsuleCollider*>(behaviour)) {
            if (capsule->isTrigger()) continue;
            engine::Vector3 a, b;
            capsule->GetWorldEnds(a, b);
            const float diameter = 2.0f * capsule->worldRadius();
            const engine::Vector3 size{diameter, diameter, diameter};
            // A capsule is a cylinder between its two end centres with a full sphere at each; the
            // inner halves vanish inside the cylinder.
            place(kCylinder, Between(a, b, diameter), color);
            place(kSphere, engine::Matrix4x4::TRS(a, engine::Quaternion::identity(), size), color);
            place(kSphere, engine::Matrix4x4::TRS(b, engine::Quaternion::identity(), size), color);
        } else if (const auto* wheel = dynamic_cast<const physics::WheelCollider*>(behaviour)) {
            engine::Vector3 at;
            engine::Quaternion turn;
            wheel->GetWorldPose(at, turn);
            // Half the disc's thickness along the wheel's own right axis: a radius of 0.5 gives
            // 0.5 * 0.6 * 0.5 = 0.15 each way, so a disc 0.3 thick and 1 across.
            const engine::Vector3 axle = turn * engine::Vector3::right() * (0.5f * kWheelWidthPerRadius * wheel->radius());
            place(kCylinder, Between(at - axle, at + axle, 2.0f * wheel->radius()), kWheelColor);
        } else if (const auto* shaped = dynamic_cast<const physics::Collider*>(behaviour)) {
            const bool terrain = dynamic_cast<const physics::TerrainCollider*>(shaped) != nullptr;
            if (shaped->isTrigger() || (!terrain && dynamic_cast<const physics::MeshCollider*>(shaped) == nullptr)) continue;
            if (const GpuMesh* mesh = ColliderMesh(*shaped)) {
                // The cached mesh is in local space, so today's pose is applied here. A material's
                // colour wins; without a material, terrain and other meshes get their own fixed
                // colours.
                Add(m_meshes, LocalToWorld(pose), material != nullptr ? color : (terrain ? kTerrainColor : kDefaultColor), layer, mesh);
            }
        } else if (const auto* particles = dynamic_cast<const render::ParticleSystem*>(behaviour); particles != nullptr && !lens) {
            const engine::Gradient& overLife = particles->colorOverLifetime();
            int drawn = 0;
            for (const render::ParticleSystem::Particle& p : particles->particles()) {
                if (++drawn > kMaxParticlesPerSystem) break;
                // Age runs from 0 at birth to 1 at the end: with 1 second left of 4 it is 0.75. A
                // zero lifetime would divide by zero and counts as newborn.
                const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 0.0f;
                const engine::Color tint = overLife.Evaluate(age);
                const engine::Color c{p.startColor.r * tint.r, p.startColor.g * tint.g, p.startColor.b * tint.b,
                                      p.startColor.a * tint.a * kParticleOpacity};
                // The particle's position is used as a world position; the object's own pose is
                // not applied.
                Add(m_particles, engine::Matrix4x4::TRS(p.position, engine::Quaternion::identity(), p.startSize3D), c, layer);
            }
        }
    }
    // A mesh renderer shows its filter's mesh; the filter is a plain component, so it is looked up here.
    if (!switchedOff && renderer != nullptr && dynamic_cast<const render::MeshRenderer*>(renderer) != nullptr) {
        if (const auto* filter = object.GetComponent<render::MeshFilter>()) {
            if (const GpuMesh* mesh = RendererMesh(filter->sharedMesh())) {
                const engine::Matrix4x4 model = LocalToWorld(pose);
                Add(m_meshes, model, color, layer, mesh);
                if (outline > 0.0f) Add(m_meshOutlines, Grown(model, 1.0f + 2.0f * outline), outlineColor, layer, mesh);
            }
        }
    }
    for (int i = 0; i < pose.childCount(); ++i) {
        const engine::GameObject* child = pose.GetChild(i)->gameObject();
        if (!child->IsDestroyed() && child->activeInHierarchy()) Visit(*child, lens);
    }
}

const GpuMesh* WorldPass::ColliderMesh(const physics::Collider& collider) {
    // The lookup creates the entry when it is new. It is stamped even if no mesh can be built, so
    // Sweep keeps it while the collider is visited.
    CachedMesh& cached = m_colliderMeshes[collider.GetInstanceID()];
    cached.seen = m_frame;
    if (cached.gpu.vertexArray != 0) return &cached.gpu;
    m_scratchVertices.clear();
    m_scratchIndices.clear();
    // On failure the entry keeps a zero vertexArray, so the next frame tries again.
    if (!collider.AppendWorldTriangles(m_scratchVertices, m_scratchIndices) || m_scratchIndices.empty()) return nullptr;
    // Kept in the object's own space, so a moving mesh collider follows its object.
    const engine::Matrix4x4 toLocal = LocalToWorld(*collider.transform()).inverse();
    // Triangles come in world space. With the object at x 10, a vertex at 12 is stored as 2; once
    // the object moves to 15, Visit's matrix draws it at 17.
    for (engine::Vector3& v : m_scratchVertices) v = toLocal.MultiplyPoint3x4(v);
    Upload(cached.gpu, m_scratchVertices, m_scratchIndices, m_instanceBuffer);
    return &cached.gpu;
}

const GpuMesh* WorldPass::RendererMesh(const std::shared_ptr<render::Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    // The key is a bare address, which a new mesh may reuse after the old one is freed. The weak
    // `source` tells the two apart without keeping the mesh alive, and a change in either count
    // also brings a new upload.
    CachedMesh& cached = m_rendererMeshes[mesh.get()];
    cached.seen = m_frame;
    const bool same = cached.source.lock() == mesh && cached.vertices == mesh->vertices().size() &&
                      cached.indices == mesh->triangles().size();
    if (cached.gpu.vertexArray != 0 && same) return &cached.gpu;
    Upload(cached.gpu, mesh->vertices(), mesh->triangles(), m_instanceBuffer);
    cached.source = mesh;
    cached.vertices = mesh->vertices().size();
    cached.indices = mesh->triangles().size();
    return &cached.gpu;
}

void WorldPass::Sweep() {
    const auto sweep = [this](auto& cache) {
        // Works for both caches. An object that is deactivated goes unvisited, so its mesh is
        // freed and then uploaded again when it returns, while a mesh shared by several objects
        // stays as long as one of them shows it. The GL objects are released before the entry that
        // names them is erased.
        for (auto it = cache.begin(); it != cache.end();) {
            if (it->second.seen == m_frame) {
                ++it;
                continue;
            }
            Release(it->second.gpu);
            it = cache.erase(it);
        }
    };
    sweep(m_colliderMeshes);
    sweep(m_rendererMeshes);
}

// Appends the instances whose layer is in the mask and reports the range they occupy: `first` is
// the starting slot, the result the count. A mask of 5 has bits 0 and 2 set, so layer 2 passes and
// layer 1 does not. When the staging array is full the rest are left out and the count is shorter.
int WorldPass::Stage(const std::vector<Placed>& list, int mask, int& first) {
    first = static_cast<int>(m_staging.size());
    for (const Placed& placed : list) {
        if ((mask & (1 << placed.layer)) == 0) continue;
        if (m_staging.size() >= static_cast<size_t>(kMaxInstances)) break;
        m_staging.push_back(placed.instance);
    }
    return static_cast<int>(m_staging.size()) - first;
}

void WorldPass::Draw(const render::Camera& camera) {
    const int mask = camera.cullingMask();
    m_staging.clear();
    int outlineFirst[kShapes], outlineCount[kShapes], solidFirst[kShapes], solidCount[kShapes];
    // All kinds share one array of kMaxInstances, so this order is also the priority when it
    // fills: shapes first, then particles, mesh outlines and meshes.
    for (int shape = 0; shape < kShapes; ++shape) {
        outlineCount[shape] = Stage(m_outline[shape], mask, outlineFirst[shape]);
        solidCount[shape] = Stage(m_solid[shape], mask, solidFirst[shape]);
    }
    int particleFirst = 0;
    const int particleCount = Stage(m_particles, mask, particleFirst);
    // Meshes are drawn one by one from their own slots after the batches.
    int meshFirst = 0, meshOutlineFirst = 0;
    Stage(m_meshOutlines, mask, meshOutlineFirst);
    Stage(m_meshes, mask, meshFirst);
    if (m_staging.empty()) return;

    glUseProgram(m_program.id());
    const engine::Matrix4x4 viewProjection = ViewProjection(camera);
    glUniformMatrix4fv(m_viewProjection, 1, GL_FALSE, &viewProjection.m00);
    const engine::Transform* pose = camera.transform();
    // The shader uses the eye only to turn normals toward the viewer. An orthographic camera looks
    // along parallel lines, so its eye is moved far back to make the direction nearly the same
    // everywhere.
    const engine::Vector3 eye =
        camera.orthographic() ? pose->position() - pose->forward() * 1.0e5f : pose->position();
    glUniform3f(m_eye, eye.x, eye.y, eye.z);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(m_staging.size() * sizeof(Instance)), m_staging.data());
    // Set on every call because InterfacePass::Draw leaves the depth test off.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    // Outline hulls first, without depth writes, so the solid shapes cover all but their rims.
    glUniform1f(m_shade, 0.0f);
    glDepthMask(GL_FALSE);
    for (int shape = 0; shape < kShapes; ++shape) DrawInstances(m_shapes[shape], m_instanceBuffer, outlineFirst[shape], outlineCount[shape]);
    // Staged slots carry no mesh, so the list is walked again with Stage's order and layer test to
    // pair them up. For layers 0, 1, 0 and a mask of 1, the first and third entries take slots
    // first and first + 1. The size check covers entries that did not fit; changing one loop's
    // filter means changing the other.
    int slot = meshOutlineFirst;
    for (const Placed& placed : m_meshOutlines) {
        if ((mask & (1 << placed.layer)) == 0 || slot >= static_cast<int>(m_staging.size())) continue;
        DrawInstances(*placed.mesh, m_instanceBuffer, slot++, 1);
    }
    glDepthMask(GL_TRUE);
    glUniform1f(m_shade, 1.0f);
    for (int shape = 0; shape < kShapes; ++shape) DrawInstances(m_shapes[shape], m_instanceBuffer, solidFirst[shape], solidCount[shape]);
    slot = meshFirst;
    for (const Placed& placed : m_meshes) {
        if ((mask & (1 << placed.layer)) == 0 || slot >= static_cast<int>(m_staging.size())) continue;
        DrawInstances(*placed.mesh, m_instanceBuffer, slot++, 1);
    }
    // Particles last, blended over the solids, leaving the depth as the solids set it.
    glUniform1f(m_shade, 0.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Particles are drawn as cubes in the order collected, not sorted by distance. The depth test
    // still hides those behind solids.
    DrawInstances(m_shapes[kCube], m_instanceBuffer, particleFirst, particleCount);
    // glClear leaves the depth buffer untouched while depth writes are off, so without this the
    // next camera could not clear it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace window
