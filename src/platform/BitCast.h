// Reinterpreting an object's bits as another type of the same size, at compile time too.
#pragma once

#include <type_traits>

namespace tavrix {

// What std::bit_cast does, on the compiler builtin beneath it, which GCC and
// clang offer also where the standard library lacks std::bit_cast.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

} // namespace tavrix
