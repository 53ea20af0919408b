// `GUIController`: the hangar's click dispatcher. Buttons report their clicks here and the handler
// registered for the clicked object's name is called, so the code that owns a button needs no
// reference to it. Also the scroll step of the shops, half the hangar toolkit camera's width, and
// the look-ups by path with which the battle interface finds its parts. One component per hangar
// scene (a second removes itself); the tables live while it does. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace ui {
class ScrollableArea;
class UIItem;
}  // namespace ui

class GUIController : public engine::Behaviour {
public:
    using ClickHandler = engine::Delegate<void(const std::string&)>;
    using ItemClickHandler = engine::Delegate<void(const std::string&, ui::UIItem*)>;

    static GUIController* Instance();
    // Half the native width of the hangar's toolkit camera, read by shop and grid layouts.
    static float halfScreenWidth;

    // Refused, with a logged error, before a dispatcher exists.
    static void ListenButtonClick(const std::string& name, ClickHandler handler);
    static void RemoveButtonClickListener(const std::string& name, const ClickHandler& handler);
    static void ListenButtonClickUIItem(const std::string& name, ItemClickHandler handler);
    void ButtonClick(ui::UIItem* item);
    void ButtonClickUIItem(ui::UIItem* item);

    // One step of a scroll animation; the caller keeps the result as its next target (-1: done).
    static float ScrollPanel(ui::ScrollableArea& area, float target);

    // The field when set, else what lies at `path` under `parent`; a miss is logged.
    static engine::GameObject* CheckReferentObject(engine::Transform* parent, std::string_view path,
                                                   engine::GameObject* field);
    static std::vector<engine::Transform*> CheckReferentObject(engine::Transform* parent,
                                                               const std::vector<std::string>& paths,
                                                               const std::vector<engine::Transform*>* field);
    template <class T>
    static T* CheckReferentObject(engine::Transform* parent, std::string_view path, T* field, bool verbose = true) {
        if (field != nullptr) return field;
        engine::Transform* found = Find(parent, path, verbose);
        if (found == nullptr) return nullptr;
        T* component = found->gameObject()->GetComponent<T>();
        if (component == nullptr) LogMissingComponent(typeid(T), path);
        return component;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Transform* Find(engine::Transform* parent, std::string_view path, bool verbose);
    static void LogMissingComponent(const std::type_info& type, std::string_view path);

    std::unordered_map<std::string, std::vector<ClickHandler>> m_buttonClicks;
    std::unordered_map<std::string, std::vector<ItemClickHandler>> m_buttonClicksUIItem;
};
