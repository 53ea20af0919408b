/*
 * Turns the frames counted between timer ticks into a rate. InitFpsCalculations settles the labels
 * and starts the repeating Calc, which divides the frames gathered by Update by the time since the
 * previous Calc. That one rounded reading then goes to the main label, the averaging ring and the
 * minimum, which joins in only after StartCountMin has run.
 */
#include "src/core/fps_calculator.h"

#include <cmath>
#include <string>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/ui/text_mesh.h"
#include "platform/ui/ui_camera.h"
#include "src/core/number_text.h"

KR_COMPONENT(FPSCalculator, KR_FIELD(wrapper), KR_FIELD(normalFPSThreshold), KR_FIELD(lowFPSThreshold),
             KR_FIELD(refreshInterval), KR_FIELD(minCountingCooldown), KR_FIELD(averageCountnterval),
             KR_FIELD(mainTextMesh), KR_FIELD(averageTextMesh), KR_FIELD(minTextMesh));

namespace {

// To two decimals, halves to even.
double Round2(double value) { return std::nearbyint(value * 100.0) / 100.0; }

}  // namespace

void FPSCalculator::InitFpsCalculations() {
    if (!mainTextMesh) mainTextMesh = GetComponent<ui::TextMesh>();
    if (!mainTextMesh) {
        engine::Debug::LogError("FPSCalculator: no text label to show the frame rate on");
        if (wrapper) wrapper->SetActive(false);
        return;
    }
    // An interval of zero or less leaves the average off, since Calc needs at least one slot to
    // write to.
    if (averageTextMesh && averageCountnterval > 0) {
        m_firstCounting = true;
        m_shouldDrawAvr = true;
        m_forAverageFps.assign(static_cast<std::size_t>(averageCountnterval), 0.0);
    }
    if (minTextMesh) {
        minTextMesh->gameObject()->SetActive(false);
        // Starts at the largest double so that the first counted reading replaces it. Readings
        // taken during the cooldown do not lower it.
        m_minFrameRate = std::numeric_limits<double>::max();
        Invoke(&FPSCalculator::StartCountMin, static_cast<float>(minCountingCooldown));
    }
    // Started last because Calc writes into the ring, which must have its size by then.
    InvokeRepeating(&FPSCalculator::Calc, 0.0f, refreshInterval);
}

void FPSCalculator::StartCountMin() {
    if (!minTextMesh) return;
    minTextMesh->gameObject()->SetActive(true);
    m_shouldDrawMin = true;
}

void FPSCalculator::Calc() {
    const float now = engine::Time::time();
    const float elapsed = now - m_lastCalcTime;
    // No time since the last reading (a first reading at time 0) reads 0 rather than infinity,
    // which would stay in the average for a whole ring.
    const double current = elapsed > 0.0f ? Round2(m_frameCount / static_cast<double>(elapsed)) : 0.0;
    m_lastCalcTime = now;
    // Count and time restart together, so the next reading covers only its own interval: 60 frames
    // in 1.002 seconds give 59.88.
    m_frameCount = 0;
    if (mainTextMesh) DrawValue(*mainTextMesh, CURRENT_FPS_HEADER, current);

    if (m_shouldDrawAvr) {
        m_forAverageFps[static_cast<std::size_t>(m_currentIndex)] = current;
        // Until the ring has filled once, only the slots written so far count: the third reading
        // averages slots 0 to 2. Once the last slot is written, the whole ring is summed and the
        // oldest reading is overwritten next.
        const int count = m_firstCounting ? m_currentIndex + 1 : averageCountnterval;
        double sum = 0.0;
        for (int i = 0; i < count; ++i) sum += m_forAverageFps[static_cast<std::size_t>(i)];
        const double average = Round2(sum / count);
        if (++m_currentIndex == averageCountnterval) {
            m_currentIndex = 0;
            m_firstCounting = false;
        }
        if (averageTextMesh) DrawValue(*averageTextMesh, AVERAGE_FPS_HEADER, average);
    }
    if (m_shouldDrawMin) {
        if (current < m_minFrameRate) m_minFrameRate = current;
        if (minTextMesh) DrawValue(*minTextMesh, MIN_FPS_HEADER, m_minFrameRate);
    }
}

void FPSCalculator::DrawValue(ui::TextMesh& label, std::string_view header, double value) const {
    label.SetText(std::string(header) + ": " + NumberText::FormatDouble(value));
    // Both limits are exclusive: with the default thresholds 24.99 is red, 25 is yellow and 30 is
    // green.
    if (value < lowFPSThreshold) {
        label.SetColor(engine::Color::red());
    } else if (value < normalFPSThreshold) {
        label.SetColor(engine::Color::yellow());
    } else {
        label.SetColor(engine::Color::green());
    }
}

void FPSCalculator::TurnCameraOff() { InvokeRepeating(&FPSCalculator::TurnCamera, 10.0f, 10.0f); }

void FPSCalculator::TurnCamera() {
    if (ui::UICamera* camera = engine::FindObjectOfType<ui::UICamera>()) camera->SetEnabled(!camera->enabled());
}
