// A time-limited discount of a shop item, read from an element of the server's discount offers
// and attached to the catalogue record it names. The record shares it with the offer pages, which
// remember its last seen state to notice when it starts or ends. Main thread.
#pragma once

#include <cstdint>

#include "platform/engine/json_fwd.h"
#include "src/data/price.h"

class DiscountInfo {
public:
    // {"endTime": Unix seconds, default -1; "discount": percent, default -1}. Both constructors
    // remember the state they find as the last one seen.
    explicit DiscountInfo(const Json* dict);
    DiscountInfo(double endTime, std::int32_t discount);

    // Whole seconds from the server's Unix time to the end, cut toward zero.
    std::int64_t DiscountTimeRemain() const;
    // At least a whole second is left and the percent is above 0.
    bool IsActive() const;
    // The price less the percent, in single precision, cut toward zero and never below 0.
    ProfileInfo::Price GetDiscountPrice(const ProfileInfo::Price& price) const;

    bool IsStateChanged() const { return IsActive() != lastCheckDiscountState; }
    bool LastCheckDiscountState() const { return lastCheckDiscountState; }
    void SetLastCheckDiscountState(bool state) { lastCheckDiscountState = state; }

    double EndTime() const { return endTime; }
    // The stored percent, active or not.
    std::int32_t Discount() const { return discount; }

private:
    double endTime = -1.0;
    std::int32_t discount = -1;
    bool lastCheckDiscountState = false;
};
