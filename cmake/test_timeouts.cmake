# Every test ends: one that hangs (a fault planted in a rule that loops, a run that never
# finishes) fails after its TIMEOUT instead of holding the suite forever. Tests discovered from
# GoogleTest get theirs where they are discovered (tests/CMakeLists.txt).
set(DAWNRPG_TEST_TIMEOUT 120 CACHE STRING "Seconds a test without a limit of its own may run")

# dawnrpg_default_timeouts(): each test added so far in the calling directory that has no
# TIMEOUT of its own gets DAWNRPG_TEST_TIMEOUT. Call it at the end of a CMakeLists.txt.
function(dawnrpg_default_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${DAWNRPG_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
