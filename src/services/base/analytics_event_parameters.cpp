/*
 * Composes the text of the event parameters and renders the whole event as one line. The public
 * text setters end in the private `Set`, which rebuilds the text under the matching key, so a
 * later call for the same key replaces the earlier text and never adds to it. The calls may come
 * in any order, because the entries keep the places they were given in the header.
 */
#include "src/services/base/analytics_event_parameters.h"

#include <fmt/format.h>

#include "src/core/enum_extensions.h"

AnalyticsEventParameters& AnalyticsEventParameters::Set(KeyType type, const std::string* friendlyValue,
                                                        Subject subject, const Id& id) {
    std::string text;
    if (friendlyValue != nullptr) text = *friendlyValue + " ";
    if (subject != Subject::None) text += EnumExtensions::ToFriendlyString(subject);
    // The id brings its own space, whatever stands before it: with subject `None`, category
    // `VehicleBuying` and id 7 give "Vehicle Buying  7", with two spaces.
    if (id) text += " " + id->text;
    for (AEParameter& parameter : aEParameters) {
        if (parameter.type == type) {
            parameter.param = std::move(text);
            break;
        }
    }
    return *this;
}

AnalyticsEventParameters& AnalyticsEventParameters::SetCategory(AnalyticsEnums::Category value, Subject subject, Id id) {
    const std::string name = EnumExtensions::ToFriendlyString(value);
    return Set(KeyType::Category, &name, subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetCategory(Subject subject, Id id) {
    return Set(KeyType::Category, nullptr, subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetAction(AnalyticsEnums::Action value, Subject subject, Id id) {
    const std::string name = EnumExtensions::ToFriendlyString(value);
    return Set(KeyType::Action, &name, subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetAction(Subject subject, Id id) {
    return Set(KeyType::Action, nullptr, subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetLabel(AnalyticsEnums::Label value, Subject subject, Id id) {
    const std::string name = EnumExtensions::ToFriendlyString(value);
    return Set(KeyType::Label, &name, subject, id);
}

AnalyticsEventParameters& AnalyticsEventParameters::SetLabel(Subject subject, Id id) {
    return Set(KeyType::Label, nullptr, subject, id);
}

std::string AnalyticsEventParameters::ToString() const {
    std::string text;
    for (const AEParameter& parameter : aEParameters) {
        if (!text.empty()) text += "; ";
        text += fmt::format("{0}=\"{1}\"", parameter.name, parameter.param);
    }
    // The value piece carries its separator with it, because the default entries have already put
    // text before it.
    return text + fmt::format("; {0}=\"{1}\"", valueName, value);
}
