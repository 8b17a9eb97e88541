// Read by the leak checker of sanitiser builds, and by nothing else: caches that the font libraries and SDL keep
// for the life of the process are never freed, and reports of them say nothing about our code.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n";
}
