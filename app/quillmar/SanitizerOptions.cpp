// Built into the executable only with the sanitizers on. Qt, fontconfig and Mesa keep caches alive
// until exit on purpose; LeakSanitizer would report them and turn a clean close into a failure.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
