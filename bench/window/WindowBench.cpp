// The window's figures, offscreen, each measured side by side with its floor in
// alternating repetitions and reported as a ratio of medians of the CPU time
// the process spends, since on a shared machine waiting for a core says more
// about the other programs than about this one (the wall-clock medians are
// shown beside them):
// gauss29-window  a 29-unknown number-mode Gauss run from the menu handler to
//                 the result field painted with its last line in view, against
//                 inserting the same text, prepared beforehand, into the result
//                 field of a window built by the same code in one insertion;
//                 measured in several processes, since where a process's
//                 allocations fall moves both sides by some 4 per cent, and
//                 the figure is the median of their ratios;
// startup         from starting the program to the first paint of TForm1,
//                 against a window built by the same construction code with
//                 no handler connected, no window services and no About window.
// Reported beside them, the same way as gauss29-window: inverse29-window (the
// exact inverse of a 29 by 29 matrix of one-digit integers), solve29-window
// (the number-mode investigation of the 29-unknown system), product29-window
// (the product of two such matrices, every entry written out, in fraction
// mode), poly29-window (A^2-3A+2E of such a matrix in number mode) and
// check30-window (the check of a whole 29-unknown Gauss–Jordan elimination
// written as 30 matrices, in fraction mode).
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AlgebraTasks.h"
#include "EigenTasks.h"
#include "Figures.h"
#include "GaussSystem.h"
#include "GeometryTasks.h"
#include "algebra/AlgebraCommands.h"
#include "app/MainForm.h"
#include "check/CheckCommand.h"
#include "course/CourseCommands.h"
#include "eigen/EigenCommand.h"
#include "geometry/GeometryCommand.h"
#include "solvers/Commands.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int GaussRepetitions = 15;
constexpr int GaussProcesses = 7;
constexpr int StartRepetitions = 21;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The CPU time of the whole process so far, all its threads, in milliseconds.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A span measured on both clocks.
struct Span {
    Clock::time_point Start = Clock::now();
    double CpuStart = CpuMilliseconds();

    double Wall() const { return Milliseconds(Clock::now() - Start); }
    double Cpu() const { return CpuMilliseconds() - CpuStart; }
};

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

// Handles events until `widget` has been painted once more; false when no
// paint came within ten seconds. The whole window is painted within the one
// call that delivers the paint event, its children after it.
bool HandleEventsUntilPainted(QWidget& widget) {
    FirstPaint watcher;
    widget.installEventFilter(&watcher);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!watcher.Painted && Clock::now() < deadline)
        QCoreApplication::processEvents();
    widget.removeEventFilter(&watcher);
    return watcher.Painted;
}

bool ShowUntilPainted(QWidget& window) {
    window.show();
    return HandleEventsUntilPainted(window);
}

// The main window as it first shows, built by the window's own construction
// code with nothing connected.
class BareWindow : public QMainWindow {
public:
    BareWindow() : Controls(tavrix::BuildMainWindow(*this, nullptr)) {}

    const tavrix::MainWindowControls Controls;
};

// The child side of the start-up figure: starts the application, builds one
// window, shows it, and prints the clock at start, at building and at the end
// of the first paint, then the process's CPU time at building and at the end.
int FirstPaintChild(int argc, char** argv, bool form) {
    const auto started = Clock::now();
    QApplication application(argc, argv);
    const auto building = Clock::now();
    const double cpuBuilding = CpuMilliseconds();
    std::unique_ptr<QMainWindow> window;
    if (form)
        window = std::make_unique<tavrix::TForm1>();
    else
        window = std::make_unique<BareWindow>();
    if (!ShowUntilPainted(*window)) return 1;
    const auto painted = Clock::now();
    const double cpuPainted = CpuMilliseconds();
    std::cout << started.time_since_epoch().count() << ' ' << building.time_since_epoch().count() << ' '
              << painted.time_since_epoch().count() << ' ' << static_cast<std::int64_t>(cpuBuilding * 1e3) << ' '
              << static_cast<std::int64_t>(cpuPainted * 1e3) << std::endl;
    return 0;
}

struct StartTimes {
    double Total = -1;     // from starting the process to the end of the first paint
    double Window = -1;    // from building the window to the end of the first paint
    double TotalCpu = -1;  // the process's CPU time until the end of the first paint
    double WindowCpu = -1; // its CPU time from building the window to the end of the first paint
};

