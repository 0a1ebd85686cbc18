# quillon_add_test(NAME <name> SOURCES <files...> LIBRARIES <targets...> [GUI] [TIMEOUT <s>])
# Builds one Qt Test executable and registers it with CTest. GUI tests run on the offscreen platform with
# a 1600x1000 screen, a private runtime folder, and a timeout so that a forgotten modal dialog cannot hang.
set(QUILLON_OFFSCREEN_CONFIG ${CMAKE_CURRENT_LIST_DIR}/offscreen-screen.json)
function(quillon_add_test)
  cmake_parse_arguments(T "GUI" "NAME;TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBRARIES})
  # A test's own code is compiled to build quickly rather than to run quickly: what it tests comes optimised
  # from the project's libraries, and the test's code runs for moments. That halves clang's compile of a window
  # test in the sanitizer build (-O0 there) and takes a fifth off GCC's (-O1, which keeps the warnings that
  # need the optimiser's analysis).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${T_NAME} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${T_NAME} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(runtime_dir ${CMAKE_BINARY_DIR}/test-runtime)
  file(MAKE_DIRECTORY ${runtime_dir})
  file(CHMOD ${runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(env "XDG_RUNTIME_DIR=${runtime_dir}")
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen:configfile=${QUILLON_OFFSCREEN_CONFIG}")
  else()
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(QUILLON_SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp"
                    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
endfunction()
