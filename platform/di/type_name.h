// Readable names of C++ types for the container's error lines and for objects named after
// their component's class. Stateless; any thread.
#pragma once

#include <string>
#include <typeindex>

namespace di {

// The demangled name, namespaces included ("KR::DI::ProjectInstaller").
std::string TypeName(std::type_index type);
// The class name alone ("ProjectInstaller").
std::string ShortTypeName(std::type_index type);

}  // namespace di
