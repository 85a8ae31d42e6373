// The window's figures, offscreen, each measured side by side with its floor in
// alternating repetitions and reported as a ratio of medians:
// gauss29-window  a 29-unknown number-mode Gauss run from the handler to the
//                 last line laid out in the result field, against formatting
//                 the same numbers with std::to_chars and one setPlainText of
//                 the same text into a fresh field;
// startup         from starting the program to the first paint of TForm1,
//                 against the bare window with the same widgets.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "GaussSystem.h"
#include "app/MainForm.h"
#include "solvers/Commands.h"
#include "window/BareWindow.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int GaussRepetitions = 11;
constexpr int StartRepetitions = 11;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Lays out the field's last line, as showing it needs: a plain text field lays
// out a line only when something asks for its place.
void LayOutLastLine(QPlainTextEdit& field) {
    QTextDocument* document = field.document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
}

// Notes the first paint event of the widget it watches.
class FirstPaint : public QObject {
public:
    bool Painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows `window` and handles events until its first frame is painted; false
// when no paint came within ten seconds.
bool ShowUntilPainted(QWidget& window) {
    FirstPaint watcher;
    window.installEventFilter(&watcher);
    window.show();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The whole frame is painted within the one call that delivers the
    // window's paint event, its children after it.
    while (!watcher.Painted && Clock::now() < deadline)
        QCoreApplication::processEvents();
    window.removeEventFilter(&watcher);
    return watcher.Painted;
}

// The child side of the start-up figure: starts the application, builds one
// window, shows it, and prints the clock at start, at building and at the end
// of the first paint.
int FirstPaintChild(int argc, char** argv, bool form) {
    const auto started = Clock::now();
    QApplication application(argc, argv);
    const auto building = Clock::now();
    std::unique_ptr<QMainWindow> window;
    if (form)
        window = std::make_unique<tavrix::TForm1>();
    else
        window = std::make_unique<tavrix::bench::BareWindow>();
    if (!ShowUntilPainted(*window)) return 1;
    const auto painted = Clock::now();
    std::cout << started.time_since_epoch().count() << ' ' << building.time_since_epoch().count() << ' '
              << painted.time_since_epoch().count() << std::endl;
    return 0;
}

struct StartTimes {
    double Total = -1;  // from starting the process to the end of the first paint
    double Window = -1; // from building the window to the end of the first paint
};

StartTimes StartChild(const QString& program, const char* which) {
    QProcess child;
    const auto spawned = Clock::now();
    child.start(program, {"--first-paint", which});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return {};
    const std::string line = child.readAllStandardOutput().toStdString();
    std::int64_t stamps[3] = {};
    const char* at = line.data();
    const char* end = line.data() + line.size();
    for (std::int64_t& stamp : stamps) {
        while (at < end && *at == ' ')
            ++at;
        const auto [next, error] = std::from_chars(at, end, stamp);
        if (error != std::errc()) return {};
        at = next;
    }
    const auto ticks = [](std::int64_t count) { return Clock::time_point(Clock::duration(count)); };
    return {Milliseconds(ticks(stamps[2]) - spawned), Milliseconds(ticks(stamps[2]) - ticks(stamps[1]))};
}

bool StartupFigure(const QString& program, std::string& figure) {
    std::vector<double> form, bare, formWindow, bareWindow;
    for (int i = 0; i <= StartRepetitions; ++i) {
        // The first round only warms the caches of the disk and the fonts.
        const bool formFirst = i % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            const bool isForm = (side == 0) == formFirst;
            const StartTimes times = StartChild(program, isForm ? "form" : "bare");
            if (times.Total < 0) {
                std::cerr << "tavrix_window_bench: the " << (isForm ? "form" : "bare window")
                          << " did not start and paint\n";
                return false;
            }
            if (i == 0) continue;
            (isForm ? form : bare).push_back(times.Total);
            (isForm ? formWindow : bareWindow).push_back(times.Window);
        }
    }
    using namespace tavrix::bench;
    std::cout << PairLine("startup window only (build, show, paint)", Median(formWindow), Median(bareWindow), "ms", 2)
              << '\n'
              << PairLine("startup", Median(form), Median(bare), "ms", 2) << '\n';
    figure = FigureLine("startup", Median(form) / Median(bare), "<= 1.2");
    return true;
}

