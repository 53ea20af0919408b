# KR_SANITIZE: every target with AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the
# first report. KR_BUILD_FUZZ: the libraries instrumented for libFuzzer (and ASan/UBSan), so that
# fuzz/ can link its targets against them; clang only.
if(KR_BUILD_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "KR_BUILD_FUZZ needs clang with libFuzzer: configure with CXX=clang++ (scripts/fuzz.sh does)")
  endif()
  # clang 14 cannot emit the function check's prologue beside the coverage sections of coroutines
  # ("Cannot represent a difference across sections"): that one check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # GCC 12 under ASan reports std::function inside std::regex as maybe uninitialised, a false
  # positive in the standard library that -Werror would turn into a failed build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(KR_SANITIZER_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()
