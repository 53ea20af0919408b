# One static library per source folder, one test binary per test folder.
# Sources are globbed so that adding a file needs no edit here.

# GCC 12 reports false overlaps in inlined string concatenation at -O3. A hidden virtual fails the
# gcc build as it fails the clang fuzz build.
set(KR_WARNINGS -Wall -Wextra -Werror -Woverloaded-virtual $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> ${KR_SANITIZER_WARNINGS})

# The sources of the current folder and of its subfolders that are no folder of their own (no
# CMakeLists.txt): a subfolder without a build file is part of its parent's layer.
function(kr_folder_sources out)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS LIST_DIRECTORIES false ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(owned "")
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    list(APPEND owned ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/)
  endforeach()
  set(sources "")
  foreach(file ${all})
    set(keep TRUE)
    foreach(prefix ${owned})
      string(FIND ${file} ${prefix} at)
      if(at EQUAL 0)
        set(keep FALSE)
      endif()
    endforeach()
    if(keep)
      list(APPEND sources ${file})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kr_library(<name> DEPS ... PRIVATE_DEPS ...): one static library of the folder's sources.
function(kr_library name)
  cmake_parse_arguments(KR "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  kr_folder_sources(sources)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${KR_WARNINGS})
    if(KR_UNITY_BUILD)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    target_link_libraries(${name} PUBLIC ${KR_DEPS} PRIVATE ${KR_PRIVATE_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${KR_DEPS})
  endif()
endfunction()

# The project's libraries `target` links, directly or through others, into `out`.
function(kr_linked_targets target out)
  get_target_property(todo ${target} LINK_LIBRARIES)
  set(seen "")
  while(todo)
    list(POP_FRONT todo item)
    if(NOT TARGET ${item} OR NOT item MATCHES "^kr_" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      get_target_property(deps ${item} LINK_LIBRARIES)
    else()
      get_target_property(deps ${item} INTERFACE_LINK_LIBRARIES)
    endif()
    if(deps)
      list(APPEND todo ${deps})
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Components and data assets register themselves from static initialisers, which the linker drops
# from a static library when nothing else in their file is used: executables take every object of
# the libraries they link. Listed once, ahead of the normal link line, so nothing is defined twice.
function(kr_link_whole target)
  kr_linked_targets(${target} seen)
  set(archives "")
  foreach(item ${seen})
    get_target_property(type ${item} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND archives $<TARGET_FILE:${item}>)
    endif()
  endforeach()
  if(archives)
    target_link_options(${target} PRIVATE LINKER:--whole-archive ${archives} LINKER:--no-whole-archive)
  endif()
endfunction()

# Whole battles in driven time take a minute or two on a loaded machine; the limit only catches a
# test that hangs.
set(KR_TEST_TIMEOUT 300)

# kr_tests(<binary> LIBS ... INTEGRATION <files>): every source of the current folder (and of its
# subfolders without a build file of their own) in one binary. Tests are labelled "unit", those of
# the INTEGRATION files (which start servers or processes) "integration": `ctest -L unit`; those of
# the SERIAL files are integration tests that run alone.
function(kr_tests name)
  cmake_parse_arguments(KR "" "" "LIBS;INTEGRATION;SERIAL" ${ARGN})
  kr_folder_sources(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  # Test sources compile eight to a unit: parsing the shared headers is most of each one's compile
  # time. GCC takes the sources a unit includes for headers and would warn of every type of
  # theirs in an anonymous namespace.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${name} PRIVATE ${KR_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${KR_LIBS} kr_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE KR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Every test of a binary with the game data starts from the build's own title.
  kr_linked_targets(${name} linked)
  if("kr_data" IN_LIST linked AND TARGET kr_data_defaults)
    target_link_libraries(${name} PRIVATE kr_data_defaults)
  endif()
  if("kr_startup" IN_LIST linked)
    target_link_libraries(${name} PRIVATE kr_startup_defaults)
  endif()
  if("kr_hangar" IN_LIST linked)
    target_link_libraries(${name} PRIVATE kr_hangar_defaults)
  endif()
  if("kr_friends" IN_LIST linked)
    target_link_libraries(${name} PRIVATE kr_friends_defaults)
  endif()
  kr_link_whole(${name})
  kr_test_suites(integration ${KR_INTEGRATION})
  kr_test_suites(serial ${KR_SERIAL})
  # Integration tests that run several processes in real time run alone, so a loaded machine
  # does not starve their clocks.
  if(serial)
    list(JOIN serial ":" filter)
    gtest_discover_tests(${name} TEST_FILTER ${filter} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${KR_TEST_TIMEOUT} LABELS integration RUN_SERIAL TRUE)
  endif()
  if(integration)
    list(JOIN integration ":" filter)
    gtest_discover_tests(${name} TEST_FILTER ${filter} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${KR_TEST_TIMEOUT} LABELS integration)
  endif()
  if(integration OR serial)
    set(all ${integration} ${serial})
    list(JOIN all ":" filter)
    gtest_discover_tests(${name} TEST_FILTER -${filter} DISCOVERY_TIMEOUT 60
                         PROPERTIES TIMEOUT ${KR_TEST_TIMEOUT} LABELS unit)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${KR_TEST_TIMEOUT} LABELS unit)
  endif()
endfunction()

# The "Suite.*" filters of the test suites the given files define, into `out`.
function(kr_test_suites out)
  set(suites "")
  foreach(file ${ARGN})
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${file} lines REGEX "^TEST(_F|_P)?\\(")
    foreach(line ${lines})
      string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
      list(APPEND suites "${suite}.*")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(${out} ${suites} PARENT_SCOPE)
endfunction()

# kr_test_support(<name> LIBS ...): fixtures shared by the tests of several folders, one static
# library of the current folder's sources (an interface library when it has headers only).
function(kr_test_support name)
  cmake_parse_arguments(KR "" "" "LIBS" ${ARGN})
  kr_folder_sources(sources)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${KR_LIBS} kr_testing GTest::gtest)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${KR_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KR_LIBS} kr_testing GTest::gtest)
  target_compile_definitions(${name} PRIVATE KR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
