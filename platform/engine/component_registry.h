// The classes the object format knows by name: components, data assets and plain records, each
// with its stored fields. A class registers once, in its own source, at static initialisation:
//   KR_COMPONENT(VehicleController, KR_FIELD(respawnTime), KR_FIELD(maxPlayers));
//   KR_DERIVED_COMPONENT(TankController, VehicleController, KR_FIELD(engineTorque));
//   KR_DATA_ASSET(VkSettings, KR_FIELD(appId));   KR_RECORD(VehicleObjectsPair, KR_FIELD(vehicleId));
//   KR_ENUM_FIELD(mode, lookup) takes member names through `lookup` as well as numbers.
// Filled before main, read-only afterwards: any thread may look up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref_field.h"
#include "platform/engine/stored_field.h"

namespace engine {

class ComponentRegistry {
public:
  enum class Kind { Component, DataAsset, Record };

  struct ClassInfo {
    std::string name;
    Kind kind = Kind::Record;
    const std::type_info* type = nullptr;
    const std::type_info* base = nullptr;  // a registered base whose fields come first; null for none
    std::vector<FieldInfo> fields;
    std::function<Component*(GameObject&)> addTo;         // components
    std::function<std::unique_ptr<DataAsset>()> create;   // data assets
  };

  // A second class under a name already taken is refused with an error line.
  static bool Register(ClassInfo info);
  static const ClassInfo* Find(std::string_view name);
  static const ClassInfo* Find(const std::type_info& type);
  // The field of that name on the class or its bases; null when there is none.
  static const FieldInfo* FindField(const ClassInfo& info, std::string_view name);
  // Every field of the class, bases first.
  static void ForEachField(const ClassInfo& info, const std::function<void(const FieldInfo&)>& visit);

  template <class T, class Base>
  static bool RegisterClass(Kind kind, std::string name, std::vector<FieldInfo> fields) {
    ClassInfo info;
    info.name = std::move(name);
    info.kind = kind;
    info.type = &typeid(T);
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T>);
      info.base = &typeid(Base);
    }
    info.fields = std::move(fields);
    if constexpr (std::is_base_of_v<Component, T>) {
      info.addTo = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    } else if constexpr (std::is_base_of_v<DataAsset, T>) {
      info.create = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
    }
    return Register(std::move(info));
  }
};

// Reads the members of `value` (a JSON object) into the fields of a registered class; unknown members
// are logged and skipped, missing ones keep their values.
void ReadFields(const ComponentRegistry::ClassInfo& info, void* owner, const Json& value, FieldReadContext& context);
Json WriteFields(const ComponentRegistry::ClassInfo& info, const void* owner, FieldWriteContext& context);

}  // namespace engine

#define KR_REGISTRY_CONCAT_(a, b) a##b
#define KR_REGISTRY_CONCAT(a, b) KR_REGISTRY_CONCAT_(a, b)
#define KR_REGISTER_CLASS_(Type, Base, KindName, ...)                                                    \
  static const bool KR_REGISTRY_CONCAT(krRegistered_, __COUNTER__) = [] {                                   \
    using KrSelf = Type;                                                                                 \
    return ::engine::ComponentRegistry::RegisterClass<KrSelf, Base>(                                     \
        ::engine::ComponentRegistry::Kind::KindName, #Type, std::vector<::engine::FieldInfo>{__VA_ARGS__}); \
  }()

#define KR_FIELD(name) ::engine::MakeField(#name, &KrSelf::name)
#define KR_ENUM_FIELD(name, lookup) ::engine::MakeField(#name, &KrSelf::name, ::engine::EnumLookup(lookup))
#define KR_COMPONENT(Type, ...) KR_REGISTER_CLASS_(Type, void, Component __VA_OPT__(, ) __VA_ARGS__)
#define KR_DERIVED_COMPONENT(Type, Base, ...) KR_REGISTER_CLASS_(Type, Base, Component __VA_OPT__(, ) __VA_ARGS__)
#define KR_DATA_ASSET(Type, ...) KR_REGISTER_CLASS_(Type, void, DataAsset __VA_OPT__(, ) __VA_ARGS__)
#define KR_DERIVED_DATA_ASSET(Type, Base, ...) KR_REGISTER_CLASS_(Type, Base, DataAsset __VA_OPT__(, ) __VA_ARGS__)
#define KR_RECORD(Type, ...) KR_REGISTER_CLASS_(Type, void, Record __VA_OPT__(, ) __VA_ARGS__)
