# libgcrypt provides SHA-256 and Ed25519 verification. Windows links it statically:
# from CORVANE_GCRYPT_PREFIX when set (tools/gcrypt/build-gcrypt.sh builds a libgcrypt
# there with only the algorithms the program uses, and a libgpg-error whose unused
# functions the linker can drop), otherwise Debian's full libraries (the same
# functions, about 1.1 MB more in the program).
add_library(corvane_gcrypt INTERFACE)
if(WIN32)
  set(CORVANE_GCRYPT_PREFIX "" CACHE PATH
      "Install prefix of a libgcrypt built by tools/gcrypt/build-gcrypt.sh; empty for Debian's full library")
  if(CORVANE_GCRYPT_PREFIX)
    set(gcrypt_library "${CORVANE_GCRYPT_PREFIX}/lib/libgcrypt.a")
    set(gpg_error_library "${CORVANE_GCRYPT_PREFIX}/lib/libgpg-error.a")
    if(NOT EXISTS "${gcrypt_library}" OR NOT EXISTS "${gpg_error_library}"
       OR NOT EXISTS "${CORVANE_GCRYPT_PREFIX}/include/gcrypt.h")
      message(FATAL_ERROR "CORVANE_GCRYPT_PREFIX (${CORVANE_GCRYPT_PREFIX}) holds no libgcrypt.a, libgpg-error.a and gcrypt.h: "
                          "build it with tools/gcrypt/build-gcrypt.sh")
    endif()
    # Its header first, ahead of the system's copy of the same version.
    target_include_directories(corvane_gcrypt BEFORE INTERFACE "${CORVANE_GCRYPT_PREFIX}/include")
  else()
    find_library(GCRYPT_STATIC NAMES libgcrypt.a REQUIRED)
    set(gcrypt_library "${GCRYPT_STATIC}")
    find_library(GPG_ERROR_STATIC NAMES libgpg-error.a REQUIRED)
    set(gpg_error_library "${GPG_ERROR_STATIC}")
  endif()
  target_link_libraries(corvane_gcrypt INTERFACE "${gcrypt_library}" "${gpg_error_library}" ws2_32)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GCRYPT REQUIRED IMPORTED_TARGET libgcrypt)
  target_link_libraries(corvane_gcrypt INTERFACE PkgConfig::GCRYPT)
endif()
