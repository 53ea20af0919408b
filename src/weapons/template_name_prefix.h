// The title's prefix of object template names (`GameManager.TemplateNamePrefix`): "CL_" in the
// `Corvell` title, empty in every other. Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

std::string_view TemplateNamePrefix();
// The prefix followed by `name`.
std::string PrefixedTemplateName(std::string_view name);
