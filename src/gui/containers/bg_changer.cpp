/*
 * Indexes the configured background groups by type on first use, then switches by hiding every
 * indexed group before showing the chosen one. SetBg calls Init itself, so callers need no set
 * order.
 */
#include "src/gui/containers/bg_changer.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "src/core/misc_tools.h"

namespace Kroval {

namespace {

void SetVariantActive(const BgTypePair& variant, bool active) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(variant.bgComponents.size());
    for (const engine::Ref<engine::GameObject>& object : variant.bgComponents) objects.push_back(object.Get());
    MiscTools::SetObjectsActivity(objects, active);
}

}  // namespace

KR_RECORD(BgTypePair, KR_FIELD(bgType), KR_FIELD(bgComponents));
KR_COMPONENT(BgChanger, KR_FIELD(bgTypeList));

void BgChanger::Init() {
    if (m_isInited) return;
    for (const BgTypePair& pair : bgTypeList) {
        // Empty groups are left out, so asking for one counts as not found. If a type is listed
        // twice, the later pair replaces the earlier.
        if (!pair.bgComponents.empty()) m_bgTypeDic.insert_or_assign(pair.bgType, pair);
    }
    m_isInited = true;
}

void BgChanger::SetBg(BgType type) {
    Init();
    if (type == BgType::none) return;
    // Hiding precedes the lookup, so an unknown type leaves the indexed variants off.
    for (const auto& [key, variant] : m_bgTypeDic) SetVariantActive(variant, false);
    const auto found = m_bgTypeDic.find(type);
    if (found != m_bgTypeDic.end()) {
        SetVariantActive(found->second, true);
        return;
    }
    engine::Debug::LogError(fmt::format("Cant turn on bg of type {0} on item {1}", EnumNames::Name(type),
                                        MiscTools::GetFullTransformName(transform())));
}

}  // namespace Kroval
