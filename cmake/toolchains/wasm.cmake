# WebAssembly, built with Debian's emscripten and run under the machine's Node.js.
# Its long double is IEEE binary128, so Extended is the emulated 80-bit format.

# node 18 and later would fetch the module over its own URL loader, which takes
# no plain file path; the generated loader reads the file itself without it.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# emscripten's JavaScript optimiser runs under node and needs Debian's acorn,
# which lives outside node's default search path.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# C++ exceptions are off unless both the compiler and the linker are told; every
# fault of the core is an exception. WebAssembly's own exception handling (every
# current browser and Node.js have it) rather than the emulation through
# JavaScript, which wraps every call that may throw: the page's module is a fifth
# smaller (640 KB to 539 KB, 229 KB to 215 KB gzipped) and no call pays for a
# wrapper. The programs read files given on the command line through node's file
# system, and the memory grows with the entry.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1")