// Reads the numbers a child printed on one line; false when there are not `count`.
bool ReadNumbers(const std::string& line, std::int64_t* numbers, int count) {
    const char* at = line.data();
    const char* end = line.data() + line.size();
    for (int i = 0; i < count; ++i) {
        while (at < end && *at == ' ')
            ++at;
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) return false;
        at = next;
    }
    return true;
}

StartTimes StartChild(const QString& program, const char* which) {
    QProcess child;
    const auto spawned = Clock::now();
    child.start(program, {"--first-paint", which});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) return {};
    std::int64_t stamps[5] = {};
    if (!ReadNumbers(child.readAllStandardOutput().toStdString(), stamps, 5)) return {};
    const auto ticks = [](std::int64_t count) { return Clock::time_point(Clock::duration(count)); };
    return {Milliseconds(ticks(stamps[2]) - spawned), Milliseconds(ticks(stamps[2]) - ticks(stamps[1])),
            static_cast<double>(stamps[4]) / 1e3, static_cast<double>(stamps[4] - stamps[3]) / 1e3};
}

// Every object of the window's tree with its class and name, in tree order,
// leaving out the About window, which only TForm1 has.
QStringList ObjectTree(const QObject& root) {
    const auto inAbout = [](const QObject* object) {
        for (; object != nullptr; object = object->parent())
            if (object->objectName() == "Form2") return true;
        return false;
    };
    QStringList tree;
    for (const QObject* child : root.findChildren<QObject*>())
        if (!inAbout(child)) tree << QString(child->metaObject()->className()) + ' ' + child->objectName();
    return tree;
}

// The floor must show what the window shows: the same objects, built by the
// same code, in the same place.
bool SameControls() {
    tavrix::TForm1 form;
    BareWindow bare;
    return ObjectTree(form) == ObjectTree(bare) && form.geometry() == bare.geometry();
}

bool StartupFigure(const QString& program, tavrix::bench::Figure& figure) {
    if (!SameControls()) {
        std::cerr << "tavrix_window_bench: the bare window's controls differ from TForm1's\n";
        return false;
    }
    std::vector<double> form, bare, formWindow, bareWindow, formCpu, bareCpu, formWindowCpu, bareWindowCpu;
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
            (isForm ? formCpu : bareCpu).push_back(times.TotalCpu);
            (isForm ? formWindowCpu : bareWindowCpu).push_back(times.WindowCpu);
        }
    }
    using namespace tavrix::bench;
    std::cout << PairLine("startup wall clock", Median(form), Median(bare), "ms", 2) << '\n'
              << PairLine("startup window only (build, show, paint), wall clock", Median(formWindow),
                          Median(bareWindow), "ms", 2)
              << '\n'
              << PairLine("startup window only (build, show, paint), CPU", Median(formWindowCpu), Median(bareWindowCpu),
                          "ms", 2)
              << '\n'
              << PairLine("startup CPU", Median(formCpu), Median(bareCpu), "ms", 2) << '\n';
    figure = FloorFigure("startup", {Median(formCpu) / Median(bareCpu)}, 1.1);
    return true;
}

// Ends a timed span the way the user sees its end: the field's last line laid
// out and in view, and the field painted with it.
bool ShowResultEnd(QPlainTextEdit& field) {
    QTextDocument* document = field.document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    field.viewport()->update();
    return HandleEventsUntilPainted(*field.viewport());
}

// A command run in the window and the entry it runs on (LF line ends, as typed).
struct WindowRun {
    const char* Name;
    void (*Command)();
    bool Numbers;
    std::string Entry;
};

// The medians of one process's alternating repetitions of a run and its floor.
struct RunMedians {
    std::size_t Lines = 0;
    std::size_t Bytes = 0;
    double Run = 0;
    double Floor = 0;
    double RunWall = 0;
    double FloorWall = 0;
};

