// `ToggleBehaviourWithPagesBase<T>`: a toggle behaviour that also switches one page per toggle:
// the page of the selected toggle on, the others off, at every change. The pages are components of
// the page objects given at set-up (object i for toggle i). A plain object owned by its screen;
// main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "src/gui/containers/i_togglable_page_controller.h"
#include "src/gui/containers/toggle_behaviour_without_pages_base.h"

template <class T>
class IToggleBehaviourWithPages : public virtual IToggleBehaviourWithoutPages<T> {
public:
    // Null leaves the pages as they are.
    virtual void SetupTogglablePageControllers(const std::vector<engine::GameObject*>* pages) = 0;
    virtual ITogglablePageController* GetTogglablePageController(T id) const = 0;
    virtual ITogglablePageController* GetCurrentTogglablePageController() const = 0;
};

template <class T>
class ToggleBehaviourWithPagesBase : public ToggleBehaviourWithoutPagesBase<T>, public IToggleBehaviourWithPages<T> {
    using Base = ToggleBehaviourWithoutPagesBase<T>;

public:
    using typename Base::Callback;

    ToggleBehaviourWithPagesBase(ui::ToggleButtonGroup* group, const std::vector<engine::GameObject*>* pages,
                                 Callback onChange)
        : Base(group, std::move(onChange)) {
        SetupTogglablePageControllers(pages);
    }

    void SetupTogglablePageControllers(const std::vector<engine::GameObject*>* pages) override {
        if (pages == nullptr) return;
        Controllers controllers;
        // A page list shorter than the group leaves the remaining toggles without a page.
        const int count = std::min(this->ToggleCount(), static_cast<int>(pages->size()));
        for (int i = 0; i < count; ++i) controllers.emplace(KeyAt(i), Page((*pages)[static_cast<std::size_t>(i)]));
        m_toggleControllers = std::move(controllers);
    }

    ITogglablePageController* GetTogglablePageController(T id) const override {
        if (!m_toggleControllers) {
            engine::Debug::LogError("ToggleBehaviour: the page controllers are not set up");
            return nullptr;
        }
        const auto found = m_toggleControllers->find(id);
        if (found == m_toggleControllers->end()) {
            engine::Debug::LogError("ToggleBehaviour: no page controller for toggle " + std::to_string(this->IndexOf(id)));
            return nullptr;
        }
        return found->second.Get();
    }
    ITogglablePageController* GetCurrentTogglablePageController() const override {
        return GetTogglablePageController(this->CurrentToggle());
    }

    void OnChanged(ui::ToggleButtonGroup* group) override {
        if (!m_toggleControllers) {
            engine::Debug::LogError("ToggleBehaviour: a toggle changed before the page controllers were set up");
        } else {
            for (const auto& [key, page] : *m_toggleControllers) {
                if (ITogglablePageController* controller = page.Get()) {
                    controller->SetActive(static_cast<int>(key) == this->SelectedIndex());
                }
            }
        }
        Base::OnChanged(group);
    }

protected:
    // A page as held: it reads as none once its component is destroyed.
    class PageRef {
    public:
        explicit PageRef(ITogglablePageController* page) : m_component(dynamic_cast<engine::Component*>(page)), m_page(page) {}
        ITogglablePageController* Get() const { return m_component ? m_page : nullptr; }

    private:
        engine::Ref<engine::Component> m_component;
        ITogglablePageController* m_page;
    };
    using Controllers = std::map<T, PageRef>;

    static PageRef Page(engine::GameObject* object) {
        return PageRef(object != nullptr ? object->GetComponent<ITogglablePageController>() : nullptr);
    }
    virtual T KeyAt(int index) const { return static_cast<T>(index); }

    std::optional<Controllers> m_toggleControllers;
};
