# One static library per source folder, one test binary per test folder.
# Sources are globbed so that adding a file needs no edit here.

set(KR_WARNINGS -Wall -Wextra -Werror)

# kr_library(<name> DEPS ... PRIVATE_DEPS ... SOURCE_DIRS ...): the folder's sources, plus those of
# SOURCE_DIRS, which hold code that must sit in this layer although it lives elsewhere in the tree.
function(kr_library name)
  cmake_parse_arguments(KR "" "" "DEPS;PRIVATE_DEPS;SOURCE_DIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(dir ${KR_SOURCE_DIRS})
    list(APPEND globs ${dir}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  if(sources)
    add_library(${name} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY KR_STATIC_LIBRARIES ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${KR_WARNINGS})
    target_link_libraries(${name} PUBLIC ${KR_DEPS} PRIVATE ${KR_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${KR_DEPS})
  endif()
endfunction()

# Components and data assets register themselves from static initialisers, which the linker drops
# from a static library when nothing else in their file is used; executables take every object.
function(kr_link_whole target)
  get_property(libraries GLOBAL PROPERTY KR_STATIC_LIBRARIES)
  string(REPLACE ";" "," libraries "${libraries}")
  set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${libraries}")
endfunction()

# kr_tests(<binary> LIBS ...): every *_test.cpp of the current folder in one binary.
function(kr_tests name)
  cmake_parse_arguments(KR "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${KR_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${KR_LIBS} kr_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  kr_link_whole(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
