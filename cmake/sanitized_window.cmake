# Read by ctest in the sanitizer build once the window's tests are listed, and added to their environment. They draw
# without the system's GL driver there: it is unloaded before the leaks are counted, with memory that it never frees,
# and an unloaded library cannot be named in a suppression.
set_tests_properties(${test_window_TESTS} PROPERTIES ENVIRONMENT "SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0")
