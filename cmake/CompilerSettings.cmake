# Warnings are errors in every build; the native build can add sanitizers.
function(corvane_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()

if(CORVANE_SANITIZE AND NOT WIN32)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(WIN32)
  # One self-contained executable: the C++ runtime, libgcc and winpthread are linked in.
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)
  add_link_options(-static -static-libgcc -static-libstdc++)
  # Every function and object in a section of its own, and the linker drops the sections
  # nothing refers to: the program keeps only the code it can reach.
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
  # The PE linker's default script keeps every unwind entry, and each entry refers to
  # its function, so --gc-sections alone drops no function of an object it links.
  # corvane_drop_unused_functions(target) links the target through a launcher that
  # drops the unwind entries of the functions nothing else refers to, and with them
  # the functions.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  function(corvane_drop_unused_functions target)
    set(launcher "${CMAKE_SOURCE_DIR}/tools/link/drop-unused-functions.py")
    set_target_properties(${target} PROPERTIES
      CXX_LINKER_LAUNCHER "${Python3_EXECUTABLE};${launcher}"
      LINK_DEPENDS "${launcher}")
  endfunction()
  # Optimised for size: the program's time goes to the system (files, Wine, Direct2D)
  # and to libgcrypt, while -O3's inlining and unrolling made our own code six times
  # larger than -Os does.
  foreach(language C CXX)
    foreach(configuration RELEASE RELWITHDEBINFO)
      string(REGEX REPLACE "-O[23]" "-Os" CMAKE_${language}_FLAGS_${configuration}
             "${CMAKE_${language}_FLAGS_${configuration}}")
    endforeach()
  endforeach()
endif()

# The fuzz build instruments every library for libFuzzer's coverage and runs with
# AddressSanitizer and UBSan; the fuzz targets link libFuzzer's driver themselves.
if(CORVANE_FUZZ)
  if(WIN32 OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs a native clang build: -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()
