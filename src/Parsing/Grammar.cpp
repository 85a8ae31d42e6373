// The grammar of the evaluator: a recursive descent over four levels.
//
//   expression  = sum , { any character } ;       (* the text after the sum is not examined *)
//   sum         = product , { ( "+" | "-" ) , product } , & terminator ;
//   terminator  = NUL | ")" | "," | "<" | "=" | ">" ;
//   product     = power , { ( "*" | "/" ) , power } ;
//   power       = operand , { "^" , operand } ;
//   operand     = "(" , sum , ")"
//               | number
//               | constant
//               | function , "(" , sum , ")" ;
//   number      = ( hexadecimal | decimal ) , & follower ;
//   hexadecimal = "$" , hexdigit , 7 * [ hexdigit ] ;
//   decimal     = [ "+" | "-" ] , mantissa , [ "E" , [ "+" | "-" ] , digit , { digit } ] ;
//   mantissa    = digit , { digit } , [ point , { digit } ] | point , { digit } ;
//   point       = "." | the user's decimal separator ;
//   constant    = ( "E" | "PI" ) , & follower ;
//   function    = one of the names of FunctionNames , & "(" ;
//   follower    = NUL | ")" | "*" | "+" | "-" | "/" | "^" ;
//
// "& x" means that x must come next but is left for the caller to look at.
// The text is prepared first: blanks and control characters dropped, letters
// upper-cased, a "0" put before a leading sign, NUL appended. So a sign is
// read only at the very beginning or as part of a literal. "^" binds tighter
// than "*" and "/", and both levels group to the left: 2*3^2 is 18, 8/2^2 is
// 2, 2^3^2 is (2^3)^2 = 64, and -2^2 is 0-2^2 = -4.
#include "Parsing/Functions.h"
#include "Parsing/Parsing.h"
#include "Parsing/RXTConst.h"

namespace tavrix {

namespace {

bool IsSumTerminator(char c) {
    return c == '\0' || c == ')' || c == ',' || c == '<' || c == '=' || c == '>';
}

} // namespace

void RaiseParserError(int number) {
    throw ERxParserError(std::string(RXTConst::MessageText(number)));
}

// expression = sum , { any character } ;
Extended TRxMathParser::Evaluate(std::string_view text) {
    PrepareSource(text);
    return ParseSum();
}

// sum = product , { ( "+" | "-" ) , product } , & terminator ;
Extended TRxMathParser::ParseSum() {
    Extended value = ParseProduct();
    for (;;) {
        const char op = CurrentChar();
        if (op != '+' && op != '-') break;
        Advance();
        const Extended right = ParseProduct();
        value = op == '+' ? ExtAdd(value, right) : ExtSub(value, right);
    }
    if (!IsSumTerminator(CurrentChar())) RaiseParserError(RXTConst::MsgSyntaxError);
    return value;
}

// product = power , { ( "*" | "/" ) , power } ;
Extended TRxMathParser::ParseProduct() {
    Extended value = ParsePower();
    for (;;) {
        const char op = CurrentChar();
        if (op == '*') {
            Advance();
            value = ExtMul(value, ParsePower());
        } else if (op == '/') {
            Advance();
            const Extended divisor = ParsePower();
            // Only the division itself is guarded: faults of the divisor keep their own message.
            try {
                value = ExtDiv(value, divisor);
            } catch (const EFloatError&) {
                RaiseParserError(RXTConst::MsgDivisionByZero);
            }
        } else {
            return value;
        }
    }
}

// power = operand , { "^" , operand } ;
Extended TRxMathParser::ParsePower() {
    Extended value = ParseOperand();
    while (CurrentChar() == '^') {
        Advance();
        value = GeneralPower(value, ParseOperand());
    }
    return value;
}

// operand = "(" , sum , ")" | number | constant | function , "(" , sum , ")" ;
Extended TRxMathParser::ParseOperand() {
    Extended value = 0;
    if (CurrentChar() == '(') {
        Advance();
        value = ParseSum();
    } else if (ScanNumber(value) || ScanConstant(value)) {
        return value;
    } else if (int number = 0; ScanFunctionName(number)) {
        Advance();
        // The argument is evaluated outside the guard, so its faults keep their own message.
        const Extended argument = ParseSum();
        try {
            value = ApplyFunction(number, argument);
        } catch (const EFloatError&) {
            RaiseParserError(RXTConst::MsgFloatingPointError);
        }
    } else {
        RaiseParserError(RXTConst::MsgSyntaxError);
    }
    if (CurrentChar() != ')') RaiseParserError(RXTConst::MsgMissingBracket);
    Advance();
    return value;
}

Extended EvaluateExpression(std::string_view text) {
    TRxMathParser parser;
    return parser.Evaluate(text);
}

} // namespace tavrix
