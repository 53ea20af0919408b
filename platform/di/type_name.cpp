#include "platform/di/type_name.h"

#include <cstdlib>
#include <cxxabi.h>

namespace di {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    std::free(readable);
    return name;
}

std::string ShortTypeName(std::type_index type) {
    std::string name = TypeName(type);
    // Template arguments may hold "::" too: cut at the last one before any '<'.
    const std::size_t end = name.find('<');
    const std::size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace di