bool MeasureWindowRun(const WindowRun& runCase, RunMedians& medians) {
    // What the run prints, from the core alone, as the one text the floor inserts.
    tavrix::ResultField recorded;
    for (const char c : runCase.Entry)
        recorded.EntryText += c == '\n' ? std::string("\r\n") : std::string(1, c);
    recorded.FractionMode = !runCase.Numbers;
    {
        tavrix::ScopedWindowServices bound(recorded);
        runCase.Command();
    }
    std::string utf8;
    // Joined by index: a run may begin with an empty line.
    const std::vector<std::string> lines = recorded.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        utf8.append(i == 0 ? "" : "\n").append(lines[i]);
    const QString text = QString::fromStdString(utf8);

    tavrix::TForm1 form;
    BareWindow bare;
    if (!ShowUntilPainted(form) || !ShowUntilPainted(bare)) return false;
    auto* entry = form.findChild<QPlainTextEdit*>("EntryEdit");
    auto* result = form.findChild<QPlainTextEdit*>("ResultEdit");
    auto* numbers = form.findChild<QRadioButton*>(runCase.Numbers ? "RadioButton1" : "ChkFractions");
    if (entry == nullptr || result == nullptr || numbers == nullptr) return false;
    entry->setPlainText(QString::fromStdString(runCase.Entry));
    numbers->setChecked(true);
    QPlainTextEdit& floorField = *bare.Controls.ResultEdit;

    std::vector<double> run, floor, runWall, floorWall;
    for (int i = 0; i <= GaussRepetitions; ++i) {
        // The first round only warms up; the order alternates.
        const bool runFirst = i % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == runFirst) {
                form.Button1Click();
                if (!HandleEventsUntilPainted(*result->viewport())) return false;
                const Span span;
                form.RunCommand(runCase.Command);
                if (!ShowResultEnd(*result)) return false;
                const double time = span.Cpu();
                const double wall = span.Wall();
                if (i == 0 && form.ResultLines().join('\n') != text) {
                    std::cerr << "tavrix_window_bench: the window printed other lines than the core\n";
                    return false;
                }
                if (i > 0) run.push_back(time), runWall.push_back(wall);
            } else {
                floorField.clear();
                if (!HandleEventsUntilPainted(*floorField.viewport())) return false;
                const Span span;
                QTextCursor cursor(floorField.document());
                cursor.insertText(text);
                // Shown as the window shows a run's end: the last line from its left edge.
                floorField.setTextCursor(QTextCursor(floorField.document()->lastBlock()));
                floorField.ensureCursorVisible();
                floorField.horizontalScrollBar()->setValue(0);
                if (!ShowResultEnd(floorField)) return false;
                const double time = span.Cpu();
                const double wall = span.Wall();
                if (i == 0 && (floorField.toPlainText() != text ||
                               floorField.verticalScrollBar()->value() != result->verticalScrollBar()->value() ||
                               floorField.horizontalScrollBar()->value() != result->horizontalScrollBar()->value() ||
                               floorField.textCursor().position() != result->textCursor().position())) {
                    std::cerr << "tavrix_window_bench: the floor shows another text or place than the window\n";
                    return false;
                }
                if (i > 0) floor.push_back(time), floorWall.push_back(wall);
            }
        }
    }
    using tavrix::bench::Median;
    medians = {lines.size(), utf8.size(), Median(run), Median(floor), Median(runWall), Median(floorWall)};
    return true;
}

void ReportWindowRun(const std::string& name, const RunMedians& medians) {
    using namespace tavrix::bench;
    std::cout << name << ": " << medians.Lines << " lines, " << medians.Bytes << " bytes\n"
              << PairLine(name + " wall clock", medians.RunWall, medians.FloorWall, "ms", 2) << '\n'
              << PairLine(name + " CPU", medians.Run, medians.Floor, "ms", 2) << '\n';
}

bool WindowRunFigure(const WindowRun& runCase, tavrix::bench::Figure& figure) {
    RunMedians medians;
    if (!MeasureWindowRun(runCase, medians)) return false;
    ReportWindowRun(runCase.Name, medians);
    figure = tavrix::bench::FloorFigure(runCase.Name, {medians.Run / medians.Floor}, 1.1);
    return true;
}

WindowRun GaussRun() {
    return {"gauss29-window", tavrix::RunGaussCommand, true, tavrix::bench::DominantSystem(tavrix::MaxUnknowns, "\n")};
}

// The child side of the Gauss figure: measures the run in this process and
// prints its medians.
int GaussChild(int argc, char** argv) {
    QApplication application(argc, argv);
    RunMedians medians;
    if (!MeasureWindowRun(GaussRun(), medians)) return 1;
    std::cout << medians.Lines << ' ' << medians.Bytes << ' ' << static_cast<std::int64_t>(medians.Run * 1e3) << ' '
              << static_cast<std::int64_t>(medians.Floor * 1e3) << ' '
              << static_cast<std::int64_t>(medians.RunWall * 1e3) << ' '
              << static_cast<std::int64_t>(medians.FloorWall * 1e3) << std::endl;
    return 0;
}

