/*
 * Limits the error to one per service and scene by remembering the scene handle of the last
 * report.
 */
#include "src/fx/missing_service_log.h"

#include <string>

#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"

bool MissingServiceLog::FirstInScene(Service service) {
    // A reference, so the assignment below updates the table. Only the latest scene is kept: going
    // from A to B and back to A can report again.
    int& reported = s_reportedScene[static_cast<std::size_t>(service)];
    const int scene = engine::SceneManager::GetActiveScene().handle();
    if (reported == scene) return false;
    reported = scene;
    return true;
}

void MissingServiceLog::LogError(std::string_view message) { engine::Debug::LogError(std::string(message)); }

void MissingServiceLog::ReportAudio() {
    Report(Service::Audio, [] { return std::string("[AudioDispatcher] the scene has no audio dispatcher: its sounds are not played"); });
}
