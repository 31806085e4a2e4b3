// The browser build compiles stb's decoders itself: Debian's libstb is a host library.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
