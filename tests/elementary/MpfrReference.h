// MPFR's correctly rounded sin, cos, arctan, 2^x and ln on the 80-bit grid: the
// reference of the proof and of the differential fuzz target. Native builds only
// (where unsigned long has 64 bits).
#pragma once

#include <mpfr.h>

#include <cstdint>
#include <string>

#include "platform/Extended.h"
#include "platform/ExtendedGrid.h"
#include "platform/ExtendedParts.h"

namespace tavrix::proof {

// The 80-bit format in MPFR's terms: 64 bits, exponents of 0.1xxx from -16444 (the
// smallest subnormal 2^-16445) to 16384, subnormals by mpfr_subnormalize.
inline void UseExtendedRange() {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
}

inline void ToMpfr(mpfr_t out, Extended x) {
    const ExtendedParts p = SplitExtended(x);
    if (!p.Finite) {
        if (p.Significand != 0)
            mpfr_set_nan(out);
        else
            mpfr_set_inf(out, p.Negative ? -1 : 1);
        return;
    }
    mpfr_set_ui_2exp(out, static_cast<unsigned long>(p.Significand), p.Exponent - 63, MPFR_RNDN); // exact: 64 bits
    if (p.Negative) mpfr_neg(out, out, MPFR_RNDN);
}

inline Extended FromMpfr(const mpfr_t v) {
    if (mpfr_nan_p(v)) return Extended(0) / Extended(0);
    if (mpfr_inf_p(v)) return (mpfr_sgn(v) < 0 ? -1 : 1) / Extended(0);
    if (mpfr_zero_p(v)) return mpfr_signbit(v) ? -Extended(0) : Extended(0);
    mpz_t z;
    mpz_init(z);
    long e = mpfr_get_z_2exp(z, v); // |v| = |z| 2^e exactly, z of at most 64 bits
    const bool negative = mpz_sgn(z) < 0;
    mpz_abs(z, z);
    std::uint64_t sig = 0;
    for (int i = static_cast<int>(mpz_sizeinbase(z, 2)) - 1; i >= 0; --i)
        sig = sig << 1 | static_cast<std::uint64_t>(mpz_tstbit(z, static_cast<mp_bitcnt_t>(i)));
    mpz_clear(z);
    while ((sig >> 63) == 0 && e > ExtendedLowestExponent) {
        sig <<= 1;
        --e;
    }
    while (e < ExtendedLowestExponent) { // exact after mpfr_subnormalize
        sig >>= 1;
        ++e;
    }
    return JoinExtended(negative, sig, static_cast<int>(e));
}

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

inline MpfrFunction ReferenceOf(const std::string& name) {
    if (name == "sin") return mpfr_sin;
    if (name == "cos") return mpfr_cos;
    if (name == "atan") return mpfr_atan;
    if (name == "exp2") return mpfr_exp2;
    return mpfr_log;
}

// MPFR's correctly rounded value of f(x) on the 80-bit grid. sin and cos are 0 from
// 2^63 up, as the program defines them.
inline Extended Reference(const std::string& name, Extended x) {
    const ExtendedParts p = SplitExtended(x);
    if ((name == "sin" || name == "cos") && (!p.Finite || p.Exponent >= 63) && !(p.Significand != 0 && !p.Finite))
        return 0;
    mpfr_t a, r;
    mpfr_init2(a, 64);
    mpfr_init2(r, 64);
    ToMpfr(a, x);
    const int inexact = ReferenceOf(name)(r, a, MPFR_RNDN);
    mpfr_subnormalize(r, inexact, MPFR_RNDN);
    const Extended value = FromMpfr(r);
    mpfr_clear(a);
    mpfr_clear(r);
    return value;
}

} // namespace tavrix::proof
