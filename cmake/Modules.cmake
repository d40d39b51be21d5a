# Modules: the layers of the tree as build targets.
#
#   panquette_module(<name> <path>... [DEPENDS <module>...] [LIBS <library>...]
#                    [GROUP core|app|testing] [FRONTEND])
#
# A module is an object library made of the .cpp files below its paths (folders or single files).
# A file belongs to the module with the longest path that holds it, so a module can sit inside
# another's folder. Files named main.cpp or *_main.cpp are executables' entries and are never part of
# a module. DEPENDS names the modules whose headers this one may include; what they depend on comes
# with them, and nothing else does: the include check (cmake/CheckIncludes.cmake, run by ctest) and
# the include fences (a shadow header that stops the compiler) refuse the rest.
#
# GROUP core is the game without its executables and tests (the default), app the code of the
# executables, testing what only tests and tools link. FRONTEND modules know SDL; without
# PANQUETTE_FRONTEND they are declared for the check but not built.
#
# Components register themselves from static initialisers, so executables link every module's
# objects whole: each module of a program's closure is linked directly (panquette_link_modules).
# Call panquette_finish_modules() once every module is declared.

function(panquette_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "FRONTEND" "GROUP" "DEPENDS;LIBS")
  if(NOT M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "panquette_module(${name}): no paths")
  endif()
  if(NOT M_GROUP)
    set(M_GROUP core)
  endif()
  if(NOT M_GROUP MATCHES "^(core|app|testing)$")
    message(FATAL_ERROR "panquette_module(${name}): GROUP is core, app or testing, not ${M_GROUP}")
  endif()
  get_property(known GLOBAL PROPERTY PANQUETTE_DECLARED_MODULES)
  foreach(dep ${M_DEPENDS})
    if(NOT dep IN_LIST known)
      message(FATAL_ERROR "panquette_module(${name}): ${dep} is not declared (declare a module before what depends on it)")
    endif()
  endforeach()
  if(name IN_LIST known)
    message(FATAL_ERROR "panquette_module(${name}): declared twice")
  endif()
  set_property(GLOBAL APPEND PROPERTY PANQUETTE_DECLARED_MODULES ${name})
  set_property(GLOBAL PROPERTY PANQUETTE_${name}_PATHS ${M_UNPARSED_ARGUMENTS})
  set_property(GLOBAL PROPERTY PANQUETTE_${name}_DEPENDS ${M_DEPENDS})
  set_property(GLOBAL PROPERTY PANQUETTE_${name}_GROUP ${M_GROUP})
  set_property(GLOBAL PROPERTY PANQUETTE_${name}_FRONTEND ${M_FRONTEND})
  if(M_FRONTEND AND NOT PANQUETTE_FRONTEND)
    return()
  endif()
  foreach(dep ${M_DEPENDS})
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "panquette_module(${name}): ${dep} is a front-end module; mark ${name} FRONTEND")
    endif()
  endforeach()
  # Sources come in panquette_finish_modules, when every module's paths are known.
  add_library(${name} OBJECT)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPENDS} ${M_LIBS})
  set_property(GLOBAL APPEND PROPERTY PANQUETTE_MODULES ${name})
endfunction()

