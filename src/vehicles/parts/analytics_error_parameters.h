// `AnalyticsErrorParameters`: one error report for the analytics services (type, script, method,
// object, message and the active scene), built by chained setters; `ErrorAnalytics` carries it up
// to `AnalyticsWrapper.LogError`. A plain value; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "src/core/enum_names.h"

namespace engine {
class GameObject;
}

enum class AnalyticsErrorType : std::int32_t { Unknown = 0, AABB = 1, Instantiate = 2, Request = 3 };
KR_ENUM_NAMES(AnalyticsErrorType, Unknown, AABB, Instantiate, Request)

struct AnalyticsErrorParameters {
    AnalyticsErrorParameters();
    AnalyticsErrorParameters& SetType(AnalyticsErrorType value);
    AnalyticsErrorParameters& SetScript(std::string_view value);
    AnalyticsErrorParameters& SetMethod(std::string_view value);
    // The object's name; none leaves it empty.
    AnalyticsErrorParameters& SetObject(const engine::GameObject* value);
    AnalyticsErrorParameters& SetMessage(std::string_view value);

    AnalyticsErrorType type = AnalyticsErrorType::Unknown;
    std::string script;
    std::string method;
    std::string object;
    std::string message;
    std::string scene;
};

// The analytics' side of an error report, reached through `UpwardLink` (the services install it);
// without them the report goes nowhere.
class ErrorAnalytics {
public:
    virtual ~ErrorAnalytics() = default;
    virtual void LogError(const AnalyticsErrorParameters& /*report*/) {}
};