bool GaussWindowFigure(std::string& figure) {
    // What the run prints and the values behind its rows, from the core alone.
    tavrix::bench::RecordingField recorded;
    recorded.EntryText = tavrix::bench::DominantSystem(tavrix::MaxUnknowns);
    recorded.FractionMode = false;
    {
        tavrix::ScopedWindowServices bound(recorded);
        tavrix::RunGaussCommand();
    }
    std::string text;
    for (const std::string& line : recorded.Lines)
        text.append(text.empty() ? "" : "\n").append(line);
    std::vector<char> digits(recorded.Values.size() * 32);

    tavrix::TForm1 form;
    if (!ShowUntilPainted(form)) return false;
    auto* entry = form.findChild<QPlainTextEdit*>("EntryEdit");
    auto* result = form.findChild<QPlainTextEdit*>("ResultEdit");
    auto* numbers = form.findChild<QRadioButton*>("RadioButton1");
    if (entry == nullptr || result == nullptr || numbers == nullptr) return false;
    entry->setPlainText(QString::fromStdString(tavrix::bench::DominantSystem(tavrix::MaxUnknowns, "\n")));
    numbers->setChecked(true);

    std::vector<double> run, floor;
    for (int i = 0; i <= GaussRepetitions; ++i) {
        const bool runFirst = i % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == runFirst) {
                form.Button1Click();
                QCoreApplication::processEvents();
                const auto start = Clock::now();
                form.N5Click();
                LayOutLastLine(*result);
                const double time = Milliseconds(Clock::now() - start);
                if (i == 0 && form.ResultLines().join('\n').toStdString() != text) {
                    std::cerr << "tavrix_window_bench: the window printed other lines than the core\n";
                    return false;
                }
                if (i > 0) run.push_back(time);
            } else {
                QPlainTextEdit fresh;
                fresh.setFont(result->font());
                fresh.setReadOnly(true);
                fresh.setLineWrapMode(QPlainTextEdit::NoWrap);
                fresh.setUndoRedoEnabled(false);
                fresh.resize(result->size());
                if (!ShowUntilPainted(fresh)) return false;
                const auto start = Clock::now();
                char* out = digits.data();
                for (const double value : recorded.Values)
                    out = std::to_chars(out, out + 32, value, std::chars_format::fixed, 2).ptr;
                fresh.setPlainText(QString::fromUtf8(text.data(), qsizetype(text.size())));
                LayOutLastLine(fresh);
                const double time = Milliseconds(Clock::now() - start);
                if (out == digits.data()) return false;
                if (i > 0) floor.push_back(time);
            }
            QCoreApplication::processEvents();
        }
    }
    using namespace tavrix::bench;
    std::cout << "gauss29-window: " << recorded.Lines.size() << " lines, " << text.size() << " bytes, "
              << recorded.Values.size() << " values\n"
              << PairLine("gauss29-window", Median(run), Median(floor), "ms", 2) << '\n';
    figure = FigureLine("gauss29-window", Median(run) / Median(floor), "<= 1.2");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The figures are defined offscreen, where no window manager or display adds its own time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == "--first-paint") {
        const std::string which = argv[2];
        if (which != "form" && which != "bare") return 2;
        return FirstPaintChild(argc, argv, which == "form");
    }

    std::string gauss, startup;
    {
        QApplication application(argc, argv);
        if (!GaussWindowFigure(gauss)) {
            std::cerr << "tavrix_window_bench: the Gauss run in the window could not be measured\n";
            return 1;
        }
        if (!StartupFigure(QCoreApplication::applicationFilePath(), startup)) return 1;
    }
    std::cout << gauss << '\n' << startup << '\n';
    return 0;
}
