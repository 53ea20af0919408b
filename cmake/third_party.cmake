find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
# pugixml: the input maps as XML texts; its header stays inside platform/input's sources.
find_package(pugixml REQUIRED)
if(KR_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(KR_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
# ENet: the relay's transport; its header stays inside the relay sources and the relay backend.
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
# cpp-httplib: the devserver only; built with OpenSSL for HTTPS.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Bullet: the physics world under platform/physics; its headers stay in that folder's sources.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# Recast, Detour and the tile cache: Debian ships no package file for them, so they are found by
# hand; their headers stay inside platform/nav's sources.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(part Recast Detour DetourTileCache)
  find_library(RECAST_${part}_LIBRARY ${part} REQUIRED)
  add_library(Recast::${part} UNKNOWN IMPORTED)
  set_target_properties(Recast::${part} PROPERTIES IMPORTED_LOCATION ${RECAST_${part}_LIBRARY}
                        INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()
# libpng and libjpeg: picture decoding and encoding inside platform/render's sources.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# SDL2, OpenGL (Mesa) and FreeType: the window backend's window, input, drawing and label glyphs;
# their headers stay inside platform/window's sources.
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Freetype REQUIRED)
