// `IFactory` marks a grid factory; `IItemsFactory` is what screens ask of one: make one item or a
// whole list, its parent, common template, direction and layout, and an item by its unique id.
// Implemented by `Factory`; main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class IItem;
class ParamDict;

namespace engine {
class ObjectTemplate;
class Transform;
}
namespace ui {
class UILayout;
}

class IFactory {
public:
    virtual ~IFactory() = default;
};

class IItemsFactory : public IFactory {
public:
    using Templates = std::vector<std::shared_ptr<engine::ObjectTemplate>>;

    // From `prefab`, or from the common template when none is given; null when nothing was made.
    virtual IItem* Create(const engine::ObjectTemplate* prefab, const std::vector<std::any>& parameters) = 0;
    // `customPrefabs`, when given, holds one template per record.
    virtual void CreateAll(const std::vector<std::any>& allData, const Templates* customPrefabs,
                           bool destroyAllIfNotEmpty, const ParamDict* commonParameters) = 0;
    virtual engine::Transform* Parent() const = 0;
    virtual const std::shared_ptr<engine::ObjectTemplate>& CommonPrefab() const = 0;
    virtual bool IsVertical() const = 0;
    virtual ui::UILayout* MainLayout() const = 0;
    // The id's text form is the key: 5 and "5" find the same item.
    virtual IItem* GetItemByUniqId(std::string_view id) const = 0;
    virtual IItem* GetItemByUniqId(std::int64_t id) const = 0;
};
