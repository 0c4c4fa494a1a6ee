# scripts/check-layers on a small tree of two layers, where one file of low's folder belongs to high
# (the longest prefix wins): includes down or level pass; an include up, an engine file reaching
# outside the engine and the game including the Linux host's tooling are refused, with file and line.
set(tree ${WORK}/layers-tree)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/engine/layers.txt "# lowest first\nlow   engine/low/\nhigh  engine/high/ engine/low/Top.\n")
file(WRITE ${tree}/engine/low/A.h "#pragma once\n#include \"engine/low/Top.h\"\n")
file(WRITE ${tree}/engine/low/Top.h "#include \"engine/high/B.h\"\n")
file(WRITE ${tree}/engine/high/B.h "#pragma once\n\n#include \"engine/low/A.h\"\n")
file(WRITE ${tree}/engine/high/C.cpp "#include <vector>\n#include \"platform/linux/HostScript.h\"\n")
file(WRITE ${tree}/Classes/Game.cpp "#include \"engine/high/B.h\"\n#include \"platform/linux/HostScript.h\"\n")
execute_process(COMMAND ${SCRIPT} ${tree} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${tree})
if(NOT code EQUAL 1)
  message(FATAL_ERROR "exit ${code}, not 1:\n${out}")
endif()
foreach(expected
    "engine/low/A.h:2: low includes \"engine/low/Top.h\" of the higher layer high"
    "engine/high/C.cpp:2: high includes \"platform/linux/HostScript.h\", which is not the engine's"
    "Classes/Game.cpp:2: the game includes the Linux host's \"platform/linux/HostScript.h\""
    "3 upward include(s)")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line '${expected}' in:\n${out}")
  endif()
endforeach()
