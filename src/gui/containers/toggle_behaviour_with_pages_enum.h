// `ToggleBehaviourWithPagesEnum<T>`: the page variant keyed by an enumeration with a name table:
// toggle i stands for the i-th value of T in ascending order. Its pages are given after creation.
// A plain object owned by its screen; main thread only.
#pragma once

#include <algorithm>

#include "src/core/enum_names.h"
#include "src/gui/containers/toggle_behaviour_with_pages_base.h"

template <NamedEnum T>
class ToggleBehaviourWithPagesEnum : public ToggleBehaviourWithPagesBase<T> {
    using Base = ToggleBehaviourWithPagesBase<T>;

public:
    using typename Base::Callback;

    ToggleBehaviourWithPagesEnum(ui::ToggleButtonGroup* group, Callback onChange) : Base(group, nullptr, std::move(onChange)) {
        for (const auto& member : EnumNames::Members<T>()) m_tabsEnumList.push_back(member.value);
        std::sort(m_tabsEnumList.begin(), m_tabsEnumList.end());
    }

    void SetupTogglablePageControllers(const std::vector<engine::GameObject*>* pages) override {
        if (pages == nullptr) return;
        if (pages->size() != m_tabsEnumList.size()) {
            engine::Debug::LogError("controllerObjects array must be the same size as enumType!");
            return;
        }
        typename Base::Controllers controllers;
        for (std::size_t i = 0; i < pages->size(); ++i) controllers.emplace(m_tabsEnumList[i], Base::Page((*pages)[i]));
        this->m_toggleControllers = std::move(controllers);
    }

    T CurrentToggle() const override {
        const int index = this->SelectedIndex();
        return index >= 0 && index < static_cast<int>(m_tabsEnumList.size()) ? m_tabsEnumList[static_cast<std::size_t>(index)] : T{};
    }

    ITogglablePageController* GetTogglablePageController(T id) const override {
        return this->m_toggleControllers ? Base::GetTogglablePageController(id) : nullptr;
    }

    const std::vector<T>& TabsEnumList() const { return m_tabsEnumList; }

protected:
    int IndexOf(T id) const override {
        const auto found = std::find(m_tabsEnumList.begin(), m_tabsEnumList.end(), id);
        return found != m_tabsEnumList.end() ? static_cast<int>(found - m_tabsEnumList.begin()) : -1;
    }

private:
    std::vector<T> m_tabsEnumList;
};
