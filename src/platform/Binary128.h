// IEEE binary128 and its elementary functions: the C library's long double
// functions where long double is binary128, libquadmath's where binary128 is
// the __float128 type. The one source of sine, cosine, arctangent, exp2 and ln
// for Extended on every target.
#pragma once

#include <cfloat>
#include <cmath>

#if LDBL_MANT_DIG == 113
namespace tavrix {
using Binary128 = long double;
inline Binary128 Binary128Sin(Binary128 x) {
    return std::sin(x);
}
inline Binary128 Binary128Cos(Binary128 x) {
    return std::cos(x);
}
inline Binary128 Binary128ArcTan(Binary128 x) {
    return std::atan(x);
}
inline Binary128 Binary128Exp2(Binary128 x) {
    return std::exp2(x);
}
inline Binary128 Binary128Ln(Binary128 x) {
    return std::log(x);
}
} // namespace tavrix
#elif defined(__SIZEOF_FLOAT128__)
namespace tavrix {
__extension__ typedef __float128 Binary128;
}
extern "C" {
tavrix::Binary128 sinq(tavrix::Binary128);
tavrix::Binary128 cosq(tavrix::Binary128);
tavrix::Binary128 atanq(tavrix::Binary128);
tavrix::Binary128 exp2q(tavrix::Binary128);
tavrix::Binary128 logq(tavrix::Binary128);
}
namespace tavrix {
inline Binary128 Binary128Sin(Binary128 x) {
    return sinq(x);
}
inline Binary128 Binary128Cos(Binary128 x) {
    return cosq(x);
}
inline Binary128 Binary128ArcTan(Binary128 x) {
    return atanq(x);
}
inline Binary128 Binary128Exp2(Binary128 x) {
    return exp2q(x);
}
inline Binary128 Binary128Ln(Binary128 x) {
    return logq(x);
}
} // namespace tavrix
#else
#error "Tavrix takes its elementary functions from IEEE binary128: a binary128 long double or the __float128 type"
#endif
