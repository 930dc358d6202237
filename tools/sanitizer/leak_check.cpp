// Linked into every program of a sanitized build, so that the leaks that are reported are ours.

/// Keeps the graphics driver loaded. Unloading it would make all that its globals point at look lost.
extern "C" int dlclose(void*) { return 0; }

/// The message bus library, which SDL opens, loses a buffer when there is no bus to reach.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
