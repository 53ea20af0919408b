// The OpenGL 3.3 core entry points, as Mesa's libGL exports them. Included by the window's sources
// only; the rest of the code never sees a GL type.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
