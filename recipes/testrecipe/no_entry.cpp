// A loadable library that exports no module entry point: the loader must refuse it.
extern "C" __attribute__((visibility("default"))) int testrecipe_not_a_module() { return 1; }
