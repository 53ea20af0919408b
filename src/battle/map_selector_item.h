// `MapSelectorItem`: one tile of the map list, taken from and given back to its pool; it keeps
// the template it was made from for that. Owned by its object, lent out by the pool; main thread only.
#pragma once

#include <memory>

#include "platform/engine/behaviour.h"
#include "src/core/i_reinitializable.h"

class MapSelectorItem : public engine::Behaviour, public IReinitializable {
public:
    void Initialize(const std::shared_ptr<const engine::ObjectTemplate>& template_) override { m_template = template_; }

private:
    std::shared_ptr<const engine::ObjectTemplate> m_template;
};
