// Reading the entry text into the working matrices.
#include "matrix/Readers.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <limits>

#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "platform/Locale.h"

namespace tavrix {

namespace {

// Hands out the entries of a text one after another; the line's separator
// (see EntrySeparatorOf) and a CR LF both end an entry, and a text that has
// run out yields empty entries.
class EntryScanner {
public:
    // The body runs after every member is initialised, so the first line's separator is known
    // before the first entry is taken. The scanner holds only a view, and the text must outlive
    // it.
    explicit EntryScanner(std::string_view text) : text_(text) { StartLine(); }

    // Entries come as one stream and rows are not checked against lines: a line with too few
    // entries is continued from the next one, and surplus entries pass into the next row. A
    // separator just before a CR yields an empty entry of its own.
    std::string_view NextEntry() {
        const std::size_t start = ReadPosition;
        while (ReadPosition < text_.size() && text_[ReadPosition] != separator_ && text_[ReadPosition] != '\r')
            ++ReadPosition;
        const std::string_view entry = text_.substr(start, ReadPosition - start);
        if (ReadPosition < text_.size()) {
            const bool lineEnds = text_[ReadPosition] == '\r';
            // The LF is stepped over together with its CR. The bound matters when the CR is the
            // last character: a position past the end would make substr in StartLine throw.
            ReadPosition = std::min(ReadPosition + (lineEnds ? 2 : 1), text_.size());
            // Each line chooses its separator anew, so "1,5;2" followed by "3,4" gives the entries
            // 1,5 and 2, then 3 and 4.
            if (lineEnds) StartLine();
        }
        return entry;
    }

private:
    void StartLine() {
        const std::string_view rest = text_.substr(ReadPosition);
        separator_ = EntrySeparatorOf(rest.substr(0, rest.find('\r')));
    }

    std::string_view text_;
    char separator_ = ',';
    // NOLINTNEXTLINE(readability-identifier-naming): the reader position keeps its documented name
    std::size_t ReadPosition = 0; // counted from 0 here
};

// A decimal entry's text with each of its decimal points written '.'.
std::string WithPoint(std::string_view entry) {
    std::string text(entry);
    for (char& c : text)
        if (IsEntryPoint(c)) c = '.';
    return text;
}

// A decimal or integer read as StrToFloat reads it, whatever decimal point it has.
double DecimalNumber(std::string_view entry) {
    Extended value = 0;
    // The parser is told to expect '.', which WithPoint has put in place of any other point; the
    // error message still quotes the entry as typed.
    if (!TryStrToExtended(WithPoint(entry), '.', value)) RaiseInvalidFloat(entry);
    return RoundToDouble(value);
}

// An integer or decimal of a fraction-mode entry as numerator and positive
// denominator; integers and other forms are StrToInt's.
struct FractionPart {
    std::int64_t Num = 0;
    std::int64_t Den = 1;
};

// Beyond this many digits, or this power of ten, no decimal has a fraction of 64-bit parts.
constexpr std::int64_t MaxFittingScale = 120;

// Works on the digits without their point and a power of ten. "-0.25" gives the digits "25" and
// scale -2, so 25/100, divided by the common divisor 25 to 1/4, and the sign is put back last.
FractionPart ReadFractionPart(std::string_view text) {
    DecimalText number;
    if (ReadEntryForm(text, number) != EntryForm::Decimal) return {StrToInt(text), 1};
    using boost::multiprecision::cpp_int;
    std::string digits(number.integerDigits);
    digits += number.fractionDigits;
    // For digits that are all zeros the search finds nothing, and the minimum turns that into
    // erasing the whole string; the value is then 0/1 whatever the exponent.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    std::int64_t scale = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    // Trailing zeros move into the scale before the limits are tested, so a long tail of zeros
    // after the point does not count as too many digits.
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++scale;
    }
    if (digits.empty()) return {0, 1};
    // This must come before the powers are built: the exponent may reach 1000000 in magnitude, and
    // ten to that power would be an enormous integer.
    if (static_cast<std::int64_t>(digits.size()) > MaxFittingScale || scale > MaxFittingScale ||
        scale < -MaxFittingScale)
        RaiseIntegerOverflow();
    // Digit by digit: Boost's own text conversion would go through the streams and their locale.
    cpp_int num = 0;
    for (const char c : digits)
        num = num * 10 + (c - '0');
    cpp_int den = 1;
    if (scale >= 0)
        num *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(scale));
    else
        den = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-scale));
    const cpp_int common = gcd(num, den);
    num /= common;
    den /= common;
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    // The magnitude is tested without its sign, so -2^63 written as a decimal is refused too, and
    // the negation below cannot overflow.
    if (num > Largest || den > Largest) RaiseIntegerOverflow();
    const auto magnitude = static_cast<std::int64_t>(num);
    return {number.negative ? -magnitude : magnitude, static_cast<std::int64_t>(den)};
}

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) RaiseIntegerOverflow();
    return r;
}

