/*
 * Puts triangle meshes into GL buffers, draws them instanced, and generates the unit shapes to
 * upload. Upload records the whole attribute layout in the mesh's vertex array, so a draw only
 * binds that array and moves the instance attributes to its first instance. Attribute slots 0 to 5
 * must match the vertex shader's inputs. The shape functions replace what their output vectors
 * held and make no GL calls.
 */
#include "platform/window/gpu_mesh.h"

#include <cmath>
#include <cstddef>

#include "platform/engine/mathf.h"
#include "platform/window/gl_api.h"

namespace window {
namespace {

constexpr GLuint kPositionSlot = 0;
constexpr GLuint kModelSlot = 1;  // four columns: slots 1 to 4
constexpr GLuint kColorSlot = 5;

// Changes the vertex array that is bound at the time, so bind the mesh's first. GL 3.3 has no
// base-instance draw, so the start is built into the offsets: an Instance is 80 bytes, so first =
// 3 starts at byte 240, with its third matrix column at 272 and its colour at 304.
void PointInstances(unsigned instanceBuffer, int first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto base = static_cast<std::size_t>(first) * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    }
    glVertexAttribPointer(kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
}

}  // namespace

void Upload(GpuMesh& mesh, std::span<const engine::Vector3> positions, std::span<const int32_t> indices,
            unsigned instanceBuffer) {
    // A mesh that already has GL objects keeps them; just their contents are replaced below.
    if (mesh.vertexArray == 0) {
        glGenVertexArrays(1, &mesh.vertexArray);
        glGenBuffers(1, &mesh.vertexBuffer);
        glGenBuffers(1, &mesh.indexBuffer);
    }
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size_bytes()), positions.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, sizeof(engine::Vector3), nullptr);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STATIC_DRAW);
    for (GLuint slot = kModelSlot; slot <= kColorSlot; ++slot) {
        glEnableVertexAttribArray(slot);
        // Moves on once per instance instead of once per vertex, so all of a mesh's vertices share
        // one matrix and colour.
        glVertexAttribDivisor(slot, 1);
    }
    PointInstances(instanceBuffer, 0);
    // Unbound so that a later index buffer binding cannot change this mesh.
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(indices.size());
}

void Release(GpuMesh& mesh) {
    if (mesh.vertexArray == 0) return;
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
    // Back to zero ids, so a second Release does nothing and Upload creates new objects.
    mesh = {};
}

void DrawInstances(const GpuMesh& mesh, unsigned instanceBuffer, int first, int count) {
    if (count <= 0 || mesh.indexCount == 0) return;
    glBindVertexArray(mesh.vertexArray);
    // Redone for every draw, as the previous one may have left the attributes at another `first`.
    PointInstances(instanceBuffer, first);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
}

void UnitCube(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices) {
    positions.clear();
    indices.clear();
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the corner number choose the positive side of x, y and z: corner 5 is
        // (0.5, -0.5, 0.5).
        positions.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    }
    // Two triangles a face; faces are shaded from screen-space slopes, so corners are shared.
    const int32_t faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        // The four corners go round the face, so it splits along the first and third: {0, 1, 3, 2}
        // gives 0, 1, 3 and 0, 3, 2.
        for (int32_t corner : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(corner);
    }
}

void UnitSphere(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices) {
    constexpr int kRings = 10;
    constexpr int kSegments = 16;
    positions.clear();
    indices.clear();
    // Rings run from the top pole to the bottom one, both included: 11 rings of 16 points. Each
    // pole is 16 points in one place, so one triangle of each quad touching it has no area.
    for (int ring = 0; ring <= kRings; ++ring) {
        const float polar = engine::Mathf::PI * static_cast<float>(ring) / kRings;
        for (int segment = 0; segment < kSegments; ++segment) {
            const float around = 2.0f * engine::Mathf::PI * static_cast<float>(segment) / kSegments;
            positions.push_back({0.5f * std::sin(polar) * std::cos(around), 0.5f * std::cos(polar),
                                 0.5f * std::sin(polar) * std::sin(around)});
        }
    }
    for (int ring = 0; ring < kRings; ++ring) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const int32_t a = ring * kSegments + segment;
            // The remainder closes the ring without a doubled seam: in ring 2, segment 15 has a =
            // 47 and b = 32.
            const int32_t b = ring * kSegments + (segment + 1) % kSegments;
            for (int32_t corner : {a, a + kSegments, b, b, a + kSegments, b + kSegments}) indices.push_back(corner);
        }
    }
}

void UnitCylinder(std::vector<engine::Vector3>& positions, std::vector<int32_t>& indices) {
    constexpr int kSegments = 16;
    positions.clear();
    indices.clear();
    // Vertices 0 and 1 are the centres of the bottom and top caps; the rim pairs start at 2.
    positions.push_back({0.0f, -0.5f, 0.0f});
    positions.push_back({0.0f, 0.5f, 0.0f});
    for (int segment = 0; segment < kSegments; ++segment) {
        const float around = 2.0f * engine::Mathf::PI * static_cast<float>(segment) / kSegments;
        const float x = 0.5f * std::cos(around), z = 0.5f * std::sin(around);
        positions.push_back({x, -0.5f, z});
        positions.push_back({x, 0.5f, z});
    }
    for (int segment = 0; segment < kSegments; ++segment) {
        const int32_t low = 2 + 2 * segment, high = low + 1;
        // The last segment joins the first: segment 15 has low 32 and high 33, then nextLow 2 and
        // nextHigh 3.
        const int32_t nextLow = 2 + 2 * ((segment + 1) % kSegments), nextHigh = nextLow + 1;
        // Two triangles for the side, then one for each cap: 12 indices a segment.
        for (int32_t corner : {low, high, nextLow, nextLow, high, nextHigh, 0, low, nextLow, 1, nextHigh, high}) {
            indices.push_back(corner);
        }
    }
}

}  // namespace window
