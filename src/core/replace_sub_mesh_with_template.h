// `ReplaceSubMeshWithTemplate`: when it starts, puts an instance of a template in place of each
// named direct child (same world position and rotation, same local scale) and destroys the child.
// Records without a child of that name or without a template are skipped. Owned by its object;
// main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"

class ReplaceSubMeshWithTemplate : public engine::Behaviour {
public:
    struct TemplateReplacement {
        std::string childName;
        // "template" in object files.
        std::shared_ptr<engine::ObjectTemplate> template_;
    };

    std::vector<TemplateReplacement> replacements;

    void Start() override;
};
