# Checks that the gameplay folders include each other only downwards:
#   cmake -DROOT=<repository> -P scripts/check_gameplay_includes.cmake
# Each level may include the levels before it; folders of one level do not include each other.
# A folder under gameplay/ that is not listed fails the check, so a new folder gets its place here.
set(levels
    "types"                   # shared enums and value types
    "links"                   # interfaces the later folders and layers implement
    "camera;damage;effects;rig"  # car camera settings, damaged-mesh files, effects, driver and ragdoll
    "spawn"                   # object pools
    "flow"                    # the flow singleton, the scene controllers it finds, the car spawner, the
                              # challenge zones, climb checkpoints and pickups
    "car_damage"              # dents, loose panels, wheel damage, the car's health and its HUD widget
    "vehicle;props")          # the player car's components, car displays and small props

set(rank 0)
foreach(level IN LISTS levels)
  foreach(folder IN LISTS level)
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${ROOT}/gameplay ${ROOT}/gameplay/*)
set(faults "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${ROOT}/gameplay/${folder})
    continue()
  endif()
  if(NOT DEFINED rank_${folder})
    list(APPEND faults "gameplay/${folder} has no place in the folder order")
    continue()
  endif()
  file(GLOB_RECURSE sources ${ROOT}/gameplay/${folder}/*.h ${ROOT}/gameplay/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"gameplay/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"gameplay/([^/\"]+)/.*" "\\1" target "${line}")
      if(target STREQUAL folder)
        continue()
      endif()
      file(RELATIVE_PATH name ${ROOT} ${source})
      if(NOT DEFINED rank_${target})
        list(APPEND faults "${name} includes gameplay/${target}, which has no place in the folder order")
      elseif(NOT rank_${target} LESS rank_${folder})
        list(APPEND faults "${name} includes gameplay/${target}, which comes after or beside gameplay/${folder}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Gameplay includes against the folder order:\n  ${text}")
endif()
