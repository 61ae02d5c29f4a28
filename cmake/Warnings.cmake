# Every target of the project compiles with the same warnings, and the toolkit-free rooms
# (engine, records, store) also with the conversion warnings that Qt's generated code would trip.
add_library(vostral_warnings INTERFACE)
target_compile_options(vostral_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(VOSTRAL_WERROR)
  target_compile_options(vostral_warnings INTERFACE -Werror)
endif()

add_library(vostral_strict_warnings INTERFACE)
target_link_libraries(vostral_strict_warnings INTERFACE vostral_warnings)
target_compile_options(vostral_strict_warnings INTERFACE
  -Wconversion -Wold-style-cast)
