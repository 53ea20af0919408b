// `ToggleBehaviourWithoutPagesBase<T>`: a typed face on a toolkit toggle group: the selection read
// and set as a T (an index or an enumeration value numbered like the toggles), every change pushed
// on a history (newest last) and passed to the owner's callback. A plain object owned by the screen
// that builds it; it listens to the group while it lives. Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/toggle_button_group.h"

template <class T>
class IToggleBehaviourWithoutPages {
public:
    using Callback = std::function<void(ui::ToggleButtonGroup*)>;

    virtual ~IToggleBehaviourWithoutPages() = default;
    virtual ui::ToggleButtonGroup* ToggleButtonGroup() const = 0;
    virtual T CurrentToggle() const = 0;
    virtual const std::vector<T>& PreviousToggles() const = 0;
    virtual void SetCurrentToggleId(T id, bool riseEventWithTheSameIndex, const std::function<void()>& callback) = 0;
    virtual void OnChanged(ui::ToggleButtonGroup* group) = 0;
    virtual bool ContainsIndex(int index) const = 0;
};

template <class T>
class ToggleBehaviourWithoutPagesBase : public virtual IToggleBehaviourWithoutPages<T> {
public:
    using typename IToggleBehaviourWithoutPages<T>::Callback;

    ToggleBehaviourWithoutPagesBase(ui::ToggleButtonGroup* group, Callback onChange)
        : m_onChange(std::move(onChange)), m_group(group) {
        m_previousToggles.reserve(5);
        if (m_group) m_group->OnChange.Add({this, &ToggleBehaviourWithoutPagesBase::GroupChanged});
    }
    ~ToggleBehaviourWithoutPagesBase() override {
        if (m_group) m_group->OnChange.Remove({this, &ToggleBehaviourWithoutPagesBase::GroupChanged});
    }
    ToggleBehaviourWithoutPagesBase(const ToggleBehaviourWithoutPagesBase&) = delete;
    ToggleBehaviourWithoutPagesBase& operator=(const ToggleBehaviourWithoutPagesBase&) = delete;

    ui::ToggleButtonGroup* ToggleButtonGroup() const override { return m_group.Get(); }
    T CurrentToggle() const override { return static_cast<T>(SelectedIndex()); }
    const std::vector<T>& PreviousToggles() const override { return m_previousToggles; }
    // Owners clear the history themselves.
    std::vector<T>& PreviousToggles() { return m_previousToggles; }

    void SetCurrentToggleId(T id, bool riseEventWithTheSameIndex, const std::function<void()>& callback) override {
        SelectIndex(IndexOf(id), riseEventWithTheSameIndex, callback);
    }

    void OnChanged(ui::ToggleButtonGroup* group) override {
        m_previousToggles.push_back(CurrentToggle());
        if (m_onChange) m_onChange(group);
    }

    bool ContainsIndex(int index) const override {
        return m_group && static_cast<int>(m_group->ToggleBtns().size()) >= index + 1;
    }

protected:
    int SelectedIndex() const { return m_group ? m_group->SelectedIndex() : -1; }
    int ToggleCount() const { return m_group ? static_cast<int>(m_group->ToggleBtns().size()) : 0; }
    virtual int IndexOf(T id) const { return static_cast<int>(id); }

    // Selecting a new index makes the group raise its change; the selected one again only with the flag.
    void SelectIndex(int index, bool riseEventWithTheSameIndex, const std::function<void()>& callback) {
        if (!m_group) return;
        const int previous = m_group->SelectedIndex();
        m_group->SetSelectedIndex(index);
        if (callback) callback();
        if (previous == index && riseEventWithTheSameIndex) OnChanged(m_group.Get());
    }

private:
    // The group's listener dispatches to the overridable step.
    void GroupChanged(ui::ToggleButtonGroup* group) { OnChanged(group); }

    Callback m_onChange;
    std::vector<T> m_previousToggles;
    engine::Ref<ui::ToggleButtonGroup> m_group;
};
