# Read by ctest after the discovered tests of the sanitizer build.
# LeakSanitizer's tracer crashes ("Tracer caught signal 11") at the exit of
# the print module's test while it walks the dynamic TLS of the CUPS print
# support that Qt loads for the printer; the test itself passes. That test
# runs under AddressSanitizer without the leak check at exit; every other
# test keeps it.
set_tests_properties("PrintModuleTest.TheLoadedModulePrintsAndEncodes" PROPERTIES ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1")
