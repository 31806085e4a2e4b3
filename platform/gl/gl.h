#pragma once
// The one GL header of the drawing code: OpenGL ES 3.0 loaded through libepoxy
// in the window build, the browser's WebGL 2 in the phone build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
