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

// GCC says it builds under the address sanitiser with a macro, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define VR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VR_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VR_ADDRESS_SANITIZER)
// SDL unloads the GL driver (libEGL, libGLESv2 and the software rasteriser they pull in) each time a video device
// closes. What the driver keeps in its own statics then looks leaked, from an "<unknown module>" that no suppression
// can name. Under the leak checker libraries stay loaded for the life of the process, so its reports are ours alone.
extern "C" int dlclose(void*);
extern "C" int dlclose(void*) { return 0; }
#endif

#if defined(VR_ADDRESS_SANITIZER)
// The sanitiser runtime of this compiler takes some blocks of dynamic thread-local storage (the GL driver's threads
// have them) for an old glibc layout and reads a bogus range from the words before them; the leak checker then
// crashes at exit ("Tracer caught signal 11") after every test has passed. Without the interception nothing is
// misread; at worst memory held only from such a block would be reported as a leak, which fails loudly.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
