// The guarded command run: every kind of exception becomes the error box's
// text, the lines printed before it stay, and the binding is undone.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>

#include "CommandRun.h"
#include "Parsing/ExpressionCommand.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "solvers/Commands.h"

using namespace tavrix;

namespace {

void PrintThenOverflow() {
    AddResultLine("before\r\nthe fault");
    RaiseIntegerOverflow();
}
void ThrowLogicError() {
    throw std::logic_error("broken invariant");
}
void ThrowBadAlloc() {
    throw std::bad_alloc();
}
void ThrowEmptyMessage() {
    throw std::runtime_error("");
}
void ThrowInteger() {
    throw 42;
}
void PrintOnly() {
    AddResultLine(GetEntryText());
}

TEST(GuardedCommandRun, TurnsEveryExceptionIntoTheErrorBoxText) {
    const struct {
        void (*Body)();
        const char* Text;
    } cases[] = {
        {PrintThenOverflow, "Integer overflow."},
        {ThrowLogicError, "broken invariant."},
        {ThrowBadAlloc, "Недостаточно памяти для этой задачи."},
        {ThrowEmptyMessage, "Неизвестная ошибка."},
        {ThrowInteger, "Неизвестная ошибка."},
    };
    for (const auto& c : cases) {
        ResultField field;
        EXPECT_EQ(RunGuardedCommand(field, c.Body), std::optional<std::string>(c.Text));
    }
}

int BodyRuns = 0;
void CountRun() {
    ++BodyRuns;
}

// An entry text past the limit is refused before the command runs, in every
// face that runs a command; one at the limit runs.
TEST(GuardedCommandRun, RefusesAnEntryTextPastTheLimit) {
    ResultField field;
    field.EntryText.assign(MaxEntryTextBytes + 1, '1');
    BodyRuns = 0;
    EXPECT_EQ(RunGuardedCommand(field, CountRun), ErrorBoxText(MsgEntryTooLarge));
    EXPECT_EQ(BodyRuns, 0);
    EXPECT_TRUE(field.Lines().empty());
    field.EntryText.pop_back();
    EXPECT_EQ(RunGuardedCommand(field, CountRun), std::nullopt);
    EXPECT_EQ(BodyRuns, 1);
}

TEST(GuardedCommandRun, KeepsTheLinesBeforeAFaultAndRestoresTheBinding) {
    ResultField outer;
    outer.EntryText = "outer";
    const ScopedWindowServices bound(outer);

    ResultField field;
    EXPECT_TRUE(RunGuardedCommand(field, PrintThenOverflow).has_value());
    EXPECT_EQ(field.Lines(), (std::vector<std::string>{"before", "the fault"}));

    field.EntryText = "inner";
    EXPECT_EQ(RunGuardedCommand(field, PrintOnly), std::nullopt);
    EXPECT_EQ(field.Lines().back(), "inner");
    // The services bound around the run are bound again after it.
    EXPECT_EQ(GetEntryText(), "outer");
}

TEST(WindowServices, ACallWithNoneBoundIsAnInternalErrorInEveryBuild) {
    EXPECT_THROW(GetEntryText(), std::logic_error);
    EXPECT_THROW(AddResultLine("x"), std::logic_error);
    EXPECT_THROW(IsFractionMode(), std::logic_error);
}

#if !defined(TAVRIX_EXTENDED_IS_EMULATED) && (defined(__i386__) || defined(__x86_64__))
std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(std::uint16_t word) {
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

// Puts the control word back however the test ends.
struct SavedX87ControlWord {
    std::uint16_t Word = X87ControlWord();
    ~SavedX87ControlWord() { SetX87ControlWord(Word); }
};

// A library loaded into the process may leave the x87 unit at a lower
// precision or another rounding; the next command still prints what it
// prints in a fresh process.
TEST(GuardedCommandRun, PrintsTheSameDigitsAfterTheControlWordChanged) {
    const SavedX87ControlWord saved;
    const struct {
        void (*Command)();
        const char* Entry;
        bool Fractions;
    } runs[] = {
        {RunExpressionCommand, "1/3", false},       // 24-bit precision shows in the 8th digit
        {RunExpressionCommand, "1E-17+1-1", false}, // 53-bit precision loses the small term
        {RunExpressionCommand, "1E-19+1-1", false}, // rounding down or towards zero loses it too
        {RunExpressionCommand, "0-1E-19-1+1", false},
        {RunExpressionCommand, "1E4000*1E4000", false}, // an unmasked overflow would end the process
        {RunDeterminantCommand, "0.1,0.2\r\n0.3,0.7", false},
    };
    std::vector<tavrix::test::Outcome> expected;
    for (const auto& run : runs)
        expected.push_back(tavrix::test::RunCommand(run.Command, run.Entry, run.Fractions));
    // Precision 24 and 53 bits; rounding down, up and towards zero; an unmasked overflow.
    for (const std::uint16_t word : {0x007F, 0x027F, 0x077F, 0x0B7F, 0x0F7F, 0x0377}) {
        for (std::size_t i = 0; i < std::size(runs); ++i) {
            SetX87ControlWord(word);
            const tavrix::test::Outcome outcome =
                tavrix::test::RunCommand(runs[i].Command, runs[i].Entry, runs[i].Fractions);
            EXPECT_EQ(outcome.Lines, expected[i].Lines) << std::hex << word << ": " << runs[i].Entry;
            EXPECT_EQ(outcome.Error, expected[i].Error) << std::hex << word << ": " << runs[i].Entry;
        }
    }
}
#endif

#if defined(__x86_64__) || defined(__SSE2_MATH__)
std::uint32_t SseControl() {
    std::uint32_t word = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(word));
    return word;
}

void SetSseControl(std::uint32_t word) {
    __asm__ volatile("ldmxcsr %0" : : "m"(word));
}

// Puts the SSE control register back however the test ends.
struct SavedSseControl {
    std::uint32_t Word = SseControl();
    ~SavedSseControl() { SetSseControl(Word); }
};

std::uint32_t SseControlInRun = 0;
void NoteSseControl() {
    SseControlInRun = SseControl();
}

// The Doubles of number mode are computed by the SSE unit, and so is the
// emulated Extended, whose rounding the compiler's run-time library takes from
// the same register: a library that left it rounding otherwise, flushing
// subnormals or trapping would change the digits or end the process.
TEST(GuardedCommandRun, PrintsTheSameDigitsAfterTheSseControlChanged) {
    const SavedSseControl saved;
    const struct {
        void (*Command)();
        const char* Entry;
    } runs[] = {
        {RunDeterminantCommand, "0.1,0.2\n0.3,0.7"},    {RunCramerCommand, "0.1,0.2,0.3\n0.3,0.7,0.1"},
        {RunGaussCommand, "3,1,1,1\n1,3,1,2\n1,1,7,3"}, {RunExpressionCommand, "1/3"},
        {RunExpressionCommand, "2^(-1070)*3"}, // subnormal as a Double
    };
    std::vector<tavrix::test::Outcome> expected;
    for (const auto& run : runs)
        expected.push_back(tavrix::test::RunCommand(run.Command, run.Entry, false));
    // Rounding down, up and towards zero; flush-to-zero with denormals-are-zero;
    // the inexact and the underflow exceptions unmasked.
    for (const std::uint32_t word : {0x3F80u, 0x5F80u, 0x7F80u, 0x9FC0u, 0x0F80u, 0x1780u}) {
        for (std::size_t i = 0; i < std::size(runs); ++i) {
            SetSseControl(word);
            const tavrix::test::Outcome outcome = tavrix::test::RunCommand(runs[i].Command, runs[i].Entry, false);
            EXPECT_EQ(outcome.Lines, expected[i].Lines) << std::hex << word << ": " << runs[i].Entry;
            EXPECT_EQ(outcome.Error, expected[i].Error) << std::hex << word << ": " << runs[i].Entry;
        }
        // The body itself sees the state a fresh process starts in, status flags aside.
        SetSseControl(word);
        ResultField field;
        EXPECT_EQ(RunGuardedCommand(field, NoteSseControl), std::nullopt);
        EXPECT_EQ(SseControlInRun & ~0x3Fu, 0x1F80u) << std::hex << word;
    }
}
#endif

} // namespace
