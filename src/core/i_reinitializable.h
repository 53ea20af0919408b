// `IReinitializable`: an item of a `MultiTemplatePool`, told on every spawn which template it was
// made from so it can later give itself back to the right pool. Implemented by pooled components;
// main thread only.
#pragma once

#include <memory>

#include "platform/engine/object_template.h"

class IReinitializable {
public:
    virtual ~IReinitializable() = default;
    virtual void Initialize(const std::shared_ptr<const engine::ObjectTemplate>& template_) = 0;
};
