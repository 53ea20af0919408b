// `FX_ObjectInstantiate`: at its start makes each of its templates, in order, as a child of its
// object in the template's own local placement. A component; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"

class FX_ObjectInstantiate : public engine::Behaviour {
public:
    void Start() override;

    std::vector<std::shared_ptr<engine::ObjectTemplate>> obj;
};
