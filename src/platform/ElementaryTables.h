// The tables and constants of the elementary functions: values in [0, 1) to 256 bits,
// rounded down, as words least significant first (see fixed::Take).
#pragma once

#include <array>
#include <cstdint>

namespace tavrix::elementary {

using Words = std::array<std::uint64_t, 4>;

// 2^(j/256) / 2, j = 0..255.
extern const std::array<Words, 256> Exp2Table;
// C_j = round(1024 x 512 / (513 + 2j)): C_j / 1024 is close to 1 / m for m in
// [1 + j/256, 1 + (j+1)/256), so that m C_j / 1024 - 1 is below 2^-8.7 in magnitude.
extern const std::array<std::uint16_t, 256> LnInverse;
// -ln(C_j / 1024).
extern const std::array<Words, 256> LnTable;
// arctan(j/128) / 2, j = 0..128.
extern const std::array<Words, 129> ArcTanTable;
// sin(j/64) and cos(j/64), j = 1..51 (entry 0 unused).
extern const std::array<Words, 52> SinTable;
extern const std::array<Words, 52> CosTable;
// ln 2, pi/4, and 2/pi to 512 bits.
extern const std::array<std::uint64_t, 4> Ln2;
extern const std::array<std::uint64_t, 4> QuarterPi;
extern const std::array<std::uint64_t, 8> TwoOverPi;

} // namespace tavrix::elementary
