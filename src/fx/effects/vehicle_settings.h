// `VehicleSettings`: the per-vehicle record set on the vehicle template: the kind that selects its
// sounds, its sound, tuning and effect collections, and its named inner points, several of which
// may share a kind. The vehicle holds it (`VehicleController.vehicleSettings`) and reads its
// collections; the ships read and write its points by kind. The tuning collection is the
// vehicle's own stored one, which the vehicle sets here. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "src/fx/audio/sound_enums.h"
#include "src/fx/scenery/inner_transform_item.h"

class SoundsCollectionData;
class VariablesCollectionData;
class PrefabsCollectionData;

class VehicleSettings {
public:
    // The transform of the first point of that kind, or null.
    engine::Transform* operator[](InnerTransformEnum type) const;
    // The first point of that kind takes the transform; without one a point is appended.
    void Set(InnerTransformEnum type, engine::Transform* transform);
    // Every point of that kind, in order.
    std::vector<engine::Transform*> GetListInnerTransforms(InnerTransformEnum type) const;

    Kroval::ObjectEnum objectType = Kroval::ObjectEnum::Unknown;
    std::shared_ptr<SoundsCollectionData> soundsCD;
    std::shared_ptr<VariablesCollectionData> variablesCD;
    std::shared_ptr<PrefabsCollectionData> prefabsCD;
    std::vector<InnerTransformItem> innerTransforms;
};
