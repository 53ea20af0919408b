/*
 * Holds the table of registered classes and uses it to move field values between JSON and objects.
 * Register fills the table; Find looks a class up by name or C++ type, and the field searches
 * follow base links from there. ReadRecord and WriteRecord start from a type, find its class and
 * pass on to ReadFields and WriteFields, which work on untyped pointers, so the owner must really
 * be of the class described.
 */
#include "platform/engine/component_registry.h"

#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "platform/engine/debug.h"

namespace engine {

namespace {

// Filled by static initialisers in any order, so it must exist before the first of them runs.
struct Tables {
  // Owns the entries. The maps hold plain pointers, which stay valid as this vector grows because
  // each ClassInfo has its own allocation.
  std::vector<std::unique_ptr<ComponentRegistry::ClassInfo>> classes;
  // The transparent std::less<> lets Find search with a string_view without building a string.
  std::map<std::string, const ComponentRegistry::ClassInfo*, std::less<>> byName;
  std::map<std::type_index, const ComponentRegistry::ClassInfo*> byType;
};

Tables& GetTables() {
  // Built on the first call, so whichever static initialiser registers first finds it ready.
  static Tables tables;
  return tables;
}

// Registered bases are few levels deep; a cycle cannot be registered (a class is its own base only
// through a broken registration), but the depth cap keeps a mistake from looping.
constexpr int kMaxBaseDepth = 16;

}  // namespace

bool ComponentRegistry::Register(ClassInfo info) {
  Tables& tables = GetTables();
  if (tables.byName.contains(info.name)) {
    Debug::LogError(fmt::format("Component registry: the class name \"{0}\" is registered twice", info.name));
    return false;
  }
  auto owned = std::make_unique<ClassInfo>(std::move(info));
  tables.byName.emplace(owned->name, owned.get());
  // emplace keeps an existing entry: a type registered under two names is found by either name,
  // but by type gives the first.
  tables.byType.emplace(std::type_index(*owned->type), owned.get());
  tables.classes.push_back(std::move(owned));
  return true;
}

const ComponentRegistry::ClassInfo* ComponentRegistry::Find(std::string_view name) {
  const Tables& tables = GetTables();
  const auto found = tables.byName.find(name);
  return found != tables.byName.end() ? found->second : nullptr;
}

const ComponentRegistry::ClassInfo* ComponentRegistry::Find(const std::type_info& type) {
  const Tables& tables = GetTables();
  const auto found = tables.byType.find(std::type_index(type));
  return found != tables.byType.end() ? found->second : nullptr;
}

// Searches the class before its bases, so a derived field hides a base field of the same name.
const FieldInfo* ComponentRegistry::FindField(const ClassInfo& info, std::string_view name) {
  const ClassInfo* current = &info;
  for (int depth = 0; current != nullptr && depth < kMaxBaseDepth; ++depth) {
    for (const FieldInfo& field : current->fields) {
      if (field.name == name) return &field;
    }
    // Bases are resolved at lookup, not at registration, so a derived class may register before
    // its base. An unregistered base ends the chain.
    current = current->base != nullptr ? Find(*current->base) : nullptr;
  }
  return nullptr;
}

void ComponentRegistry::ForEachField(const ClassInfo& info, const std::function<void(const FieldInfo&)>& visit) {
  // The links run from derived to base, so the chain is stored first and then walked backwards to
  // visit bases first.
  const ClassInfo* chain[kMaxBaseDepth];
  int depth = 0;
  for (const ClassInfo* current = &info; current != nullptr && depth < kMaxBaseDepth; ++depth) {
    chain[depth] = current;
    current = current->base != nullptr ? Find(*current->base) : nullptr;
  }
  while (depth > 0) {
    for (const FieldInfo& field : chain[--depth]->fields) visit(field);
  }
}

void ReadFields(const ComponentRegistry::ClassInfo& info, void* owner, const Json& value, FieldReadContext& context) {
  if (!value.is_object()) {
    context.Error(fmt::format("expected an object of the fields of {0}, got {1}", info.name, JsonKindName(value)));
    return;
  }
  for (const auto& [name, fieldValue] : value.items()) {
    FieldPathScope scope(context, "." + name);
    const FieldInfo* field = ComponentRegistry::FindField(info, name);
    if (field == nullptr) {
      context.Error("no stored field of that name");
      continue;
    }
    field->read(owner, fieldValue, context);
  }
}

Json WriteFields(const ComponentRegistry::ClassInfo& info, const void* owner, FieldWriteContext& context) {
  Json fields = Json::object();
  // Bases come first, so a derived field of the same name overwrites the base's value, matching
  // the choice FindField makes when reading.
  ComponentRegistry::ForEachField(info, [&](const FieldInfo& field) { fields[field.name] = field.write(owner, context); });
  return fields;
}

// False means that the type is unregistered or the value is not an object. Errors in single
// members go to the context and the result is still true.
bool ReadRecord(const Json& value, void* record, const std::type_info& type, FieldReadContext& context) {
  const ComponentRegistry::ClassInfo* info = ComponentRegistry::Find(type);
  if (info == nullptr) {
    context.Error(fmt::format("the record type {0} is not registered", type.name()));
    return false;
  }
  if (!value.is_object()) {
    context.Error(fmt::format("expected an object of the fields of {0}, got {1}", info->name, JsonKindName(value)));
    return false;
  }
  ReadFields(*info, record, value, context);
  return true;
}

Json WriteRecord(const void* record, const std::type_info& type, FieldWriteContext& context) {
  const ComponentRegistry::ClassInfo* info = ComponentRegistry::Find(type);
  // An unregistered type becomes JSON null, with nothing reported to the context.
  return info != nullptr ? WriteFields(*info, record, context) : Json(nullptr);
}

}  // namespace engine
