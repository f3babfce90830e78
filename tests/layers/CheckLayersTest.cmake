# The layer check on small trees made here: a tree whose includes all point down passes,
# and each bad include, added to it alone, makes the check fail naming that file and rule.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersTest.cmake

if(NOT CHECK OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersTest.cmake")
endif()

# What every tree holds: allowed includes only, some written the ways the check must read.
function(write_good_tree root)
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/engine/include/engine/Node.hpp" "#pragma once\n#include <vector>\n")
  file(WRITE "${root}/engine/src/audio/Mix.cpp"
       "#include \"engine/Node.hpp\"\n#include \"audio/Mix.hpp\"\n// #include \"platform/sdl/MixerAudio.hpp\"\n")
  file(WRITE "${root}/games/assets/Shared.hpp" "#pragma once\n#include \"games/assets/Paths.hpp\"\n#include <string>\n")
  file(WRITE "${root}/core/Sound.cpp"
       "#include \"core/Sound.hpp\"\n#include \"engine/Node.hpp\"\n#include \"games/assets/Shared.hpp\"\n")
  file(WRITE "${root}/games/frame/Frame.cpp"
       "#include \"core/Sound.hpp\"\n#  include <engine/Node.hpp>\n#include \"games/kit/Drag.hpp\"\n")
  file(WRITE "${root}/menus/Page.cpp"
       "#include \"../games/frame/Frame.hpp\"\n#include \"games/kit/Drag.hpp\"\n#include \"core/Sound.hpp\"\n")
  file(WRITE "${root}/games/kit/Drag.hpp"
       "#include \"games/kit/Hit.hpp\"\n#include \"core/Sound.hpp\"\n#include \"games/assets/Shared.hpp\"\n")
  file(WRITE "${root}/games/puzzles/Jigsaw.cpp" "#include \"../frame/Frame.hpp\"\n#include \"games/kit/Drag.hpp\"\n")
  file(WRITE "${root}/app/Table.cpp" "#include \"games/kit/Drag.hpp\"\n#include \"games/frame/Frame.hpp\"\n#include \"menus/Page.hpp\"\n")
  file(WRITE "${root}/platform/Host.cpp" "#include \"engine/src/audio/Mix.hpp\"\n#include \"app/Table.hpp\"\n")
endfunction()

function(run_check root out_rc out_text)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" -P "${CHECK}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_rc} "${rc}" PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures 0)

write_good_tree("${WORK}/good")
run_check("${WORK}/good" rc text)
if(NOT rc EQUAL 0)
  message("a tree whose includes point down fails:\n${text}")
  math(EXPR failures "${failures} + 1")
endif()

# <file>|<its include>|<what the check must say>
set(cases
  "games/kit/Bad.cpp|#include \"engine/src/audio/Mix.hpp\"|games/kit/Bad.cpp: #include \"engine/src/audio/Mix.hpp\": games/kit/ may not include engine/src/"
  "games/puzzles/Bad.hpp|#include <platform/Host.hpp>|games/puzzles/Bad.hpp: #include \"platform/Host.hpp\": games/ may not include platform/"
  "games/Bad.cpp|#include \"app/Table.hpp\"|games/ may not include app/"
  "core/Bad.cpp|#include \"menus/Page.hpp\"|core/Bad.cpp: #include \"menus/Page.hpp\": core/ may not include menus/"
  "core/deep/Bad.hpp|  #  include \"../../games/kit/Drag.hpp\"|core/deep/Bad.hpp: #include \"games/kit/Drag.hpp\": core/ may not include games/"
  "menus/Bad.cpp|#include \"games/puzzles/Jigsaw.hpp\"|menus/ may not include games/"
  "games/kit/Bad.cpp|#include \"menus/Page.hpp\"|games/kit/Bad.cpp: #include \"menus/Page.hpp\": games/kit/ may not include menus/"
  "games/kit/Bad.hpp|#include \"games/frame/Frame.hpp\"|games/kit/ may not include games/"
  "games/frame/Bad.cpp|#include \"menus/Page.hpp\"|games/frame/Bad.cpp: #include \"menus/Page.hpp\": games/frame/ may not include menus/"
  "games/frame/Bad.hpp|#include \"../puzzles/Jigsaw.hpp\"|games/frame/ may not include games/"
  "games/puzzles/Bad.cpp|#include \"menus/Page.hpp\"|games/puzzles/Bad.cpp: #include \"menus/Page.hpp\": games/ may not include menus/"
  "games/kit/Bad.hpp|#include \"../puzzles/Jigsaw.hpp\"|games/kit/ may not include games/"
  "games/assets/Bad.hpp|#include \"core/Sound.hpp\"|games/assets/Bad.hpp: #include \"core/Sound.hpp\": games/assets/ may not include core/"
  "games/assets/Bad.hpp|#include \"engine/Node.hpp\"|games/assets/ may not include engine/"
  "games/assets/Bad.hpp|#include \"games/kit/Hit.hpp\"|games/assets/ may not include games/"
  "app/Bad.cpp|#include \"platform/Host.hpp\"|app/ may not include platform/"
  "engine/src/audio/Bad.cpp|#include \"platform/sdl/MixerAudio.hpp\"|engine/src/audio/Bad.cpp: #include \"platform/sdl/MixerAudio.hpp\": engine/ may not include platform/"
  "engine/include/engine/Bad.hpp|#include \"../../../core/Sound.hpp\"|engine/ may not include core/")

set(n 0)
foreach(case IN LISTS cases)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 bad_file)
  list(GET parts 1 bad_include)
  list(GET parts 2 expected)
  set(root "${WORK}/case${n}")
  write_good_tree("${root}")
  file(WRITE "${root}/${bad_file}" "// a fixture\n${bad_include}\n")
  run_check("${root}" rc text)
  if(rc EQUAL 0)
    message("${bad_file} with ${bad_include} passes the check")
    math(EXPR failures "${failures} + 1")
  else()
    string(FIND "${text}" "${expected}" at)
    string(FIND "${text}" "1 include(s) cross the layers" counted)
    if(at EQUAL -1 OR counted EQUAL -1)
      message("${bad_file}: expected \"${expected}\" and one crossing, got:\n${text}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layer check went wrong")
endif()
message(STATUS "the layer check passed a good tree and caught ${n} bad includes")
