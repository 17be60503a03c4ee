# Third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt glm nlohmann_json)
pkg_check_modules(Base REQUIRED IMPORTED_TARGET spdlog yaml-cpp)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET
    sdl2 glesv2 stb openal vorbisfile freetype2 libunibreak libcurl
    libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET
    cairo fontconfig librsvg-2.0 stb fluidsynth vorbisenc vorbis ogg libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(Testing REQUIRED IMPORTED_TARGET gtest gmock)

find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
