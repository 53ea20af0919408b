// Compiled into every program that links the window backend, in sanitized builds only: the GL
// driver and the D-Bus library that SDL loads keep allocations past the process's end. The driver
// is held loaded, so the leak sanitizer can name it at exit, and only these libraries' allocations
// are let pass.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n";
}

namespace {

const bool g_driverHeld = [] {
    for (const char* library : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

}  // namespace
