// What clang-tidy needs of emscripten's header to read the page's module on
// the build machine: the real one only works inside an emscripten build.
#pragma once

#define EMSCRIPTEN_KEEPALIVE __attribute__((used))
