# 32-bit x86 Linux, built with Debian's cross compiler and run under qemu-i386
# (the kernel of a 64-bit build machine need not run 32-bit programs itself).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TAVRIX_TARGET_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/LinuxCross.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386 -L /usr/${TAVRIX_TARGET_TRIPLET})
