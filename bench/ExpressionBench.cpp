// Parse + evaluate throughput of the expression evaluator, beside muparser's on the same expressions, and beside
// muparser evaluating what it compiled beforehand.
#include <benchmark/benchmark.h>

#include "Parsing/Parsing.h"

#ifdef TAVRIX_HAVE_MUPARSER
#include <muParser.h>
#endif

namespace {

// Each case in Tavrix's spelling and in muparser's (its function names and its pi), same values.
struct ExpressionCase {
    const char* Tavrix;
    const char* MuParser;
};

constexpr ExpressionCase Short = {"2+3*4", "2+3*4"};
constexpr ExpressionCase Medium = {"sin(pi/2)+ln(10)^2*3-sqrt(16)/(1+2)", "sin(_pi/2)+ln(10)^2*3-sqrt(16)/(1+2)"};
constexpr ExpressionCase Long = {
    "((1.5+2.25)*(3-4/(5+6)))/(sqrt(abs(7.5-16)+8)*ln(9+exp(1)))+sin(pi/6)*cos(pi/3)-tg(0.25)"
    "+arctg(1/(2+3))*(((1+2)*(3+4))/((5+6)*(7+8)))+lg(1000)-sqrt(2)*(0.125+(((4-1)*(2+2))/(3*(1+1))))",
    "((1.5+2.25)*(3-4/(5+6)))/(sqrt(abs(7.5-16)+8)*ln(9+exp(1)))+sin(_pi/6)*cos(_pi/3)-tan(0.25)"
    "+atan(1/(2+3))*(((1+2)*(3+4))/((5+6)*(7+8)))+log10(1000)-sqrt(2)*(0.125+(((4-1)*(2+2))/(3*(1+1))))"};

void Tavrix(benchmark::State& state, ExpressionCase expression) {
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::EvaluateExpression(expression.Tavrix));
}

BENCHMARK_CAPTURE(Tavrix, Short, Short);
BENCHMARK_CAPTURE(Tavrix, Medium, Medium);
BENCHMARK_CAPTURE(Tavrix, Long, Long);

#ifdef TAVRIX_HAVE_MUPARSER
// One parser object, as a caller would keep it; each iteration sets the text, so it is parsed again.
void MuParser(benchmark::State& state, ExpressionCase expression) {
    mu::Parser parser;
    for (auto _ : state) {
        parser.SetExpr(expression.MuParser);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

BENCHMARK_CAPTURE(MuParser, Short, Short);
BENCHMARK_CAPTURE(MuParser, Medium, Medium);
BENCHMARK_CAPTURE(MuParser, Long, Long);

// The peer's best case, for information: the text parsed once beforehand, each
// iteration only evaluates what it compiled from it.
void MuParserCompiled(benchmark::State& state, ExpressionCase expression) {
    mu::Parser parser;
    parser.SetExpr(expression.MuParser);
    benchmark::DoNotOptimize(parser.Eval());
    for (auto _ : state)
        benchmark::DoNotOptimize(parser.Eval());
}

BENCHMARK_CAPTURE(MuParserCompiled, Short, Short);
BENCHMARK_CAPTURE(MuParserCompiled, Medium, Medium);
BENCHMARK_CAPTURE(MuParserCompiled, Long, Long);
#endif

} // namespace
