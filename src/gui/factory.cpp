/*
 * Turns a list of data elements into item objects under its own transform. `CreateAll` optionally
 * clears the old items, instantiates and initialises one per element, then aligns and passes the
 * resulting length to the scrollable area. `m_items` holds references to the objects, and `Items`
 * looks up the live `IItem`s from it on each call.
 */
#include "src/gui/factory.h"

#include <fmt/format.h>

#include "platform/engine/component_registry.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/instantiate.h"
#include "platform/ui/scrollable_area.h"
#include "src/gui/i_item.h"
#include "src/gui/uni_aligner.h"

KR_COMPONENT(Factory, KR_FIELD(itemTemplate), KR_FIELD(scrollableArea), KR_FIELD(aligner));

ui::ScrollableArea* Factory::ScrollableArea() const { return scrollableArea.Get(); }

std::vector<IItem*> Factory::Items() const {
    std::vector<IItem*> items;
    items.reserve(m_items.size());
    for (const engine::Ref<engine::GameObject>& object : m_items) {
        if (!object) continue;
        if (IItem* item = object->GetComponent<IItem>()) items.push_back(item);
    }
    return items;
}

void Factory::DestroyAll() {
    for (const engine::Ref<engine::GameObject>& object : m_items) {
        if (object) engine::Object::DestroyImmediate(object.Get());
    }
    m_items.clear();
}

void Factory::CreateAll(const std::vector<std::any>& data,
                        const std::vector<std::shared_ptr<engine::ObjectTemplate>>* templates, bool destroyExisting,
                        const ParamDict& parameters) {
    if (destroyExisting) DestroyAll();
    for (std::size_t i = 0; i < data.size(); ++i) {
        const engine::ObjectTemplate* source = itemTemplate.get();
        // A missing list, a list shorter than the data or a null entry falls back to
        // `itemTemplate`: with three elements and two templates, the third element uses the
        // fallback.
        if (templates != nullptr && i < templates->size() && (*templates)[i]) source = (*templates)[i].get();
        if (source == nullptr) {
            engine::Debug::LogError(fmt::format("[Factory] {0}: no item template for item {1}", name(), i));
            continue;
        }
        engine::GameObject* object = engine::Instantiate(*source, transform());
        IItem* item = object != nullptr ? object->GetComponent<IItem>() : nullptr;
        if (item == nullptr) {
            engine::Debug::LogError(fmt::format("[Factory] {0}: the item template has no grid item", name()));
            // The object is not yet in `m_items`, so `DestroyAll` would never reach it; it has to
            // be destroyed here.
            if (object != nullptr) engine::Object::DestroyImmediate(object);
            continue;
        }
        m_items.emplace_back(object);
        item->Initialize({data[i], parameters});
    }
    float length = 0.0f;
    if (aligner) {
        aligner->Align();
        length = aligner->Length();
    } else {
        // Without an aligner the length is the plain sum of item heights, including items kept
        // from earlier calls when `destroyExisting` is false.
        for (IItem* item : Items()) length += item->GetSize().y;
    }
    if (scrollableArea) scrollableArea->SetContentLength(length);
}
