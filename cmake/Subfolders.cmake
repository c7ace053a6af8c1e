# corvane_add_subfolders(): adds every direct subfolder of the current source folder
# that has a CMakeLists.txt, so a new test or benchmark area needs no edit here.
function(corvane_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}" AND EXISTS "${entry}/CMakeLists.txt")
      add_subdirectory("${entry}")
    endif()
  endforeach()
endfunction()
