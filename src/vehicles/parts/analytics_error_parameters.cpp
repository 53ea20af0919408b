/*
 * Fills an error report field by field. Each setter overwrites one field and returns the same
 * object, so calls chain in any order and the last call for a field wins.
 */
#include "src/vehicles/parts/analytics_error_parameters.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"

// The scene name is read once, here, so a report built before a scene change still names the scene
// it was created in.
AnalyticsErrorParameters::AnalyticsErrorParameters() : scene(engine::SceneManager::GetActiveScene().name()) {}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetType(AnalyticsErrorType value) {
    type = value;
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetScript(std::string_view value) {
    script = value;
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetMethod(std::string_view value) {
    method = value;
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetObject(const engine::GameObject* value) {
    object = value != nullptr ? value->name() : std::string();
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetMessage(std::string_view value) {
    message = value;
    return *this;
}
