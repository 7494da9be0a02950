# The private CUPS scheduler fixture: started with the sample queues before
# the first test that needs it, stopped after the last one, and its error log
# checked. Tests read ${PROJECT_BINARY_DIR}/scheduler/env (SchedulerEnvironment).
set(SOL_SCHEDULER_DIR "${PROJECT_BINARY_DIR}/scheduler")
add_test(NAME scheduler_setup
         COMMAND ${PROJECT_SOURCE_DIR}/tools/private-cups setup ${SOL_SCHEDULER_DIR})
set_tests_properties(scheduler_setup PROPERTIES FIXTURES_SETUP scheduler RESOURCE_LOCK scheduler
                                                TIMEOUT 120)
add_test(NAME scheduler_cleanup
         COMMAND ${PROJECT_SOURCE_DIR}/tools/private-cups teardown ${SOL_SCHEDULER_DIR})
set_tests_properties(scheduler_cleanup PROPERTIES FIXTURES_CLEANUP scheduler
                                                  RESOURCE_LOCK scheduler TIMEOUT 60)
