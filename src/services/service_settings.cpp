/*
 * Looks up configured text values by service and then by field, using linear scans over small
 * vectors. A failed lookup logs an error and yields a fallback instead of throwing. The component
 * keeps one instance across scenes, set in `Awake` and released in `OnDestroy`.
 */
#include "src/services/service_settings.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/scene_manager.h"

KR_RECORD(ServiceSettings::Field, KR_FIELD(name), KR_FIELD(value));
KR_RECORD(ServiceSettings::Service, KR_FIELD(name), KR_FIELD(fields));
KR_COMPONENT(ServiceSettings, KR_FIELD(services));

namespace {

// `operator[]` returns a reference, so its fallback has to outlive the call.
const std::string kNoValue;

}  // namespace

// The returned reference points into `fields`; a later `Set` on the same field changes the text
// seen through it.
const std::string& ServiceSettings::Service::operator[](ServiceSettingsKeys::Field field) const {
    for (const Field& entry : fields) {
        if (entry.name == field) return entry.value;
    }
    engine::Debug::LogError(fmt::format("ServiceSettings: the service {0} has no field {1}", EnumNames::Name(name),
                                        EnumNames::Name(field)));
    return kNoValue;
}

// Only overwrites: a field absent from the configuration is not added.
void ServiceSettings::Service::Set(ServiceSettingsKeys::Field field, std::string value) {
    for (Field& entry : fields) {
        if (entry.name == field) {
            entry.value = std::move(value);
            return;
        }
    }
    engine::Debug::LogError(fmt::format("ServiceSettings: the service {0} has no field {1}", EnumNames::Name(name),
                                        EnumNames::Name(field)));
}

// Callers must check for null before indexing the result by field. The pointer refers to an
// element of `services`, so it is invalid once that vector reallocates.
ServiceSettings::Service* ServiceSettings::operator[](ServiceSettingsKeys::Service service) {
    for (Service& entry : services) {
        if (entry.name == service) return &entry;
    }
    engine::Debug::LogError(fmt::format("ServiceSettings: no service {0}; add it to the settings object",
                                        EnumNames::Name(service)));
    return nullptr;
}

void ServiceSettings::Awake() {
    if (s_instance != nullptr && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void ServiceSettings::OnDestroy() {
    // A rejected duplicate also gets here, and must not clear the first instance's pointer.
    if (s_instance == this) s_instance = nullptr;
}
