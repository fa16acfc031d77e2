// Qt, fontconfig and Mesa keep caches alive until exit on purpose; LeakSanitizer would report them
// as leaks in every Qt test program. Our Qt-free code keeps leak detection in its own tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