// Clears the whole storage, not just the MatrixSize rows in use, so nothing remains of a larger
// matrix read earlier. The right-hand vector is left alone.
void ClearNumberMatrix() {
    for (auto& row : NumberMatrix)
        for (double& entry : row)
            entry = 0;
}

void ClearFractionMatrix() {
    // A cleared cell is 0/0, which differs from an entry of zero, read as 0/1.
    for (auto& row : FractionMatrix)
        for (Fraction& entry : row)
            entry = Fraction{0, 0};
}

} // namespace

char EntrySeparatorOf(std::string_view line) {
    return line.find(';') == std::string_view::npos ? ',' : ';';
}

bool IsEntryPoint(char c) {
    if (c == '.' || c == ',') return true;
    // A separator that a number's own text uses cannot be its point.
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return c == DecimalSeparator && c != '\0' && !IsDecimalDigit(c) && !letter && c != '+' && c != '-' && c != '/' &&
           c != '$' && c != ';';
}

// Consumes the text from left to right: "-1,5e3" leaves negative set, the digits "1" and "5", and
// exponent 3. After Other the parts may be partly filled, so the result must be looked at first.
EntryForm ReadEntryForm(std::string_view entry, DecimalText& number) {
    constexpr std::int64_t ExponentCap = 1000000;
    number = DecimalText{};
    std::size_t pos = 0;
    const auto digitsFrom = [&](std::size_t start) {
        while (pos < entry.size() && IsDecimalDigit(entry[pos]))
            ++pos;
        return entry.substr(start, pos - start);
    };
    if (pos < entry.size() && (entry[pos] == '+' || entry[pos] == '-')) number.negative = entry[pos++] == '-';
    number.integerDigits = digitsFrom(pos);
    bool decimal = false;
    if (pos < entry.size() && IsEntryPoint(entry[pos])) {
        decimal = true;
        number.fractionDigits = digitsFrom(++pos);
    }
    // One side of the point may be empty, so "5." and ".5" go on as decimals, while a lone sign or
    // point does not.
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return EntryForm::Other;
    if (pos < entry.size() && (entry[pos] == 'E' || entry[pos] == 'e')) {
        decimal = true;
        ++pos;
        bool negative = false;
        if (pos < entry.size() && (entry[pos] == '+' || entry[pos] == '-')) negative = entry[pos++] == '-';
        const std::string_view power = digitsFrom(pos);
        if (power.empty()) return EntryForm::Other;
        // The cap is applied at every digit, so the product never exceeds ten million and a long
        // exponent cannot overflow.
        for (const char c : power)
            number.exponent = std::min(number.exponent * 10 + (c - '0'), ExponentCap);
        if (negative) number.exponent = -number.exponent;
    }
    // Anything left over makes the text another form: "1.2.3" stops at its second point.
    if (pos != entry.size()) return EntryForm::Other;
    return decimal ? EntryForm::Decimal : EntryForm::Integer;
}

int CountFirstLineCommas(std::string_view text) {
    const std::string_view line = text.substr(0, text.find('\r'));
    const char separator = EntrySeparatorOf(line);
    int commas = 0;
    for (char c : line)
        if (c == separator) ++commas;
    return commas;
}

// An empty text counts as one field, and a separator at the end of the line adds one: "1;2;" has
// three.
int CountFirstLineFields(std::string_view text) {
    return CountFirstLineCommas(text) + 1;
}

