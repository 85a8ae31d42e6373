// TAVRIX_ALWAYS_INLINE: a function the compiler must inline into its callers. The
// elementary functions' fast paths use it, so that a call keeps its intermediate
// values in registers instead of passing them through memory between small calls.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define TAVRIX_ALWAYS_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define TAVRIX_ALWAYS_INLINE __forceinline
#else
#define TAVRIX_ALWAYS_INLINE inline
#endif
