/* Preloaded into the sanitized test run only (scripts/test-sanitized.sh).
 *
 * Mesa's llvmpipe registers the unwind tables of its JIT-compiled shaders
 * with libgcc (__register_frame). libgcc then sorts them, on the next stack
 * walk, while holding its unwinder lock, and that sort allocates. Under
 * AddressSanitizer with full unwinding every allocation walks the stack, so
 * the walk waits on the lock its own thread holds, for ever.
 *
 * Nothing ever throws through shader code, so its tables are not needed:
 * registering nothing keeps libgcc's lock free of allocations. A stack walk
 * that reaches JIT code simply ends there. */

void __register_frame(void* begin)
{
    (void)begin;
}

void __deregister_frame(void* begin)
{
    (void)begin;
}
