/*
 * Finds a vehicle's inner points by scanning a short list in which a kind may repeat, so the order
 * of the entries decides which one a single lookup or a write reaches.
 */
#include "src/fx/effects/vehicle_settings.h"

#include "platform/engine/component_registry.h"
#include "src/fx/audio/sounds_collection_data.h"
#include "src/fx/scenery/prefabs_collection_data.h"

KR_RECORD(VehicleSettings, KR_FIELD(objectType), KR_FIELD(soundsCD), KR_FIELD(prefabsCD), KR_FIELD(innerTransforms));

engine::Transform* VehicleSettings::operator[](InnerTransformEnum type) const {
    for (const InnerTransformItem& item : innerTransforms) {
        if (item.transformType == type) return item.TransformValue();
    }
    return nullptr;
}

void VehicleSettings::Set(InnerTransformEnum type, engine::Transform* transform) {
    for (InnerTransformItem& item : innerTransforms) {
        if (item.transformType == type) {
            item.SetTransformValue(transform);
            // Stops at the first match, so later points of the same kind keep their transforms.
            return;
        }
    }
    innerTransforms.emplace_back(type, transform);
}

std::vector<engine::Transform*> VehicleSettings::GetListInnerTransforms(InnerTransformEnum type) const {
    std::vector<engine::Transform*> found;
    for (const InnerTransformItem& item : innerTransforms) {
        // Added without a null check, so the result has one element for each entry of that kind.
        if (item.transformType == type) found.push_back(item.TransformValue());
    }
    return found;
}
