// The browser build compiles stb's decoders itself: Debian's libstb is a host library.
// Only the two formats downloads may have, and no side larger than any accepted picture.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#include <stb/stb_image.h>
