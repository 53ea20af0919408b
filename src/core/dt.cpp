/*
 * Decides whether a channel may write, and sends finished text to either the debug panel or the
 * engine log.
 */
#include "src/core/dt.h"

#include "platform/engine/object.h"
#include "src/core/debug_panel.h"

bool DT::Passes(int channel) {
    if (!debugsEnabled[0]) return true;
    // With the default flags 3 passes and 2 does not; the range test runs first, so 7 or -1 never
    // indexes the array.
    return channel >= 0 && channel < static_cast<int>(debugsEnabled.size()) && debugsEnabled[channel];
}

void DT::FormatFailed(std::string_view messageText, std::string_view reason) {
    engine::Debug::LogError(fmt::format("DT: the format \"{0}\" does not fit its arguments ({1})", messageText, reason));
}

void DT::Write(engine::LogLevel level, const engine::Object* context, const std::string& message) {
    if (useDebugPanelForLogging) {
        // The panel takes text alone, so level and context are dropped.
        DebugPanel::Log(message);
        return;
    }
    if (context == nullptr) {
        engine::Debug::Write(level, message);
    } else {
        // The headless log has no link to an object: the context is named after the text.
        engine::Debug::Write(level, fmt::format("{0} (object \"{1}\")", message, context->name()));
    }
}
