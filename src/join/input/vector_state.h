#pragma once

namespace varrowby {

// Clears the upper halves of the wide vector registers, where the CPU has
// them. The C library's wide string routines can leave them dirty, and some
// CPUs then charge every older-style vector instruction of the per-line code
// a transition; one clearing per block read keeps that away. Elsewhere, and
// on CPUs without them, it does nothing.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx"))) inline void clearWideVectorsNow() {
    __builtin_ia32_vzeroupper();
}
inline void clearWideVectorState() {
    static const bool wide = __builtin_cpu_supports("avx");
    if (wide) clearWideVectorsNow();
}
#else
inline void clearWideVectorState() {}
#endif

}  // namespace varrowby
