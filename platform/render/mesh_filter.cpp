/*
 * Gives a filter its private mesh at the first request, so edits made through it leave the mesh
 * that other filters share unchanged; m_ownCopy makes later requests return that copy until
 * SetSharedMesh clears it.
 */
#include "platform/render/mesh_filter.h"

#include "platform/engine/component_registry.h"

namespace render {

const MeshPtr& MeshFilter::mesh() {
    if (!m_ownCopy) {
        auto copy = m_sharedMesh != nullptr ? std::make_shared<Mesh>(*m_sharedMesh) : std::make_shared<Mesh>();
        copy->SetName(copy->name() + " Instance");
        copy->SetPath({});  // no longer the asset on disk
        m_sharedMesh = std::move(copy);
        m_ownCopy = true;
    }
    return m_sharedMesh;
}

const bool MeshFilter::s_registered = engine::ComponentRegistry::RegisterClass<MeshFilter, void>(
    engine::ComponentRegistry::Kind::Component, "MeshFilter", {engine::MakeField("sharedMesh", &MeshFilter::m_sharedMesh)});

}  // namespace render
