# The libFuzzer targets (fuzz/) need clang: configure a build folder of their own with
# CXX=clang++ and -DVOSTRAL_FUZZ=ON (scripts/fuzz does). Everything is then built with the
# fuzzer's coverage and the address and undefined-behaviour sanitizers.
if(VOSTRAL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VOSTRAL_FUZZ needs clang: configure with CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
