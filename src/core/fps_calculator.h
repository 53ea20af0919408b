// `FPSCalculator`: the developers' frame-rate display: the current rate, a moving average of the
// last `averageCountnterval` readings and the lowest one, each coloured by the thresholds. Idle
// until `InitFpsCalculations` is called; from then on it reads every `refreshInterval` seconds for
// the life of its object. Owned by its object; main thread only.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace ui {
class TextMesh;
}  // namespace ui

class FPSCalculator : public engine::Behaviour {
public:
    static constexpr std::string_view CURRENT_FPS_HEADER = "FPS";
    static constexpr std::string_view AVERAGE_FPS_HEADER = "AVR";
    static constexpr std::string_view MIN_FPS_HEADER = "MIN";

    engine::Ref<engine::GameObject> wrapper;
    float normalFPSThreshold = 30.0f;
    float lowFPSThreshold = 25.0f;
    float refreshInterval = 1.0f;
    int minCountingCooldown = 10;
    int averageCountnterval = 20;
    engine::Ref<ui::TextMesh> mainTextMesh;
    engine::Ref<ui::TextMesh> averageTextMesh;
    engine::Ref<ui::TextMesh> minTextMesh;

    // Sets the labels up and reads at once, then every `refreshInterval` seconds.
    void InitFpsCalculations();
    // Shows the lowest reading from now on.
    void StartCountMin();
    // One reading.
    void Calc();
    // "<header>: <value>", red below `lowFPSThreshold`, yellow below `normalFPSThreshold`, else green.
    void DrawValue(ui::TextMesh& label, std::string_view header, double value) const;
    // Click handler: from now on the toolkit's main camera is switched every 10 seconds.
    void TurnCameraOff();
    // Switches the toolkit's main camera off when it is on, on when it is off.
    void TurnCamera();

    void Update() override { ++m_frameCount; }

private:
    bool m_shouldDrawAvr = false;
    bool m_shouldDrawMin = false;
    float m_lastCalcTime = 0.0f;
    int m_frameCount = 0;
    bool m_firstCounting = false;
    int m_currentIndex = 0;
    std::vector<double> m_forAverageFps;
    double m_minFrameRate = std::numeric_limits<double>::max();
};
