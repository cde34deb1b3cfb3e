# Cross build for 32-bit Windows with Debian's MinGW-w64 i686 toolchain. The
# "-posix" compiler variant is the one whose runtime has std::thread and std::mutex,
# which the framework needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(KW_MINGW_TRIPLET i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KW_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KW_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KW_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KW_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 arithmetic in place of the x87 unit's 80-bit intermediates, so that doubles
# round as in the 64-bit Linux build and both play the same events at the same
# sample positions. Hosts may call in on a stack aligned to 4 bytes only, hence
# the realignment for SSE spills.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")

# Hosts load the DLL on machines without MinGW: the GCC runtime, the C++ library
# and winpthreads go into the binaries, so they import only Windows system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")

# Tells the project to bring in the framework through cmake/KwJuceForWindows.cmake.
set(KW_WINDOWS_CROSS_BUILD ON)
