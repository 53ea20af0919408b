// Stored fields that refer to another object or component of the same file: {"ref": <id>} or null.
// A component field may also name an object, meaning that object's first component of the type.
// Read while a file is built, main thread only; see stored_field.h for the error rules.
#pragma once

#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/stored_field.h"

namespace engine {

// The id of {"ref": id}; nothing for null. False (logged) for any other shape.
bool ReadReferenceId(const Json& value, std::optional<int64_t>& id, FieldReadContext& context);
// Logs that `id` names nothing of the kind the field needs.
void DanglingReference(int64_t id, std::string_view kind, FieldReadContext& context);

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const Json& value, Ref<T>& out, FieldReadContext& context) {
    std::optional<int64_t> id;
    if (!ReadReferenceId(value, id, context)) return false;
    if (!id) {
      out = nullptr;
      return true;
    }
    T* target = Resolve(*id, context);
    if (target == nullptr) {
      DanglingReference(*id, std::is_same_v<T, GameObject> ? "an object" : "a component of the field's type", context);
      out = nullptr;
      return false;
    }
    out = target;
    return true;
  }
  static Json Write(const Ref<T>& value, FieldWriteContext& context) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return context.ObjectReference(value.Get());
    } else {
      return context.ComponentReference(value.Get());
    }
  }

private:
  static T* Resolve(int64_t id, FieldReadContext& context) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return context.FindObject(id);
    } else {
      if (Component* component = context.FindComponent(id)) return dynamic_cast<T*>(component);
      GameObject* object = context.FindObject(id);
      return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
  }
};

}  // namespace engine
