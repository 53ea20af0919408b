// A behaviour that writes its life-cycle hooks to a shared journal ("label:Hook") and counts its
// per-frame hooks, with optional actions to run inside each hook. For life-cycle tests; main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace kr_test {

class HookJournal {
public:
    void Add(std::string line) { m_lines.push_back(std::move(line)); }
    // The lines so far joined by spaces, then forgotten.
    std::string Take();

private:
    std::vector<std::string> m_lines;
};

class HookProbe : public engine::Behaviour {
public:
    // Adds a probe writing to `journal` as `label`, so even the Awake inside AddComponent is seen.
    static HookProbe* Add(engine::GameObject* object, HookJournal& journal, std::string label);

    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (onLateUpdate) onLateUpdate();
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", nullptr); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur", nullptr); }
    void OnApplicationQuit() override { Note("Quit", nullptr); }

private:
    void Note(const char* hook, const std::function<void()>& action) {
        if (m_journal != nullptr) m_journal->Add(m_label + ":" + hook);
        if (action) action();
    }

    HookJournal* m_journal = nullptr;
    std::string m_label;
    // Handed from Add to the constructor.
    static HookJournal* s_nextJournal;
    static std::string s_nextLabel;

public:
    HookProbe() : m_journal(s_nextJournal), m_label(s_nextLabel) {}
};

}  // namespace kr_test
