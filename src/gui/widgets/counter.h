// `Counter`: a count-down label: `StartTimer` shows the count at once and one less every second;
// at 0 it raises `OnStop` and goes idle. `StopTimer` ends it silently, `MoveToEnd` jumps to 0 and
// raises `OnStop`. Ticks are the engine's repeating call, so they go on while the label is hidden.
// A component of the label's object; main thread only.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/text_mesh.h"

class Counter : public engine::Behaviour {
public:
    engine::Event<> OnStop;

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { m_isActive = value; }
    std::int32_t CountAtStart() const { return m_countAtStart; }
    void SetCountAtStart(std::int32_t value) { m_countAtStart = value; }
    std::int32_t CurrentCount() const { return m_currentCount; }
    void SetCurrentCount(std::int32_t value) { m_currentCount = value; }

    void StartTimer(std::int32_t count, bool showCounter);
    void StopTimer();
    // Only while counting.
    void MoveToEnd();

    void Awake() override;

private:
    void Count();
    void ShowCount();
    void Finish();

    engine::Ref<ui::TextMesh> textMesh;
    bool m_isActive = false;
    std::int32_t m_countAtStart = 0;
    std::int32_t m_currentCount = 0;
};
