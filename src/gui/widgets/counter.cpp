/*
 * Counts down on a repeating one-second call, writing each value to the label on the same object.
 * Reaching 0, by ticks or by a jump, ends in Finish, which cancels the call and raises the event.
 */
#include "src/gui/widgets/counter.h"

#include <climits>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/game_object.h"

KR_COMPONENT(Counter);

void Counter::Awake() {
    textMesh = GetComponent<ui::TextMesh>();
    m_isActive = false;
}

void Counter::StartTimer(std::int32_t count, bool showCounter) {
    CancelInvoke(&Counter::Count);
    // A tick lowers the count before showing it, hence the extra one: a count of 3 is stored as 4
    // and shows 3, 2, 1, 0.
    m_countAtStart = count;
    // The largest count starts one lower rather than overflow.
    m_currentCount = count < INT32_MAX ? count + 1 : count;
    InvokeRepeating(&Counter::Count, 0.0f, 1.0f);
    m_isActive = true;
    if (textMesh) textMesh->gameObject()->SetActive(showCounter);
}

void Counter::StopTimer() {
    CancelInvoke(&Counter::Count);
    m_isActive = false;
}

void Counter::MoveToEnd() {
    if (!m_isActive) return;
    m_currentCount = 0;
    ShowCount();
    Finish();
}

void Counter::Count() {
    --m_currentCount;
    ShowCount();
    if (m_currentCount > 0) return;
    Finish();
}

void Counter::ShowCount() {
    if (textMesh) textMesh->SetText(std::to_string(m_currentCount));
}

void Counter::Finish() {
    CancelInvoke(&Counter::Count);
    OnStop.Invoke();
    m_isActive = false;
}
