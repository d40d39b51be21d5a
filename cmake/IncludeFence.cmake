# An include fence: the sources of `target` cannot include any header below `fenced` (a folder of
# the source tree). Every such header is shadowed, for that target only, by one of the same path
# that stops the build with `reason`; the shadows are searched before the source tree. New headers
# get their shadow when the glob is checked again at build time.
function(panquette_fence_includes target fenced reason)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${fenced}/*.h)
  set(fence ${CMAKE_BINARY_DIR}/include_fences/${target})
  set(text "#error \"${target}: ${reason}\"\n")
  foreach(header ${headers})
    # Written only when new or changed, so a configure run rebuilds nothing.
    set(path ${fence}/${header})
    set(old "")
    if(EXISTS ${path})
      file(READ ${path} old)
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${path} "${text}")
    endif()
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${fence})

  # The fence is a build rule, so a test proves it holds: the probe includes a fenced header with
  # the target's own include folders and must fail with the reason.
  if(NOT headers)
    return()
  endif()
  list(GET headers 0 first)
  set(probe ${CMAKE_BINARY_DIR}/include_fences/${target}_probe.cpp)
  file(WRITE ${probe}.in "#include \"${first}\"\n")
  file(COPY_FILE ${probe}.in ${probe} ONLY_IF_DIFFERENT)
  add_test(NAME ${target}_includes_nothing_from_${fenced}
           COMMAND ${CMAKE_CXX_COMPILER} -fsyntax-only
                   "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>" ${probe}
           COMMAND_EXPAND_LISTS)
  set_tests_properties(${target}_includes_nothing_from_${fenced} PROPERTIES
                       PASS_REGULAR_EXPRESSION "error.*${target}: ")
endfunction()
