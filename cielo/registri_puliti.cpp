#include "cielo/registri_puliti.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace cielo {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// Compiled for AVX alone, called only where the processor has it.
__attribute__((target("avx"))) void AzzeraMetaAlte() { _mm256_zeroupper(); }

} // namespace

void RegistriPuliti() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) {
        AzzeraMetaAlte();
    }
}

#else

void RegistriPuliti() {}

#endif

} // namespace cielo