# The modules `ARGN` name and every module they depend on, each once.
function(panquette_module_closure out)
  set(result "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue module)
    if(module IN_LIST result)
      continue()
    endif()
    list(APPEND result ${module})
    get_property(deps GLOBAL PROPERTY PANQUETTE_${module}_DEPENDS)
    list(APPEND queue ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The built modules of `group`; engine-only ones (every path below engine/) when ENGINE is given.
function(panquette_modules_of out group)
  cmake_parse_arguments(PARSE_ARGV 2 G "ENGINE" "" "")
  get_property(modules GLOBAL PROPERTY PANQUETTE_MODULES)
  set(result "")
  foreach(module ${modules})
    get_property(g GLOBAL PROPERTY PANQUETTE_${module}_GROUP)
    get_property(frontend GLOBAL PROPERTY PANQUETTE_${module}_FRONTEND)
    if(NOT g STREQUAL group OR frontend)
      continue()
    endif()
    if(G_ENGINE)
      get_property(paths GLOBAL PROPERTY PANQUETTE_${module}_PATHS)
      set(engine_only TRUE)
      foreach(path ${paths})
        if(NOT path MATCHES "^engine/")
          set(engine_only FALSE)
        endif()
      endforeach()
      if(NOT engine_only)
        continue()
      endif()
    endif()
    list(APPEND result ${module})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links `target` with the objects of the modules in `MODULES` and of all they depend on, and with
# the libraries in `LIBS`.
function(panquette_link_modules target)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "MODULES;LIBS")
  panquette_module_closure(closure ${L_MODULES})
  target_link_libraries(${target} PRIVATE ${closure} ${L_LIBS})
  target_compile_definitions(${target} PRIVATE PANQUETTE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# The game core and the test world (no executable's code, no front end) plus the given libraries:
# what the game's tests, benchmarks and fuzz targets link.
function(panquette_link_game target)
  panquette_modules_of(core core)
  panquette_link_modules(${target} MODULES ${core} engine_testing LIBS ${ARGN})
endfunction()

# The engine without its front end, and the test world: what the engine's tests link.
function(panquette_link_engine target)
  panquette_modules_of(engine core ENGINE)
  panquette_link_modules(${target} MODULES ${engine} engine_testing LIBS ${ARGN})
endfunction()

# The module a source path (relative to the top of the tree) belongs to, or "" when none.
function(panquette_owner_of out path)
  get_property(modules GLOBAL PROPERTY PANQUETTE_DECLARED_MODULES)
  set(best "")
  set(best_length 0)
  foreach(module ${modules})
    get_property(paths GLOBAL PROPERTY PANQUETTE_${module}_PATHS)
    foreach(owned ${paths})
      string(LENGTH "${owned}" length)
      if((path STREQUAL owned OR path MATCHES "^${owned}/") AND length GREATER best_length)
        set(best ${module})
        set(best_length ${length})
      endif()
    endforeach()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# The files (relative to the top of the tree) matching `pattern` below `module`'s paths that belong
# to it.
function(panquette_module_files out module pattern)
  get_property(paths GLOBAL PROPERTY PANQUETTE_${module}_PATHS)
  set(result "")
  foreach(path ${paths})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${path})
      file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${path}/${pattern})
    elseif(EXISTS ${CMAKE_SOURCE_DIR}/${path} AND path MATCHES "/${pattern}$")
      set(found ${path})
    else()
      set(found "")
    endif()
    foreach(file ${found})
      panquette_owner_of(owner ${file})
      if(owner STREQUAL module)
        list(APPEND result ${file})
      endif()
    endforeach()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Writes `text` to `path` only when it differs, so a configure run rebuilds nothing.
function(panquette_write_if_changed path text)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${path} "${text}")
  endif()
endfunction()

