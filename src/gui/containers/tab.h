// `Tab`: the base of a tab of a `TabControl`: its key, its toggle in the strip's group, the labels
// that derived tabs fill in `UpdateLabels` (again on every language change and settings submit),
// and its own layout, which the strip stacks. Derived tabs register themselves with the base's
// stored fields. A component of the tab template; owned by the strip once added. Main thread only.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/ui_layout.h"
#include "src/core/event_id.h"
#include "src/gui/containers/tab_key.h"

class EventInfo;

class Tab : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<ui::ToggleButton> toggleButton;
    std::vector<engine::Ref<ui::TextMesh>> labels;

    const TabKey& Room() const { return m_room; }
    ui::UILayout* Layout() const { return m_layout.Get(); }

    // A new tab of type T for `key` from the template, its object named after the key; null (logged)
    // when the template makes no T.
    template <class T, NamedEnum E>
    static T* Create(E key, const engine::ObjectTemplate& prefab) {
        engine::GameObject* object = engine::Instantiate(prefab);
        T* tab = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (tab == nullptr) {
            engine::Debug::LogError("Tab.Create: the template " + prefab.origin() + " makes no tab of the asked type");
            if (object != nullptr) engine::Object::Destroy(object);
            return nullptr;
        }
        tab->m_room = TabKey::Of(key);
        object->SetName(tab->m_room.Name());
        tab->UpdateLabels();
        return tab;
    }

    // Writes the localized texts; the base writes nothing.
    virtual void UpdateLabels() {}

    // Subscribe and unsubscribe the language handler; derived tabs call these from theirs.
    void Awake() override;
    void OnDestroy() override;

protected:
    // For a tab of the scene, which no `Create` keys.
    void SetRoom(const TabKey& key) { m_room = key; }

private:
    void OnLanguageChanged(EventId id, EventInfo* info);

    TabKey m_room;
    engine::Ref<ui::UILayout> m_layout;
};
