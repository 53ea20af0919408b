/*
 * Swaps named children for template instances in one pass over the records at start, taking each
 * placement from the child being replaced.
 */
#include "src/core/replace_sub_mesh_with_template.h"

#include "platform/engine/component_registry.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/transform.h"

// `template` is a C++ keyword, so the stored name is given by hand to the member `template_`.
KR_RECORD(ReplaceSubMeshWithTemplate::TemplateReplacement, KR_FIELD(childName),
          ::engine::MakeField("template", &KrSelf::template_));
KR_COMPONENT(ReplaceSubMeshWithTemplate, KR_FIELD(replacements));

void ReplaceSubMeshWithTemplate::Start() {
    for (const TemplateReplacement& replacement : replacements) {
        engine::Transform* child = transform()->Find(replacement.childName);
        if (child == nullptr || !replacement.template_) continue;
        engine::GameObject* instance = engine::Instantiate(*replacement.template_, child->position(), child->rotation());
        // Without an instance the old child stays in place.
        if (instance == nullptr) continue;
        instance->transform()->SetLocalScale(child->localScale());
        instance->transform()->SetParent(transform());
        // Last, because the child's position, rotation and scale are read above.
        engine::Object::Destroy(child->gameObject());
    }
}
