// The smallest module-like library: one exported function.
int cupcake_fuzz_seed(void) { return 1; }
