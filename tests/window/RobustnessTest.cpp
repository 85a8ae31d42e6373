// The window on hostile entries, and the core's conversions once Qt has switched
// the process to a locale whose C library writes decimal commas.
#include <QElapsedTimer>
#include <QLocale>
#include <QRadioButton>
#include <clocale>
#include <string>

#include "Parsing/GeneralFormat.h"
#include "Parsing/Parsing.h"
#include "WindowDriver.h"
#include "matrix/FormatFixed.h"
#include "platform/Conversions.h"
#include "platform/Locale.h"

using namespace windowtest;

namespace {

// Sets the C library's locale for a scope; "Set" is false when it is not
// installed. The decimal separator changed inside the scope is restored too.
class ScopedCLocale {
public:
    // setlocale with a null name only queries. The pointer it returns may be overwritten by the
    // next setlocale call, so the name is copied into a std::string before the body switches the
    // locale.
    explicit ScopedCLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
        // A null return means the C library refused the name and left the locale as it was, so the
        // destructor then merely sets the same locale again.
        Set = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;
    bool Set = false;

private:
    std::string saved_;
    // Starts from the separator in force at construction, so entering the scope changes nothing by
    // itself. It is captured before the constructor's body runs.
    const tavrix::ScopedDecimalSeparator separator_{tavrix::DecimalSeparator};
};

// The C library of ru_RU.UTF-8 reads and writes decimal commas: strtod, printf
// or iostreams in the core would show it.
#define USE_RUSSIAN_C_LOCALE(name)                                                                                     \
    ScopedCLocale name("ru_RU.UTF-8");                                                                                 \
    if (!name.Set) QFAIL("the ru_RU.UTF-8 locale cannot be set (tools/install-deps.sh generates it)");                 \
    QCOMPARE(std::localeconv()->decimal_point, ",")

// The core's conversions and formats with a separator, one text each.
QStringList CoreTexts(char separator) {
    // Assigns the core's global separator and does not put it back. Callers hold a ScopedCLocale,
    // whose separator_ member undoes the change at the end of the scope.
    tavrix::DecimalSeparator = separator;
    const std::string point(1, separator);
    QStringList texts;
    const auto add = [&](const std::string& text) { texts << QString::fromStdString(text); };
    add(tavrix::FormatGeneral(tavrix::StrToFloat("1" + point + "5"), 15));
    add(tavrix::FormatGeneral(tavrix::StrToFloat("-" + point + "5E-2"), 15));
    add(tavrix::FormatFixed(-1234.5678, 15, 2));
    add(tavrix::FormatFixed(tavrix::StrToFloat("15E-1"), 15, 2));
    add(tavrix::FormatGeneral(1.0 / 3, 15));
    add(tavrix::FormatGeneral(0.000015, 15));
    // The second literal keeps its point under either separator: with a comma the text is
    // "2,5*2+1.25", which must still give 5 + 1.25 = 6.25, written "6,25".
    add(tavrix::FormatGeneral(tavrix::RoundToDouble(tavrix::EvaluateExpression("2" + point + "5*2+1.25")), 15));
    return texts;
}

// One entry per add call in CoreTexts, in the same order; the two lists differ only in the
// separator. For example, the second input "-.5E-2" is -0.5 / 100 = -0.005, while 0.000015 comes
// out in exponent form.
const QStringList PointTexts{"1.5", "-0.005", "-1234.57", "1.50", "0.333333333333333", "1.5E-5", "6.25"};
const QStringList CommaTexts{"1,5", "-0,005", "-1234,57", "1,50", "0,333333333333333", "1,5E-5", "6,25"};

enum class Mode { Fractions, Numbers, None };

// Which is compared by address with &Expression in hostileEntries, so it must point at the
// driver's own constant and not at a copy. Name labels the failure messages.
struct Run {
    const Command* Which;
    Mode In;
    const char* Name;
};

// Every command of WindowDriver.h is here, in both modes except Expression, which takes none. A
// command added to the driver is tried on the hostile entries only once it has rows here.
const Run EveryCommand[] = {
    {&Gauss, Mode::Fractions, "Gauss, fractions"},
    {&Gauss, Mode::Numbers, "Gauss, numbers"},
    {&Cramer, Mode::Fractions, "Cramer, fractions"},
    {&Cramer, Mode::Numbers, "Cramer, numbers"},
    {&Determinant, Mode::Fractions, "determinant, fractions"},
    {&Determinant, Mode::Numbers, "determinant, numbers"},
    {&Expression, Mode::None, "expression"},
    {&Inverse, Mode::Fractions, "inverse, fractions"},
    {&Inverse, Mode::Numbers, "inverse, numbers"},
    {&DeterminantAnyOrder, Mode::Fractions, "determinant of any order, fractions"},
    {&DeterminantAnyOrder, Mode::Numbers, "determinant of any order, numbers"},
    {&Rank, Mode::Fractions, "rank, fractions"},
    {&Rank, Mode::Numbers, "rank, numbers"},
    {&Investigation, Mode::Fractions, "investigation, fractions"},
    {&Investigation, Mode::Numbers, "investigation, numbers"},
    {&MatrixMethod, Mode::Fractions, "matrix method, fractions"},
    {&MatrixMethod, Mode::Numbers, "matrix method, numbers"},
    {&Eigen, Mode::Fractions, "eigenvalues, fractions"},
    {&Eigen, Mode::Numbers, "eigenvalues, numbers"},
    {&Geometry, Mode::Fractions, "geometry, fractions"},
    {&Geometry, Mode::Numbers, "geometry, numbers"},
};

// Mode::None clicks neither button, so the expression command runs with whatever mode the row
// before it selected.
void SelectMode(Window& window, Mode mode) {
    if (mode == Mode::Fractions) window.Find<QRadioButton>("ChkFractions")->click();
    if (mode == Mode::Numbers) window.Find<QRadioButton>("RadioButton1")->click();
}

} // namespace

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    // QApplication has set the C library to the user's locale by now; the
    // core must read and write numbers as under "C", given the same separator.
    void coreConversionsIgnoreTheCLocale() {
        {
            // The baseline: both lists must hold under "C" first. The inner block ends before the
            // Russian locale is set, so each guard restores what it found.
            ScopedCLocale c("C");
            QCOMPARE(CoreTexts('.'), PointTexts);
            QCOMPARE(CoreTexts(','), CommaTexts);
        }
        // The macro expands to several statements and declares a guard that must live to the end
        // of the test, so it cannot be the body of an if. When the locale is missing, QFAIL
        // returns from the slot.
        USE_RUSSIAN_C_LOCALE(russian);
        QCOMPARE(CoreTexts('.'), PointTexts);
        QCOMPARE(CoreTexts(','), CommaTexts);
    }

    // The separator comes from the window's locale, whatever the C library's is.
    void windowSeparatorFollowsItsLocale() {
        // Declared before the window, so it is destroyed after it: the window spends its whole
        // life under the comma locale.
        USE_RUSSIAN_C_LOCALE(russian);
        Window window;
        window.Find<QRadioButton>("RadioButton1")->click();
        // Both locales go through one window, so the second case also checks a switch from comma
        // to point while the form is open. Block holds the lines the determinant adds below the
        // answer.
        const struct {
            QLocale Locale;
            QString Expression;
            QString Answer;
            QStringList Block;
        } cases[] = {
            {QLocale(QLocale::Russian, QLocale::Russia),
             "1,5",
             "Ответ: 1,5",
             {"", "1,50 , 2,00 , ", "3,00 , 4,00 , ", "", " = 1,50*4,00-3,00*2,00 = 0,00"}},
            {QLocale::c(),
             "1.5",
             "Ответ: 1.5",
             {"", "1.50 , 2.00 , ", "3.00 , 4.00 , ", "", " = 1.50*4.00-3.00*2.00 = 0.00"}},
        };
        for (const auto& c : cases) {
            window.Form.setLocale(c.Locale); // delivers QEvent::LocaleChange
            window.Type(c.Expression);
            // The expression's answer replaces the field's contents, which clears the previous
            // case's block and lets the exact comparisons below work in both rounds.
            const Outcome answer = window.Run(Expression);
            QVERIFY2(!answer.Box, qPrintable(answer.BoxText));
            QCOMPARE(answer.Lines, QStringList{c.Answer});
            // The comma separates columns here in both locales. 15E-1 gives 1.5 without using a
            // decimal separator, so one text serves both cases: 1.5*4 - 3*2 = 0.
            window.Type("15E-1,2\n3,4");
            const Outcome block = window.Run(Determinant);
            QVERIFY2(!block.Box, qPrintable(block.BoxText));
            QCOMPARE(block.Lines, QStringList{c.Answer} + c.Block);
        }
    }

    // Qt Test calls this by its _data suffix and then runs hostileEntries once for each row.
    void hostileEntries_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces only") << "   \n  ";
        QTest::newRow("a 1 MB line of 1,") << QString("1,").repeated(500'000);
        QTest::newRow("1000 lines") << QString("1,2,3\n").repeated(1000);
        QTest::newRow("not UTF-8") << QString::fromUtf8("\xff\xfe\x80 1,2\n\xc0\xaf,3");
        // Built from a QChar because fromUtf8 would replace malformed input with U+FFFD and could
        // not produce an unpaired surrogate.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "1,2\n3,4";
        // The explicit length of 8 keeps both NULs; without it the text would end at the first
        // one, leaving just "1".
        QTest::newRow("NUL characters") << QString::fromUtf8("1\0,2\n3,\0", 8);
        QTest::newRow("1e5 nested brackets") << QString(100'000, '(') + "1" + QString(100'000, ')');
        QTest::newRow("0/0") << "0/0";
        QTest::newRow("more equations than unknowns") << "1,2,1\n2,-1,7\n3,4,6";
        QTest::newRow("zero pivot") << "0,2,1,5\n1,1,1,6\n2,1,3,13";
        // The left sides are proportional but the right sides are not: twice the first row gives
        // 6, not 7, so there is no solution.
        QTest::newRow("singular system") << "1,2,3\n2,4,7";
        QTest::newRow("2^63-1") << "9223372036854775807";
        // As a 2 by 2 determinant this is 2^63-1 + 2^63 = 2^64-1, beyond a signed 64-bit integer
        // even though each entry fits.
        QTest::newRow("64-bit edges") << "9223372036854775807,-9223372036854775808\n1,1";
        QTest::newRow("32-bit edges") << "2147483647/-2147483648,$FFFFFFFF\n-2147483648,0x7FFFFFFF";
        // From the fuzzers' seed corpus.
        QTest::newRow("hex over negative") << "$FF/-3";
        QTest::newRow("point exponent") << "-.5e-2";
        QTest::newRow("expression") << "sin(pi/2)+ln(10)^2*3-sqrt(16)/(1+2)";
        QTest::newRow("platform fault") << "(0-8)^(1/3)";
        // The product, 1E8000, is beyond even the 80-bit extended format, whose limit is near
        // 1.2E4932; a double already overflows at 1E4000.
        QTest::newRow("overflow") << "1E4000*1E4000";
        QTest::newRow("bracket at a comma") << "((1),2)";
        QTest::newRow("fractions") << "1/2,1/3\r\n1/4,1/5";
        QTest::newRow("3 by 4") << "1,1,1,6\n0,2,5,-4\n2,5,-1,27";
        QTest::newRow("spaced") << " 1 , 2 , 3 \r\n 2, 4, 7";
        QTest::newRow("singular") << "0,1,1\n1,0,2";
        QTest::newRow("one number") << "5";
        QTest::newRow("30 by 30") << (QString("1,").repeated(29) + "1\n").repeated(30);
        QTest::newRow("ragged rows") << "1,2,3\n4,5\n6,7,8,9";
        QTest::newRow("trailing line breaks") << "2,1,5\n1,3,10\n\n\n";
        QTest::newRow("31-digit entry") << QString(31, '9') + ",1\n1,1";
        // Numbers that outgrow the exact working: refused within the second.
        QString wide;
        // Each entry is two numbers written side by side: at r = 0, c = 0, "11" and "166299" make
        // 11166299. Thirty columns give 29 unknowns and a right-hand side.
        for (int r = 0; r < 29; ++r) {
            for (int c = 0; c < 30; ++c)
                wide += QString::number(r * 37 + c * c + 11) + QString::number((r + 3) * (c + 7) * 7919) +
                        (c < 29 ? "," : "\n");
        }
        QTest::newRow("29 by 30 of long integers") << wide;
        // Products of these entries reach 1E600 and 1E-600, which overflow and underflow a double.
        QTest::newRow("tiny and huge numbers") << "1E-300,1E300,1\n1E300,1E-300,2";
        // The matrix command's forms: tasks one a line, bars, names with digits, Cyrillic names, equations.
        QTest::newRow("matrix tasks") << QString::fromUtf8("А =\n1,2\n3,4\nB1 =\n0,1\n1,0\ndet A\n|A|·|B1|\n"
                                                           "XA=B1+E\nAXB1=2B1-Е\n10^-10\nA^1.5\n||A|");
        // The check's answers: a general solution typed on a Russian layout, and an answer alone.
        QTest::newRow("general solution") << QString::fromUtf8("1,2,0,-1,3\n0,0,1,3,1\n~\n1,2,0,-1,3\n0,0,1,3,1\n"
                                                               "х1 = 3 - 2x2 + x4; x3 = 1 - 3x4");
        QTest::newRow("answer alone") << "x1 = 1, x2 = 2";
        // The geometry command's entries: definitions by definitions, long coordinates, every task at once.
        QString chain = "a0 = (1; 2; 3)\n";
        // Each vector is the previous one times a factor of about 30 digits, so coordinates grow
        // by some 30 digits a step and approach 1,500 digits at a49.
        for (int i = 1; i < 50; ++i)
            chain += QString("a%1 = 999999999999999999999999999999a%2 - a%2\n").arg(i).arg(i - 1);
        QTest::newRow("50 chained vectors") << chain;
        QTest::newRow("pyramid of 30-digit points")
            << QString("A(%1; 1; 2)\nB(1; %1; 3)\nC(2; 3; %1)\nD(-%1; 5; 7)").arg(QString(30, '9'));
        QTest::newRow("vector defined by itself") << "a = 2a\n|a|";
        QTest::newRow("every task") << "A(1;2;3)\nB(2;3;5)\nC(0;1;1)\nD(4;4;4)\na = AB\nb = 2i - j\nc = a + b\n"
                                       "|a|\n(a,b)\n[a,b]\n(a,b,c)\ncos(a,b)\nугол(a,b)\nпр_b a\nS(ABC)\nS(a,b)\n"
                                       "V(ABCD)\nV(a,b,c)\nh(D,ABC)\nколлинеарны(a,b)\nортогональны(a,b)\n"
                                       "компланарны(a,b,c)\nкомпланарны(A,B,C,D)\nc в базисе a,b,AD";
        // Includes degenerate input: L has a zero denominator, and the second equation of G is
        // twice the first, so its two planes coincide and define no line.
        QTest::newRow("every line and plane task")
            << "A(1;2;3)\nB(2;3;5)\nC(0;1;1)\nD(4;4;4)\nM(1E-300;1;1)\nP: 2x - y + z - 5 = 0\n"
               "L: (x - 1)/0 = (y + 1)/3 = z/4\nK: x = 1 + 2t, y = -1 + 3t, z = 2 - t\n"
               "G: x + y + z = 1, 2x + 2y + 2z = 2\nплоскость(ABC)\nплоскость(M,n(P))\nпрямая(AB)\n"
               "расстояние(M,P)\nрасстояние(M,L)\nугол(L,P)\nугол(AD,ABC)\nпересечение(L,K)\n"
               "проекция(M,L)\nсимметричная(M,P)\nвысота(D,ABC)\nпараллельны(L,K)\nпрямая(G)";
        // The distance task also names a point A that this entry never defines.
        QTest::newRow("equations that are not linear") << "P: x^2 + y*y = 0\nL: (x-1)/(y-1) = z\nрасстояние(A,P)";
    }

    // Every command on every entry ends in a result or an error box, soon, and
    // the lines the field held before stay; only the expression command's
    // answer replaces them.
    void hostileEntries() {
        QFETCH(QString, entry);
        Window window;
        // Puts a known determinant in the result field, so the first command already has earlier
        // lines to preserve.
        window.Type("1,2\n3,4");
        window.Run(Determinant);
        // All the commands share one window, so results pile up and later commands must preserve a
        // longer list, until a successful expression cuts it to one line.
        for (const Run& run : EveryCommand) {
            SelectMode(window, run.In);
            window.Type(entry);
            const QStringList before = window.Form.ResultLines();
            QElapsedTimer clock;
            clock.start();
            const Outcome outcome = window.Run(*run.Which);
            // The limit applies to each command, not to the whole row, and includes the time taken
            // to show and dismiss an error box.
            QVERIFY2(clock.elapsed() < 10'000, run.Name);
            if (outcome.Box) QVERIFY2(!outcome.BoxText.isEmpty(), run.Name);
            if (run.Which == &Expression && !outcome.Box) {
                QCOMPARE(outcome.Lines.size(), 1);
                QVERIFY2(outcome.Lines[0].startsWith("Ответ: "), qPrintable(outcome.Lines[0]));
            } else if (run.Which == &Expression) {
                // A failed expression must leave the field exactly as it was, with nothing
                // replaced or added.
                QCOMPARE(outcome.Lines, before);
            } else {
                // Compares only the leading lines, so a command may append any number of lines or
                // none. If it removed some, mid would return a shorter list and the check would
                // fail.
                QVERIFY2(outcome.Lines.mid(0, before.size()) == before, run.Name);
            }
        }
    }
};

// Creates the QApplication that the widgets need before any slot runs. The .moc include after it
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(RobustnessTest)
#include "RobustnessTest.moc"
