// `AnalyticsErrorParameters`: one technical error for the analytics services (type, script,
// method, object, message and the scene, the active one when made), built by chained setters
// and handed to `AnalyticsWrapper::LogError`. A plain value; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/core/enum_names.h"

namespace engine {
class GameObject;
}

enum class AnalyticsErrorType : std::int32_t { Unknown = 0, AABB = 1, Instantiate = 2, Request = 3 };
KR_ENUM_NAMES(AnalyticsErrorType, Unknown, AABB, Instantiate, Request)

struct AnalyticsErrorParameters {
    using Entry = std::pair<std::string, std::string>;

    AnalyticsErrorParameters();
    AnalyticsErrorParameters& SetType(AnalyticsErrorType value);
    // Each text setter keeps the old text when given none.
    AnalyticsErrorParameters& SetScript(std::optional<std::string_view> value);
    AnalyticsErrorParameters& SetMethod(std::optional<std::string_view> value);
    AnalyticsErrorParameters& SetMessage(std::optional<std::string_view> value);
    AnalyticsErrorParameters& SetScene(std::optional<std::string_view> value);
    AnalyticsErrorParameters& SetObject(std::optional<std::string_view> value);
    // The object's name; none leaves it empty.
    AnalyticsErrorParameters& SetObject(const engine::GameObject* value);

    // "ErrorType" (friendly), "ErrorScript", "ErrorMethod", "ErrorObject", "ErrorMessage", "ErrorScene".
    std::vector<Entry> ToDictionary() const;

    AnalyticsErrorType type = AnalyticsErrorType::Unknown;
    std::string script;
    std::string method;
    std::string object;
    std::string message;
    std::string scene;
};
