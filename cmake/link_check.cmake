# Checks that each of the game's libraries and programs links exactly what its files include: one of
# our libraries by its folder ("platform/ui/..." is platform_ui, "gameplay/..." is gameplay), an
# outside library by its headers. A difference is a warning, an error with STUNT_WERROR.

# Pairs of a header pattern and the library it belongs to.
set(STUNT_OUTSIDE_HEADERS
    "^sqlite3\\.h$" SQLite::SQLite3
    "^nlohmann/" nlohmann_json::nlohmann_json
    "^curl/" CURL::libcurl
    "^(bt[A-Za-z]+\\.h|BulletCollision/|BulletDynamics/|LinearMath/)" PkgConfig::BULLET
    "^benchmark/" benchmark::benchmark
    "^epoxy/" PkgConfig::EPOXY
    "^(ft2build\\.h|freetype/)" Freetype::Freetype
    "^png\\.h$" PNG::PNG
    "^unicode/" ICU::uc
    "^thread$" Threads::Threads)

# The libraries the files include, without `target` itself.
function(stunt_included_libraries target files out)
  set(libraries)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
      set(library)
      if(header MATCHES "^platform/([a-z]+)/")
        set(library platform_${CMAKE_MATCH_1})
      elseif(header MATCHES "^(foundation|gameplay|ui|services|ads|content)/")
        set(library ${CMAKE_MATCH_1})
      else()
        set(pairs ${STUNT_OUTSIDE_HEADERS})
        while(pairs)
          list(POP_FRONT pairs pattern candidate)
          if(header MATCHES "${pattern}")
            set(library ${candidate})
            break()
          endif()
        endwhile()
      endif()
      if(library AND NOT library STREQUAL target)
        list(APPEND libraries ${library})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# Compares every checked target's includes with its direct links. A library's files are all the
# sources and headers under its folder; a program's are its sources and the headers beside them.
function(stunt_check_links)
  get_property(targets GLOBAL PROPERTY STUNT_CHECKED_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(folder ${target} STUNT_FILES_FOLDER)
    if(folder)
      file(GLOB_RECURSE files ${folder}/*.h ${folder}/*.cpp)
    else()
      get_target_property(source_dir ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      set(files)
      foreach(source ${sources})
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        cmake_path(GET source PARENT_PATH parent)
        file(GLOB headers ${parent}/*.h)
        list(APPEND files ${source} ${headers})
      endforeach()
      list(REMOVE_DUPLICATES files)
    endif()
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links)
    endif()
    stunt_included_libraries(${target} "${files}" included)
    set(missing ${included})
    list(REMOVE_ITEM missing ${links})
    set(unused ${links})
    list(REMOVE_ITEM unused ${included})
    set(faults)
    if(missing)
      list(JOIN missing " " names)
      list(APPEND faults "includes but does not link ${names}")
    endif()
    if(unused)
      list(JOIN unused " " names)
      list(APPEND faults "links but does not include ${names}")
    endif()
    if(faults)
      set(mode WARNING)
      if(STUNT_WERROR)
        set(mode SEND_ERROR)
      endif()
      list(JOIN faults "; " text)
      message(${mode} "${target}: ${text}")
    endif()
  endforeach()
endfunction()
