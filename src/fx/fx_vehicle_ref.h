// `FxVehicleRef`: an `FxVehicle` held across frames. The vehicle is a component, so the holder
// keeps an `engine::Ref` to it and reads null once its object is destroyed. Main thread only.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "src/fx/fx_vehicle.h"

class FxVehicleRef {
public:
    FxVehicleRef() = default;
    FxVehicleRef(FxVehicle* vehicle)
        : m_component(dynamic_cast<engine::Component*>(vehicle)), m_vehicle(m_component ? vehicle : nullptr) {}

    FxVehicle* Get() const { return m_component ? m_vehicle : nullptr; }
    FxVehicle* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The vehicle's object's transform, null once it is gone.
    engine::Transform* Root() const { return m_component ? m_component->transform() : nullptr; }

    friend bool operator==(const FxVehicleRef& a, const FxVehicleRef& b) { return a.Get() == b.Get(); }

private:
    engine::Ref<engine::Component> m_component;
    FxVehicle* m_vehicle = nullptr;
};
