// Resource paths of the title's own built-in templates: under the folder named after the title's
// `Interface` value, with the upper-case short name after the template's name
// ("Ugrastan/GUIPrefabs/Common/SplashUG"). Pure functions; main thread (they read the title).
#pragma once

#include <string>
#include <string_view>

namespace TitleResources {

// "<Interface name>/<folder>/<baseName><SHORT NAME>".
std::string Path(std::string_view folder, std::string_view baseName);

}  // namespace TitleResources
