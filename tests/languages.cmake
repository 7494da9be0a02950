# The window in every language of the panel: tst_windowinlanguages runs once
# per language (libcups settles on a PPD language once per thread). The run
# that the test directory makes for every test program is the English one.
foreach(language fr de it pt es)
    add_test(NAME tst_windowinlanguages_${language}
             COMMAND $<TARGET_FILE:tst_windowinlanguages>)
    set_tests_properties(tst_windowinlanguages_${language} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;SOL_TEST_LANGUAGE=${language}"
        FIXTURES_REQUIRED scheduler RESOURCE_LOCK scheduler
        TIMEOUT 300)
endforeach()
