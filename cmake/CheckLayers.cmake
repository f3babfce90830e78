# Checks that includes point down the layers: app → menus and games → frame (games/frame)
# → kit (games/kit) → core → engine's public headers, with the hosts (platform/) beside the
# app. The menus and the games see nothing of each other. games/assets, the generated
# files' names, is data below them all that includes nothing but itself and the standard
# library.
#
#   cmake -DROOT=<source tree> -P cmake/CheckLayers.cmake
#
# Reads every source and header under the folders below and fails, naming each file and
# include, when one reaches a folder its layer may not see. An include is taken as
# written from the tree's root ("games/frame/GameFrame.hpp"); one starting with "./" or "../"
# is first resolved against the including file's folder. The build enforces most of this
# too (each layer's include root holds only what it may see); this check also catches
# relative paths that climb out of a folder, and covers the engine.

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source tree> -P CheckLayers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# <folder>=<what it may not include>,...[=<what it may all the same>,...]
set(rules
  "engine=platform,app,core,menus,games"
  "core=engine/src,platform,app,menus,games=games/assets"
  "games/kit=engine/src,platform,app,menus,games=games/kit,games/assets"
  "games/frame=engine/src,platform,app,menus,games=games/frame,games/kit,games/assets"
  "games/assets=engine,platform,app,core,menus,games=games/assets"
  "games=engine/src,platform,app,menus"
  "menus=engine/src,platform,app,games=games/frame,games/kit,games/assets"
  "app=engine/src,platform")

# The rules' folders, to find a deeper one holding a file.
set(folders "")
foreach(rule IN LISTS rules)
  string(REGEX REPLACE "=.*$" "" f "${rule}")
  list(APPEND folders "${f}")
endforeach()

set(violations 0)
foreach(rule IN LISTS rules)
  string(REPLACE "=" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  string(REPLACE "," ";" forbidden "${forbidden}")
  set(allowed "")
  list(LENGTH parts n)
  if(n GREATER 2)
    list(GET parts 2 allowed)
    string(REPLACE "," ";" allowed "${allowed}")
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false
    "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.h"
    "${ROOT}/${folder}/*.cc" "${ROOT}/${folder}/*.inl" "${ROOT}/${folder}/*.ipp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    set(deeper FALSE)
    foreach(other IN LISTS folders)
      string(LENGTH "${other}" other_len)
      string(LENGTH "${folder}" folder_len)
      if(other_len GREATER folder_len AND shown MATCHES "^${other}/")
        set(deeper TRUE)
      endif()
    endforeach()
    if(deeper)
      continue()
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" path "${line}")
      if(path MATCHES "^\\.\\.?/")
        get_filename_component(resolved "${dir}/${path}" ABSOLUTE)
        file(RELATIVE_PATH path "${ROOT}" "${resolved}")
      endif()
      set(exempt FALSE)
      foreach(target IN LISTS allowed)
        if(path MATCHES "^${target}/")
          set(exempt TRUE)
        endif()
      endforeach()
      foreach(target IN LISTS forbidden)
        if(NOT exempt AND path MATCHES "^${target}/")
          message("${shown}: #include \"${path}\": ${folder}/ may not include ${target}/")
          math(EXPR violations "${violations} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) cross the layers")
endif()
message(STATUS "includes point down the layers")
