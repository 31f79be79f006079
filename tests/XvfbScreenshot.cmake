# Runs the alarm trend window test on a fresh Xvfb display with the xcb platform and checks that it
# left its pictures (the test itself checks the red row's pixels in them).
if(NOT EXISTS ${XVFB_RUN})
  message("xvfb-run is missing: skipped")
  return()
endif()
file(REMOVE ${SHOTS}/alarm-trend-table.png ${SHOTS}/alarm-trend-window.png)
set(ENV{QT_QPA_PLATFORM} xcb)
# The X platform's D-Bus connection keeps a buffer until exit: a run without options still uses the
# project's leak suppressions.
if("$ENV{LSAN_OPTIONS}" STREQUAL "")
  set(ENV{LSAN_OPTIONS} "suppressions=${SUPPRESSIONS}:print_suppressions=0")
endif()
set(ENV{QV_SCREENSHOT_DIR} ${SHOTS})
execute_process(COMMAND ${XVFB_RUN} -a ${TEST_PROGRAM} --gtest_filter=BrowseData.AnAlarmTrendOpensOnItsRedAlarmMoment
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the test failed under Xvfb: ${result}")
endif()
foreach(picture alarm-trend-table.png alarm-trend-window.png)
  if(NOT EXISTS ${SHOTS}/${picture})
    message(FATAL_ERROR "no ${picture} in ${SHOTS}")
  endif()
endforeach()