void CheckSquareSize(int size) {
    if (size > MatrixCapacity)
        throw Exception("Слишком большая матрица: не более " + IntToStr(MatrixCapacity) + " строк и " +
                        IntToStr(MatrixCapacity) + " столбцов");
}

void CheckSystemSize(int unknowns) {
    if (unknowns > MaxUnknowns)
        throw Exception("Слишком большая система: не более " + IntToStr(MaxUnknowns) + " неизвестных");
}

// Each side of the bar is rounded to Double before the division, so both sides may be decimals.
double NumberEntry(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return DecimalNumber(entry);
    const double num = DecimalNumber(entry.substr(0, slash));
    const double den = DecimalNumber(entry.substr(slash + 1));
    if (den == 0) RaiseFloatZeroDivide();
    return RoundToDouble(ExtDiv(num, den));
}

// "0.2/0.5" becomes 1/5 over 1/2, hence 2/5. The products are not reduced, so "1.5/3" gives 3/6,
// and a minus typed in the denominator stays there.
Fraction FractionEntry(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) {
        const FractionPart part = ReadFractionPart(entry);
        return Fraction{part.Num, part.Den};
    }
    const FractionPart num = ReadFractionPart(entry.substr(0, slash));
    const FractionPart den = ReadFractionPart(entry.substr(slash + 1));
    // Integers over integers stay as typed; a decimal part is multiplied out.
    // -2^63 is no part of a fraction: it has no negation.
    const Fraction f{CheckedProduct(num.Num, den.Den), CheckedProduct(num.Den, den.Num)};
    constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
    if (f.Num == Lowest || f.Den == Lowest) RaiseIntegerOverflow();
    return f;
}

// MatrixSize must be set by the caller. An entry that raises leaves the entries before it stored
// and zeros after it.
void ReadNumberMatrix(const std::string& text) {
    CheckSquareSize(MatrixSize);
    ClearNumberMatrix();
    EntryScanner scanner(text);
    for (int r = 1; r <= MatrixSize; ++r)
        for (int c = 1; c <= MatrixSize; ++c)
            NumberMatrix[r][c] = NumberEntry(scanner.NextEntry());
}

void ReadFractionMatrix(const std::string& text) {
    CheckSquareSize(MatrixSize);
    ClearFractionMatrix();
    EntryScanner scanner(text);
    for (int r = 1; r <= MatrixSize; ++r)
        for (int c = 1; c <= MatrixSize; ++c)
            FractionMatrix[r][c] = FractionEntry(scanner.NextEntry());
}

void ReadNumberSystem(const std::string& text) {
    CheckSystemSize(MatrixSize);
    ClearNumberMatrix();
    EntryScanner scanner(text);
    for (int r = 1; r <= MatrixSize; ++r)
        for (int c = 1; c <= MatrixSize + 1; ++c)
            NumberMatrix[r][c] = NumberEntry(scanner.NextEntry());
    // The last column is copied only after every entry has been read, so a failing entry leaves
    // NumberRhs as it was. The column also stays in NumberMatrix.
    for (int r = 1; r <= MatrixSize; ++r)
        NumberRhs[r] = NumberMatrix[r][MatrixSize + 1];
}

void ReadFractionSystem(const std::string& text, bool ReduceEntries) {
    CheckSystemSize(MatrixSize);
    ClearFractionMatrix();
    EntryScanner scanner(text);
    for (int r = 1; r <= MatrixSize; ++r) {
        for (int c = 1; c <= MatrixSize + 1; ++c) {
            FractionMatrix[r][c] = FractionEntry(scanner.NextEntry());
            if (ReduceEntries) {
                // The reduced fraction is delivered in the shared FractionResult, so it is copied
                // back before the next entry is normalised.
                FractionNormalize(FractionMatrix[r][c]);
                FractionMatrix[r][c] = FractionResult;
            }
        }
    }
    // Copied after any reduction, so the vector holds the same form as the matrix: "6/8" stays so
    // unless ReduceEntries is set.
    for (int r = 1; r <= MatrixSize; ++r)
        FractionRhs[r] = FractionMatrix[r][MatrixSize + 1];
}

} // namespace tavrix
