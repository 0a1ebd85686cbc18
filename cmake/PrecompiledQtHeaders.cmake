# GCC spends about four seconds of every window's and window test's compile reading Qt's Widgets headers (the
# largest window test compiled in 16.5 s, 13.3 s with them precompiled). Here those headers are precompiled once
# (buildtools/QtWidgetsPrecompiled.h) and every target that compiles against Qt Widgets reuses that one header. Included after every target is
# defined; it finds those targets itself, so a new window or test needs nothing here.
#
# GCC takes a precompiled header only if each macro it was made with is defined alike where it is used: the
# header's target links Qt Widgets alone, and the targets chosen are those whose compile sees Qt Widgets' own
# macros (through a public or a direct link). Clang reads these headers in about half a second, so clang builds
# (the sanitizer build) go without, as do builds through ccache, which cannot cache a compile that uses one.
option(QUILLON_PRECOMPILED_HEADERS "Precompile Qt's Widgets headers once for the windows and their tests (GCC)" ON)
if(NOT QUILLON_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/LinkedTargets.cmake)

add_library(qt_widgets_precompiled OBJECT ${PROJECT_SOURCE_DIR}/buildtools/QtWidgetsPrecompiled.cpp)
target_link_libraries(qt_widgets_precompiled PRIVATE Qt6::Widgets)
target_precompile_headers(qt_widgets_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/buildtools/QtWidgetsPrecompiled.h)
set_target_properties(qt_widgets_precompiled PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# True when compiling TARGET sees Qt Widgets' usage requirements: it links Qt6::Widgets itself, or links a
# target that passes Qt6::Widgets on publicly (a private link of a static library reaches the linker only).
function(quillon_compiles_against_widgets target result)
  quillon_linked_targets(${target} linked COMPILE_ONLY)
  if("Qt6::Widgets" IN_LIST linked)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Every target of the project, folder by folder.
function(quillon_all_targets folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder ${subfolders})
    quillon_all_targets(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

quillon_all_targets(${PROJECT_SOURCE_DIR} project_targets)
foreach(target ${project_targets})
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$"
     OR target STREQUAL "qt_widgets_precompiled")
    continue()
  endif()
  quillon_compiles_against_widgets(${target} uses_widgets)
  if(uses_widgets)
    target_precompile_headers(${target} REUSE_FROM qt_widgets_precompiled)
  endif()
endforeach()