function(panquette_finish_modules)
  get_property(declared GLOBAL PROPERTY PANQUETTE_DECLARED_MODULES)
  get_property(built GLOBAL PROPERTY PANQUETTE_MODULES)

  # Every header, by module, for the fences.
  foreach(module ${declared})
    panquette_module_files(headers_${module} ${module} "*.h")
  endforeach()

  set(rules "# Written by cmake/Modules.cmake: each module's paths and what it may include.\n")
  string(APPEND rules "set(PANQUETTE_CHECK_MODULES ${declared})\n")
  foreach(module ${declared})
    get_property(paths GLOBAL PROPERTY PANQUETTE_${module}_PATHS)
    get_property(deps GLOBAL PROPERTY PANQUETTE_${module}_DEPENDS)
    get_property(frontend GLOBAL PROPERTY PANQUETTE_${module}_FRONTEND)
    panquette_module_closure(closure ${module})
    string(APPEND rules "set(PANQUETTE_CHECK_${module}_PATHS ${paths})\n")
    string(APPEND rules "set(PANQUETTE_CHECK_${module}_DEPENDS ${deps})\n")
    string(APPEND rules "set(PANQUETTE_CHECK_${module}_ALLOWED ${closure})\n")
    string(APPEND rules "set(PANQUETTE_CHECK_${module}_SDL ${frontend})\n")

    if(NOT module IN_LIST built)
      continue()
    endif()
    panquette_module_files(sources ${module} "*.cpp")
    list(FILTER sources EXCLUDE REGEX "(^|/|_)main\\.cpp$")
    list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
    if(NOT sources)
      set(stub ${CMAKE_BINARY_DIR}/stubs/${module}.cpp)
      panquette_write_if_changed(${stub} "// ${module} has no sources yet.\n")
      set(sources ${stub})
    endif()
    target_sources(${module} PRIVATE ${sources})

    # The fence: every header of a module this one does not depend on is shadowed, for this module
    # only, by one that stops the compiler with the reason.
    set(fence ${CMAKE_BINARY_DIR}/include_fences/layers/${module})
    set(fenced "")
    foreach(other ${declared})
      if(other IN_LIST closure)
        continue()
      endif()
      set(text "#error \"${module}: this header belongs to ${other}, which ${module} does not depend on (it depends on: ${deps}); see cmake/Modules.cmake\"\n")
      foreach(header ${headers_${other}})
        panquette_write_if_changed(${fence}/${header} "${text}")
        list(APPEND fenced ${fence}/${header})
      endforeach()
    endforeach()
    # A header fenced by an earlier configure whose module is now a dependency (or that is gone)
    # must not stay behind to stop the build.
    file(GLOB_RECURSE stale ${fence}/*)
    if(fenced)
      list(REMOVE_ITEM stale ${fenced})
    endif()
    if(stale)
      file(REMOVE ${stale})
    endif()
    if(EXISTS ${fence})
      target_include_directories(${module} BEFORE PRIVATE ${fence})
    endif()
  endforeach()

  # The fences are build rules, so tests prove they hold: a probe includes a fenced header with the
  # module's own include folders and must fail with the module's reason.
  foreach(pair "engine_ui;game_kitchen" "game_kitchen;engine_render" "game_data;game_kitchen")
    list(GET pair 0 module)
    list(GET pair 1 other)
    if(NOT TARGET ${module} OR NOT headers_${other})
      continue()
    endif()
    list(GET headers_${other} 0 header)
    set(probe ${CMAKE_BINARY_DIR}/include_fences/probes/${module}_includes_${other}.cpp)
    panquette_write_if_changed(${probe} "#include \"${header}\"\n")
    add_test(NAME layers_fence_keeps_${other}_from_${module}
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
                     "-I$<JOIN:$<TARGET_PROPERTY:${module},INCLUDE_DIRECTORIES>,;-I>" ${probe}
             COMMAND_EXPAND_LISTS)
    set_tests_properties(layers_fence_keeps_${other}_from_${module} PROPERTIES
                         PASS_REGULAR_EXPRESSION "error.*${module}: this header belongs to ${other}")
  endforeach()

  set(rules_file ${CMAKE_BINARY_DIR}/layers/modules.cmake)
  panquette_write_if_changed(${rules_file} "${rules}")
  add_test(NAME layers_includes_point_down
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DRULES=${rules_file}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  # The check itself, on a small tree with an include up a layer and one of SDL outside the front
  # end among clean files: exactly those two are refused, each by file and line.
  set(fixture ${CMAKE_SOURCE_DIR}/cmake/layers_fixture)
  add_test(NAME layers_check_refuses_what_points_up
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${fixture} -DRULES=${fixture}/modules.cmake
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  set_tests_properties(layers_check_refuses_what_points_up PROPERTIES PASS_REGULAR_EXPRESSION
    "low/Reaches.cpp:4: includes \"top/Top.h\" of top, which low does not depend on.*low/Sdl.cpp:2: includes <SDL.h>, and only front-end modules know SDL.*2 includes break the layers")
endfunction()

# Each folder below tests/ holding .cpp files is one GoogleTest executable: tests/engine/<x>/ is
# engine_<x>_tests, tests/<x>/ is <x>_tests. One area can so be built and run alone. Engine tests
# and the front end's link the engine alone; the others the game core, plus what the folder's name
# asks for below.
function(panquette_add_test_dir name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set(test_libs GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  if(name MATCHES "^engine_" OR name STREQUAL "render_tests")
    panquette_link_engine(${name} ${test_libs})
  else()
    panquette_link_game(${name} ${test_libs})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PANQUETTE_QUIET=1")
endfunction()

function(panquette_test_tree)
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
  foreach(dir ${dirs})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(folder ${dir} NAME)
    # The front end's tests and the layout checks that measure with its fonts need the SDL front end.
    if((folder STREQUAL "render" OR folder STREQUAL "layout") AND NOT PANQUETTE_FRONTEND)
      continue()
    endif()
    if(folder STREQUAL "engine")
      file(GLOB subdirs LIST_DIRECTORIES true ${dir}/*)
      foreach(sub ${subdirs})
        if(IS_DIRECTORY ${sub})
          get_filename_component(subname ${sub} NAME)
          panquette_add_test_dir(engine_${subname}_tests ${sub})
        endif()
      endforeach()
    else()
      panquette_add_test_dir(${folder}_tests ${dir})
    endif()
  endforeach()

  # What some folders test needs more than the game core.
  if(TARGET render_tests)
    # The front end alone, and the desktop program it starts (app end to end).
    panquette_link_modules(render_tests MODULES engine_render)
    add_dependencies(render_tests panquette)
    target_compile_definitions(render_tests PRIVATE PANQUETTE_APP_EXECUTABLE="$<TARGET_FILE:panquette>")
  endif()
  if(TARGET layout_tests)
    panquette_link_modules(layout_tests MODULES engine_render_probe)
  endif()
  foreach(app_tests app_tests campaign_tests)
    if(TARGET ${app_tests})
      panquette_link_modules(${app_tests} MODULES panquette_app)
    endif()
  endforeach()
endfunction()
