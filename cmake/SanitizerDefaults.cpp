// Linked into every program of the checked build.

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// The font library and the software GL driver keep caches in a form that looks like a leak.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
