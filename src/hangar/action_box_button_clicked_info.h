// The payload of `ActionBoxButtonClicked`: the panel's type as object 0, and the actions that lock
// and unlock the pressed button (empty when the button has no activation). Sent locally only, so
// the actions travel beside the object list.
#pragma once

#include <functional>
#include <utility>

#include "src/core/event_payloads.h"
#include "src/hangar/action_box_type.h"

class ActionBoxButtonClickedInfo : public EventInfo_U {
public:
    using Action = std::function<void()>;

    ActionBoxButtonClickedInfo(ActionBoxType type, Action lock, Action unlock)
        : EventInfo_U(net::ObjectArray{net::Value(static_cast<std::int32_t>(type))}),
          type(type), lock(std::move(lock)), unlock(std::move(unlock)) {}
    std::string ToString() const override { return "ActionBoxButtonClickedInfo"; }

    ActionBoxType type;
    Action lock;
    Action unlock;
};
