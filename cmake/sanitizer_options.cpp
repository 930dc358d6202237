// Built into every program of a sanitized build.

/// AddressSanitizer follows each call to __tls_get_addr to learn where a library's thread-local block lies. When the
/// block starts 16 bytes past a page, it takes the 16 bytes before it for a header of glibc 2.19 and reads the bounds
/// from there. A block that glibc took from malloc has the allocator's own header there instead, so the leak check at
/// exit scans from a nonsense address and dies ("Tracer caught signal 11"). Which block lands where depends on every
/// allocation before it, down to the length of the checkout's path. The leak check counts whatever the loader
/// allocated as reachable, such blocks included, so it misses nothing without the guess.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
