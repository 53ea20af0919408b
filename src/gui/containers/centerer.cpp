/*
 * Shifts a group of renderers by one common vector, which keeps their relative placement.
 * AlignObjects runs CalcCenter first and reads the result from the center field.
 */
#include "src/gui/containers/centerer.h"

#include <algorithm>
#include <limits>

#include "platform/engine/component_registry.h"
#include "platform/engine/transform.h"
#include "platform/render/renderer.h"

KR_COMPONENT(Centerer, KR_FIELD(renderers));

void Centerer::CalcCenter() {
    constexpr float kLargest = std::numeric_limits<float>::max();
    const float z = transform()->position().z;
    // The inverted extremes let the first renderer's bounds replace them.
    engine::Vector3 min{kLargest, kLargest, z};
    engine::Vector3 max{-kLargest, -kLargest, z};
    bool any = false;
    for (const engine::Ref<render::MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        const engine::Bounds bounds = renderer->bounds();
        min.x = std::min(min.x, bounds.min().x);
        min.y = std::min(min.y, bounds.min().y);
        max.x = std::max(max.x, bounds.max().x);
        max.y = std::max(max.y, bounds.max().y);
        any = true;
    }
    center = any ? (min + max) * 0.5f : engine::Vector3::zero();
}

void Centerer::AlignObjects() {
    CalcCenter();
    // With the centerer at (5, 0) and the joint centre at (2, 1), each renderer moves by (3, -1);
    // z cancels out.
    const engine::Vector3 shift = transform()->position() - center;
    for (const engine::Ref<render::MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->transform()->SetPosition(renderer->transform()->position() + shift);
    }
}
