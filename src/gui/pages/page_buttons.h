// `PageButtons`: a page's own buttons bound to its handlers by object name. Every clickable item of
// that name under the page's object is bound, so a page's template wires its buttons by naming
// them, and a button of the same name on another page never reaches this page. Owned by the page,
// which unbinds in its destruction; a button destroyed first is skipped. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/delegate.h"
#include "platform/engine/ref.h"

namespace engine {
class Transform;
}
namespace ui {
class UIItem;
}

class PageButtons {
public:
    using Handler = engine::Delegate<void(ui::UIItem*)>;

    // Binds the items named `name` under `root` (inactive ones too); false when there is none.
    bool Bind(const engine::Transform& root, std::string_view name, Handler handler);
    void UnbindAll();

private:
    struct Binding {
        engine::Ref<ui::UIItem> item;
        Handler handler;
    };
    std::vector<Binding> m_bindings;
};
