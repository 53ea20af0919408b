/*
 * Passes lookups on to the context together with the injector itself, so the target travels with
 * the request.
 */
#include "platform/di/injector.h"

#include "platform/di/context.h"

namespace di {

Injector::Injector(Context& context, const Injectable* target) : m_context(&context), m_target(target) {}

std::shared_ptr<void> Injector::Find(std::type_index type, std::string_view id, bool required) const {
    return m_context->Find(type, id, *this, required);
}

void InjectInto(Context& context, Injectable& object) {
    // Lives in this stack frame, so an `Inject` must not keep the reference.
    Injector injector(context, &object);
    object.Inject(injector);
}

}  // namespace di
