find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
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
