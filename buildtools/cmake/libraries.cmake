# Third-party libraries; packages.txt names the packages that hold them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(CLIENT_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 openal lua5.4-c++ libcurl libdeflate libcrypto pugixml zlib minizip fmt spdlog
  icu-uc icu-i18n)
# The developer tools' windows, which only the files that draw them see (src/CMakeLists.txt).
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# The pictures' decoder, which the image library also uses, called directly for PNG files (engine/render/bitmap.cpp).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The desktop's web view, where it is installed: the armhf build goes without (src/CMakeLists.txt).
pkg_check_modules(WEBKIT QUIET IMPORTED_TARGET webkit2gtk-4.1)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(GMOCK REQUIRED IMPORTED_TARGET gmock)
pkg_check_modules(BENCHMARK REQUIRED IMPORTED_TARGET benchmark)
