// `Factory`: builds a grid of items inside a scrollable area: one item per data element, from the
// element's own template or the factory's item template, initialised with [element, common
// parameters], aligned, with the area's content length kept up to date. A component of the window
// that holds the grid; its items are children of its object. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "src/gui/param_dict.h"

class IItem;
class UniAligner;

namespace ui {
class ScrollableArea;
}

class Factory : public engine::Behaviour {
public:
    // Set in the scene.
    std::shared_ptr<engine::ObjectTemplate> itemTemplate;
    engine::Ref<ui::ScrollableArea> scrollableArea;
    engine::Ref<UniAligner> aligner;

    // The live items, in creation order.
    std::vector<IItem*> Items() const;
    ui::ScrollableArea* ScrollableArea() const;

    // `templates`, when given, holds one template per element; an item without a template, or
    // whose template carries no `IItem`, is logged and left out.
    void CreateAll(const std::vector<std::any>& data, const std::vector<std::shared_ptr<engine::ObjectTemplate>>* templates,
                   bool destroyExisting, const ParamDict& parameters);
    void DestroyAll();

private:
    std::vector<engine::Ref<engine::GameObject>> m_items;
};
