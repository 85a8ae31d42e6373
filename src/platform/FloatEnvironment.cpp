// Resetting the x87 control word (and the SSE control register beside it) to the state Tavrix computes in.
#include "platform/FloatEnvironment.h"

#include <cstdint>

#include "platform/Extended.h"

namespace tavrix {

namespace {

#if !defined(TAVRIX_EXTENDED_IS_EMULATED) && (defined(__i386__) || defined(__x86_64__))
#define TAVRIX_RESETS_X87 1
// Every exception masked (bits 0-5), 64-bit precision (bits 8-9 = 11), round
// to nearest (bits 10-11 = 00): the state a fresh process starts in on Linux.
constexpr std::uint16_t X87ControlWord = 0x037F;
#endif

// Apart from the x87 unit: the emulated Extended on x86-64 rounds as this
// register says too (the compiler's binary128 routines read it).
#if defined(__SSE2_MATH__) || defined(__x86_64__)
#define TAVRIX_RESETS_SSE 1
// Every exception masked, round to nearest, no flushing of subnormals to zero.
constexpr std::uint32_t SseControl = 0x1F80;
#endif

} // namespace

void ResetFloatingPointUnit() {
#ifdef TAVRIX_RESETS_X87
    const std::uint16_t controlWord = X87ControlWord;
    // fnclex first: an exception left pending by the old word must not fire.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(controlWord));
#endif
#ifdef TAVRIX_RESETS_SSE
    const std::uint32_t sseControl = SseControl;
    __asm__ volatile("ldmxcsr %0" : : "m"(sseControl));
#endif
}

} // namespace tavrix
