// `AnalyticsEventParameters`: one analytics event, three named text parameters (category,
// action, label) and a 64-bit value, filled by chained setters. Each setter writes its parameter
// as the friendly name of the enumeration value and a space when one is given, then the friendly
// name of the subject (none for `None`), then a space and the id when one is given: category
// `VehicleBuying` alone gives "Vehicle Buying ", a label (subject `PlayerLevel`, id 7) gives
// "Player Level 7". Short-lived, made by the caller; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/services/base/analytics_enums.h"
#include "src/services/base/analytics_id.h"

class AnalyticsEventParameters {
public:
    enum class KeyType : std::int32_t { Category, Action, Label };

    struct AEParameter {
        KeyType type;
        std::string name;
        std::string param;
    };

    using Subject = AnalyticsEnums::Subject;
    using Id = std::optional<AnalyticsId>;

    AnalyticsEventParameters& SetCategory(AnalyticsEnums::Category value, Subject subject = Subject::None, Id id = {});
    AnalyticsEventParameters& SetCategory(Subject subject, Id id);
    AnalyticsEventParameters& SetAction(AnalyticsEnums::Action value, Subject subject = Subject::None, Id id = {});
    AnalyticsEventParameters& SetAction(Subject subject, Id id);
    AnalyticsEventParameters& SetLabel(AnalyticsEnums::Label value, Subject subject = Subject::None, Id id = {});
    AnalyticsEventParameters& SetLabel(Subject subject, Id id);
    AnalyticsEventParameters& SetValue(std::int64_t number) {
        value = number;
        return *this;
    }

    const std::string& GetCategory() const { return aEParameters[0].param; }
    // name="text" pieces joined by "; ", then "; eventValue=\"<value>\"".
    std::string ToString() const;

    // Category, action and label, in this order.
    std::vector<AEParameter> aEParameters = {{KeyType::Category, "eventCategory", {}},
                                             {KeyType::Action, "eventAction", {}},
                                             {KeyType::Label, "eventLabel", {}}};
    std::int64_t value = 0;
    static constexpr const char* valueName = "eventValue";

private:
    AnalyticsEventParameters& Set(KeyType type, const std::string* friendlyValue, Subject subject, const Id& id);
};
