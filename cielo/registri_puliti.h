// The processor's vector registers left clean before a long computation. Code elsewhere in
// the process (Qt's, between the window's computations or in effemeridi's reading of dates
// and zones) can leave the upper halves of the AVX registers in use; until they are
// cleared, every SSE instruction of the arithmetic here and in the maths library pays for
// the transition, and a year of visibility windows took six times as long. Internal to the
// sky library.
#pragma once

namespace cielo {

// RegistriPuliti
// Clears the upper halves of the AVX registers (vzeroupper) where the processor has them;
// nothing elsewhere. Called on entry to the sky library's long computations.
void RegistriPuliti();

} // namespace cielo
