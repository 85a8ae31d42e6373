// Reading the entry text into the working matrices.
#include "matrix/Readers.h"

#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

// Hands out the entries of a text one after another; a comma and a CR LF both
// end an entry, and a text that has run out yields empty entries.
class EntryScanner {
public:
    explicit EntryScanner(std::string_view text) : text_(text) {}

    // Entries run on across line ends, so "1,2\r\n3,4" yields "1", "2", "3", "4" and the caller
    // alone decides where a row ends. Two commas in a row yield an empty entry, which still counts
    // as one.
    std::string_view NextEntry() {
        const std::size_t start = ReadPosition;
        while (ReadPosition < text_.size() && text_[ReadPosition] != ',' && text_[ReadPosition] != '\r')
            ++ReadPosition;
        const std::string_view entry = text_.substr(start, ReadPosition - start);
        // A CR is taken together with the character after it, its LF. The clamp keeps the position
        // within the text when the CR is the last character, so the next substr starts at the end
        // and returns an empty view instead of throwing.
        if (ReadPosition < text_.size())
            ReadPosition = std::min(ReadPosition + (text_[ReadPosition] == '\r' ? 2 : 1), text_.size());
        return entry;
    }

private:
    // Only a view: the text must outlive the scanner and every entry taken from it.
    std::string_view text_;
    // NOLINTNEXTLINE(readability-identifier-naming): the reader position keeps its documented name
    std::size_t ReadPosition = 0; // counted from 0 here
};

void ClearNumberMatrix() {
    for (auto& row : NumberMatrix)
        for (double& entry : row)
            entry = 0;
}

void ClearFractionMatrix() {
    for (auto& row : FractionMatrix)
        for (Fraction& entry : row)
            entry = Fraction{0, 0};
}

} // namespace

int CountFirstLineCommas(std::string_view text) {
    int commas = 0;
    for (char c : text) {
        if (c == '\r') break;
        if (c == ',') ++commas;
    }
    return commas;
}

// Never less than 1: an empty text counts as one field.
int CountFirstLineFields(std::string_view text) {
    return CountFirstLineCommas(text) + 1;
}

void CheckSquareSize(int size) {
    if (size > MatrixCapacity)
        throw Exception("Слишком большая матрица: не более " + IntToStr(MatrixCapacity) + " строк и " +
                        IntToStr(MatrixCapacity) + " столбцов");
}

// The right-hand side is first read into column unknowns + 1 of the matrix, so 29 unknowns already
// fill column 30.
void CheckSystemSize(int unknowns) {
    if (unknowns > MaxUnknowns)
        throw Exception("Слишком большая система: не более " + IntToStr(MaxUnknowns) + " неизвестных");
}

double NumberEntry(std::string_view entry) {
    return StrToFloat(entry);
}

// Splits at the first slash: "3/4" gives {3, 4} and "5" gives {5, 1}. In "1/2/3" the rest "2/3"
// goes to StrToInt, which rejects it. A zero denominator is stored as it stands.
Fraction FractionEntry(std::string_view entry) {
    const auto slash = entry.find('/');
    if (slash == std::string_view::npos) return Fraction{StrToInt(entry), 1};
    const std::int64_t num = StrToInt(entry.substr(0, slash));
    return Fraction{num, StrToInt(entry.substr(slash + 1))};
}

// MatrixSize must be set before the call. The size is checked before clearing, so a refused size
// leaves the old matrix intact.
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
    // Column MatrixSize + 1 of the matrix keeps its copy of the right-hand side.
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
                FractionNormalize(FractionMatrix[r][c]);
                // FractionNormalize leaves its answer in the shared FractionResult, which must be
                // copied before the next call. The last column is reduced here too, so FractionRhs
                // receives reduced values below.
                FractionMatrix[r][c] = FractionResult;
            }
        }
    }
    for (int r = 1; r <= MatrixSize; ++r)
        FractionRhs[r] = FractionMatrix[r][MatrixSize + 1];
}

} // namespace tavrix
