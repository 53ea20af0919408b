/*
 * Describes one error through chained setters and hands it over as six named text entries. The
 * scene is filled in on construction, while the other fields wait for their setters. The optional
 * text setters share `AssignIfGiven`, and the object can be given either as a text or as a game
 * object whose name is taken.
 */
#include "src/services/base/analytics_error_parameters.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "src/core/enum_extensions.h"
#include "src/services/base/optional_text.h"

// The scene is the one active when the report is created, so it stays right even if the scene
// changes before sending. `SetScene` can replace it.
AnalyticsErrorParameters::AnalyticsErrorParameters() : scene(engine::SceneManager::GetActiveScene().name()) {}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetType(AnalyticsErrorType value) {
    type = value;
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetScript(std::optional<std::string_view> value) {
    AssignIfGiven(script, value);
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetMethod(std::optional<std::string_view> value) {
    AssignIfGiven(method, value);
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetMessage(std::optional<std::string_view> value) {
    AssignIfGiven(message, value);
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetScene(std::optional<std::string_view> value) {
    AssignIfGiven(scene, value);
    return *this;
}

AnalyticsErrorParameters& AnalyticsErrorParameters::SetObject(std::optional<std::string_view> value) {
    AssignIfGiven(object, value);
    return *this;
}

// A null object clears the name instead of keeping the earlier one. Only the name is copied, so
// the report does not depend on the object living on.
AnalyticsErrorParameters& AnalyticsErrorParameters::SetObject(const engine::GameObject* value) {
    object = value != nullptr ? value->name() : std::string();
    return *this;
}

std::vector<AnalyticsErrorParameters::Entry> AnalyticsErrorParameters::ToDictionary() const {
    // The type is the only field converted here, to its friendly name; the others go out as
    // stored, empty ones included.
    return {{"ErrorType", EnumExtensions::ToFriendlyString(type)},
            {"ErrorScript", script},
            {"ErrorMethod", method},
            {"ErrorObject", object},
            {"ErrorMessage", message},
            {"ErrorScene", scene}};
}
