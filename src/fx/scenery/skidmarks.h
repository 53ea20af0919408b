// `Skidmarks`: every tyre and track mark of the battle in one dynamic mesh, a fixed ring of
// `maxMarks` sections whose oldest is written over by each new one, so the marks cost one draw
// and a fixed amount of memory. Each section is a quad from the previous section of its strip.
// The scene's one instance (`Instance`, cleared when that instance goes); the mesh is uploaded
// late in a frame in which a section changed. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/engine/vector4.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace render {
class MeshFilter;
class MeshRenderer;
}  // namespace render

class Skidmarks : public engine::Behaviour {
public:
    static constexpr float GROUND_OFFSET = 0.02f;
    static constexpr float MIN_DISTANCE = 0.25f;
    static constexpr float MIN_SQR_DISTANCE = MIN_DISTANCE * MIN_DISTANCE;

    struct MarkSection {
        engine::Vector3 Pos;
        engine::Vector3 Normal;
        engine::Vector4 Tangent;
        engine::Vector3 Posl;
        engine::Vector3 Posr;
        std::uint8_t Intensity = 0;
        std::int32_t LastIndex = 0;
    };

    static Skidmarks* Instance() { return s_instance.Get(); }

    void Awake() override;
    // Builds the ring, the mesh and its arrays.
    void Start() override;
    // Uploads the arrays when a section changed this frame.
    void LateUpdate() override;
    void OnDestroy() override;

    // Adds a section continuing the strip whose latest section is in slot `lastIndex` (-1 starts
    // a strip) and returns its slot; returns `lastIndex` when `pos` is within 0.25 of that
    // section, and -1 for a negative intensity (or before the ring is built).
    std::int32_t AddSkidMark(engine::Vector3 pos, engine::Vector3 normal, float intensity, std::int32_t lastIndex,
                             float _skidmarkWidth, bool isUsedCustomSkidmarkWidth);

    render::MaterialPtr skidmarksMaterial;
    std::int32_t maxMarks = 256;
    float markWidth = 0.56f;
    std::int32_t markIndex = 0;
    std::vector<MarkSection> skidmarks;
    render::MeshPtr marksMesh;
    engine::Ref<render::MeshRenderer> mr;
    engine::Ref<render::MeshFilter> mf;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color32> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<std::int32_t> triangles;
    bool meshUpdated = false;
    bool haveSetBounds = false;
    float skidmarkWidth = 0.0f;

private:
    // Writes the quad of the slot at `markIndex`.
    void UpdateSkidmarksMesh();

    inline static engine::Ref<Skidmarks> s_instance;
};
