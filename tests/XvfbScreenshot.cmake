# Runs one test of a test program on a fresh Xvfb display with the xcb platform, with a window
# manager around its windows when WINDOW_MANAGER is given, and checks that it left its pictures (the
# test itself checks what the pictures show).
#   XVFB_RUN, TEST_PROGRAM, FILTER (the test), PICTURES (file names, separated by commas), SHOTS (the
#   pictures' folder), SUPPRESSIONS (leak suppressions); optional: SCREEN (the display's size and
#   depth, e.g. 1600x1000x24), WINDOW_MANAGER (the program)
if(NOT EXISTS "${XVFB_RUN}")
  message("xvfb-run is missing: skipped")
  return()
endif()
if(DEFINED WINDOW_MANAGER AND NOT EXISTS "${WINDOW_MANAGER}")
  message("the window manager is missing: skipped")
  return()
endif()
string(REPLACE "," ";" PICTURES "${PICTURES}")
foreach(picture IN LISTS PICTURES)
  file(REMOVE ${SHOTS}/${picture})
endforeach()
set(ENV{QT_QPA_PLATFORM} xcb)
# The X platform's D-Bus connection keeps a buffer until exit: a run without options still uses the
# project's leak suppressions.
if("$ENV{LSAN_OPTIONS}" STREQUAL "")
  set(ENV{LSAN_OPTIONS} "suppressions=${SUPPRESSIONS}:print_suppressions=0")
endif()
set(ENV{QV_SCREENSHOT_DIR} ${SHOTS})
set(command ${TEST_PROGRAM} --gtest_filter=${FILTER})
if(DEFINED WINDOW_MANAGER)
  # The window manager runs in the display's session for as long as the test does; the test waits for
  # the frame it puts around its window.
  set(ENV{QV_WINDOW_MANAGER} ${WINDOW_MANAGER})
  # (Lines, not semicolons, part the script's commands: a semicolon would part the list.)
  set(script "\"$QV_WINDOW_MANAGER\" &\nwm=$!\n\"$@\"\nstatus=$?\nkill $wm\nwait $wm 2>/dev/null\nexit $status")
  set(command /bin/sh -c ${script} window-manager ${command})
endif()
set(server)
if(DEFINED SCREEN)
  set(server -s "-screen 0 ${SCREEN}")
endif()
execute_process(COMMAND ${XVFB_RUN} -a ${server} ${command} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the test failed under Xvfb: ${result}")
endif()
foreach(picture IN LISTS PICTURES)
  if(NOT EXISTS ${SHOTS}/${picture})
    message(FATAL_ERROR "no ${picture} in ${SHOTS}")
  endif()
endforeach()
