# Runs a desktop-file validator on the installed file; the test is skipped when the tool is not installed.
#   cmake -DTOOL=<program> -DPACKAGE=<Debian package> -DPATTERN=<glob> "-DARGS=a;b" -P RunValidator.cmake
find_program(tool_path NAMES ${TOOL})
if(NOT tool_path)
  message("SKIPPED: ${TOOL} is not installed (Debian package ${PACKAGE})")
  return()
endif()
file(GLOB files "${PATTERN}")
list(LENGTH files count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one file matching ${PATTERN}, found ${count}")
endif()
execute_process(COMMAND "${tool_path}" ${ARGS} "${files}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${TOOL} ${ARGS} ${files}:\n${output}")
# desktop-file-validate ends with status 0 even after some errors and after warnings and hints, such as a
# launcher with no main category, which menus then file under a catch-all; so its report fails the test too.
# appstreamcli fails on its own for errors and warnings.
if(NOT status EQUAL 0 OR output MATCHES ": (error|warning|hint): ")
  message(FATAL_ERROR "${TOOL} found problems (exit status ${status})")
endif()
