// The guarded command run: every kind of exception becomes the error box's
// text, the lines printed before it stay, and the binding is undone.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "platform/Exceptions.h"
#include "shell/CommandRun.h"
#include "shell/ResultField.h"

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
        {PrintThenOverflow, "Integer overflow."}, {ThrowLogicError, "broken invariant."},
        {ThrowBadAlloc, "std::bad_alloc."},       {ThrowEmptyMessage, "Неизвестная ошибка."},
        {ThrowInteger, "Неизвестная ошибка."},
    };
    for (const auto& c : cases) {
        ResultField field;
        EXPECT_EQ(RunGuardedCommand(field, c.Body), std::optional<std::string>(c.Text));
    }
}

TEST(GuardedCommandRun, KeepsTheLinesBeforeAFaultAndRestoresTheBinding) {
    ResultField outer;
    outer.EntryText = "outer";
    const ScopedWindowServices bound(outer);

    ResultField field;
    EXPECT_TRUE(RunGuardedCommand(field, PrintThenOverflow).has_value());
    EXPECT_EQ(field.Lines, (std::vector<std::string>{"before", "the fault"}));

    field.EntryText = "inner";
    EXPECT_EQ(RunGuardedCommand(field, PrintOnly), std::nullopt);
    EXPECT_EQ(field.Lines.back(), "inner");
    // The services bound around the run are bound again after it.
    EXPECT_EQ(GetEntryText(), "outer");
}

TEST(WindowServices, ACallWithNoneBoundIsAnInternalErrorInEveryBuild) {
    EXPECT_THROW(GetEntryText(), std::logic_error);
    EXPECT_THROW(AddResultLine("x"), std::logic_error);
    EXPECT_THROW(IsFractionMode(), std::logic_error);
}

} // namespace
