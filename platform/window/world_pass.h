// Draws the scene's 3D content through one render camera: every enabled, solid collider as its
// shape (boxes, spheres, capsules, heightfields and mesh colliders) and every wheel at its pose,
// each in the colour of its object's renderer material ("_Color"); meshes of mesh renderers;
// particles where their systems place them; and, first, the outline hull of renderers whose
// material asks for one ("_Outline" above 0, in "_OutlineColor"). An object whose renderer is
// switched off (as the graphics level's cutters do) draws nothing. Interface items under a
// UICamera are the interface pass's.
// Collect() walks the scene once a frame into buffers reserved at start; GPU meshes of shapes are
// made once, those of heightfields and source meshes at first sight and let go when their owner
// is gone. Owned by the Window; main thread with its GL context current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/matrix4x4.h"
#include "platform/window/gl_program.h"
#include "platform/window/gpu_mesh.h"

namespace engine {
class GameObject;
}
namespace render {
class Camera;
class Mesh;
}
namespace physics {
class Collider;
}

namespace window {

class WorldPass {
public:
    static constexpr int kMaxInstances = 16384;

    WorldPass() = default;
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;

    bool Init(std::string& error);
    // Walks the live scene into this frame's draw lists.
    void Collect();
    // Draws the lists' items on the camera's layers into the bound viewport.
    void Draw(const render::Camera& camera);
    // Instances dropped this frame because the lists were full (0 on a sound frame).
    int dropped() const { return m_dropped; }

private:
    enum Shape : int { kCube, kSphere, kCylinder, kShapes };
    struct Placed {
        Instance instance;
        int layer;
        const GpuMesh* mesh;  // null for the unit shape of its list
    };
    struct CachedMesh {
        GpuMesh gpu;
        uint64_t seen = 0;
        size_t vertices = 0;
        size_t indices = 0;
        std::weak_ptr<render::Mesh> source;
    };

    // `lens`: under a camera, where particle systems are effects on its lens, not in the world.
    void Visit(const engine::GameObject& object, bool lens);
    void Add(std::vector<Placed>& list, const engine::Matrix4x4& model, engine::Color color, int layer,
             const GpuMesh* mesh = nullptr);
    const GpuMesh* ColliderMesh(const physics::Collider& collider);
    const GpuMesh* RendererMesh(const std::shared_ptr<render::Mesh>& mesh);
    void Sweep();
    int Stage(const std::vector<Placed>& list, int mask, int& first);

    GlProgram m_program;
    int m_viewProjection = -1;
    int m_eye = -1;
    int m_shade = -1;
    unsigned m_instanceBuffer = 0;
    GpuMesh m_shapes[kShapes];
    std::vector<Placed> m_solid[kShapes];
    std::vector<Placed> m_outline[kShapes];
    std::vector<Placed> m_meshes;
    std::vector<Placed> m_meshOutlines;
    std::vector<Placed> m_particles;
    std::vector<Instance> m_staging;
    std::vector<engine::Vector3> m_scratchVertices;
    std::vector<int> m_scratchIndices;
    std::unordered_map<int64_t, CachedMesh> m_colliderMeshes;
    std::unordered_map<const render::Mesh*, CachedMesh> m_rendererMeshes;
    uint64_t m_frame = 0;
    int m_dropped = 0;
    bool m_full = false;
};

}  // namespace window
