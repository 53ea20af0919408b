// The mesh an object shows: the shared mesh (which other filters may show too) or, once asked for
// through `mesh()`, a copy of its own. A component owned by its GameObject; main thread only.
#pragma once

#include "platform/engine/component.h"
#include "platform/render/mesh.h"

namespace render {

class MeshFilter final : public engine::Component {
public:
    const MeshPtr& sharedMesh() const { return m_sharedMesh; }
    void SetSharedMesh(MeshPtr mesh) { m_sharedMesh = std::move(mesh); m_ownCopy = false; }
    // This filter's own mesh: a copy of the shared one made at the first ask (an empty mesh when
    // there is none), which then is the shared mesh.
    const MeshPtr& mesh();
    void SetMesh(MeshPtr mesh) { SetSharedMesh(std::move(mesh)); }

private:
    MeshPtr m_sharedMesh;
    bool m_ownCopy = false;

    static const bool s_registered;
};

}  // namespace render
