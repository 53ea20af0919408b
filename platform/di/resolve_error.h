// The error of a request the container cannot answer: nothing bound, more than one binding,
// a binding without a way to make its object, or a dependency that needs itself.
// Thrown to whoever resolved; any thread that may use the container (the main one) catches it.
#pragma once

#include <stdexcept>
#include <string>

namespace di {

class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace di
