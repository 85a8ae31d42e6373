# What the Linux cross toolchains share: Debian's TRIPLET-gcc/g++ and the target's
# own root under /usr/TRIPLET, searched for libraries and headers but never for programs.
set(CMAKE_C_COMPILER ${TAVRIX_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TAVRIX_TARGET_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${TAVRIX_TARGET_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