bool GaussFigure(const QString& program, tavrix::bench::Figure& figure) {
    std::vector<double> ratios, run, floor, runWall, floorWall;
    RunMedians shown;
    for (int i = 0; i < GaussProcesses; ++i) {
        QProcess child;
        child.start(program, {"--gauss-run"});
        std::int64_t numbers[6] = {};
        if (!child.waitForFinished(120000) || child.exitCode() != 0 ||
            !ReadNumbers(child.readAllStandardOutput().toStdString(), numbers, 6)) {
            std::cerr << "tavrix_window_bench: a process measuring the Gauss run failed\n"
                      << child.readAllStandardError().toStdString();
            return false;
        }
        shown.Lines = static_cast<std::size_t>(numbers[0]);
        shown.Bytes = static_cast<std::size_t>(numbers[1]);
        run.push_back(static_cast<double>(numbers[2]) / 1e3);
        floor.push_back(static_cast<double>(numbers[3]) / 1e3);
        runWall.push_back(static_cast<double>(numbers[4]) / 1e3);
        floorWall.push_back(static_cast<double>(numbers[5]) / 1e3);
        ratios.push_back(run.back() / floor.back());
    }
    using namespace tavrix::bench;
    shown.Run = Median(run);
    shown.Floor = Median(floor);
    shown.RunWall = Median(runWall);
    shown.FloorWall = Median(floorWall);
    ReportWindowRun("gauss29-window", shown);
    std::cout << "gauss29-window CPU ratio in each of " << GaussProcesses << " processes:";
    for (const double ratio : ratios)
        std::cout << ' ' << FormatRatio(ratio);
    std::cout << '\n';
    figure = FloorFigure("gauss29-window", {Median(ratios)}, 1.1);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The figures are defined offscreen, where no window manager or display adds its own time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::string(argv[1]) == "--gauss-run") return GaussChild(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--first-paint") {
        const std::string which = argv[2];
        if (which != "form" && which != "bare") return 2;
        return FirstPaintChild(argc, argv, which == "form");
    }

    tavrix::bench::Figure gauss, startup;
    bool courseFailed = false;
    {
        QApplication application(argc, argv);
        if (!GaussFigure(QCoreApplication::applicationFilePath(), gauss)) {
            std::cerr << "tavrix_window_bench: the Gauss run in the window could not be measured\n";
            return 1;
        }
        // The course and algebra commands at their largest: what a user waits for, reported beside the floor
        // without a goal; a floor they beat is still wrong and fails.
        tavrix::bench::Figure course;
        const WindowRun courseRuns[] = {
            {"inverse29-window", tavrix::RunInverseCommand, false,
             tavrix::bench::SmallIntegerMatrix(tavrix::MaxUnknowns, "\n")},
            {"solve29-window", tavrix::RunInvestigationCommand, true,
             tavrix::bench::DominantSystem(tavrix::MaxUnknowns, "\n")},
            {"product29-window", tavrix::RunMatrixAlgebraCommand, false, tavrix::bench::ProductTask("\n")},
            {"poly29-window", tavrix::RunMatrixAlgebraCommand, true, tavrix::bench::PolynomialTask("\n")},
            {"check30-window", tavrix::RunCheckCommand, false, tavrix::bench::EliminationChain("\n")},
            {"pyramid-window", tavrix::RunGeometryCommand, false, tavrix::bench::PyramidTask("\n")},
            {"geometry50-window", tavrix::RunGeometryCommand, false, tavrix::bench::FiftyLineTask("\n")},
            {"triangle-window", tavrix::RunGeometryCommand, false, tavrix::bench::TriangleTask("\n")},
            {"flats50-window", tavrix::RunGeometryCommand, false, tavrix::bench::FlatFiftyLineTask("\n")},
            {"eigen4-rational-window", tavrix::RunEigenCommand, false, tavrix::bench::EigenRationalTask("\n")},
            {"eigen4-quartic-window", tavrix::RunEigenCommand, false, tavrix::bench::EigenQuarticTask("\n")},
        };
        for (const WindowRun& courseRun : courseRuns) {
            if (!WindowRunFigure(courseRun, course)) {
                std::cerr << "tavrix_window_bench: " << courseRun.Name << " could not be measured\n";
                return 1;
            }
            if (course.Failed) {
                std::cout << course.Line << '\n';
                courseFailed = true;
            }
        }
        if (!StartupFigure(QCoreApplication::applicationFilePath(), startup)) return 1;
    }
    std::cout << gauss.Line << '\n' << startup.Line << '\n';
    return gauss.Failed || startup.Failed || courseFailed ? 1 : 0;
}
