// The main window: its controls, the handlers of its menu, tool bar and button,
// and the error box of a failed command.
#include "app/MainForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <string>

#include "Parsing/ExpressionCommand.h"
#include "app/About.h"
#include "app/ApplicationTitle.h"
#include "app/FieldFont.h"
#include "app/FigureImages.h"
#include "app/HelpWindow.h"
#include "app/Icons.h"
#include "app/ResultOutput.h"
#include "app/WidgetServices.h"
#include "platform/Locale.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/MenuTable.h"
#include "shell/WindowTexts.h"
#include "solvers/Commands.h"
#include "worked/Renderers.h"

namespace tavrix {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The handler of each item of the menu table and of the commands that have one
// (the original four); null for the commands that run straight from the table.
struct NamedHandler {
    std::string_view ObjectName;
    void (TForm1::*Handler)();
};
const NamedHandler Handlers[] = {
    {"N2", &TForm1::N2Click},
    {"SavePdf1", &TForm1::SavePdf1Click},
    {"SaveLatex1", &TForm1::SaveLatex1Click},
    {"N3", &TForm1::N3Click},
    {"HelpTopics1", &TForm1::HelpTopics1Click},
    {"About1", &TForm1::About1Click},
    {"N5", &TForm1::N5Click},
    {"N6", &TForm1::N6Click},
    {"N7", &TForm1::N7Click},
    {"N8", &TForm1::N8Click},
};

void (TForm1::*HandlerOf(std::string_view objectName))() {
    for (const NamedHandler& named : Handlers)
        if (named.ObjectName == objectName) return named.Handler;
    return nullptr;
}

// Builds the main window's controls into a window, connecting them to the
// handlers of a TForm1 when it is given one.
class MainWindowBuilder {
public:
    MainWindowBuilder(QMainWindow& window, TForm1* handlers) : window_(window), handlers_(handlers) {}

    MainWindowControls Build();

private:
    void BuildMenuAndToolBar();
    QWidget* BuildFields();
    QAction* MakeAction(const char* name, const QString& text, const QKeySequence& shortcut, const QString& hint,
                        const QString& iconPath, void (TForm1::*handler)());
    // An action that runs a command of the command table.
    QAction* MakeCommandAction(std::string_view name, std::string_view text, std::string_view shortcut,
                               const QString& hint, const QString& iconPath, const CommandEntry& command);

    QMainWindow& window_;
    TForm1* handlers_;
    QPlainTextEdit* entryEdit_ = nullptr;
    QPlainTextEdit* resultEdit_ = nullptr;
    QTabWidget* resultTabs_ = nullptr;
    QTextBrowser* formulasView_ = nullptr;
    QRadioButton* numbersButton_ = nullptr;
    QRadioButton* fractionsButton_ = nullptr;
};

MainWindowControls MainWindowBuilder::Build() {
    window_.setObjectName("Form1");
    window_.setWindowTitle("Tavrix");
    window_.setWindowIcon(SvgIcon(":/icons/tavrix.svg"));

    BuildMenuAndToolBar();
    window_.setCentralWidget(BuildFields());
    auto* statusBar = new QStatusBar(&window_);
    statusBar->setObjectName("StatusBar1");
    statusBar->setAccessibleName(FromView(StatusBarName));
    window_.setStatusBar(statusBar);

    window_.resize(562, 469);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window_.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_.size(), screen->availableGeometry()));
    entryEdit_->setFocus();
    return {entryEdit_, resultEdit_, resultTabs_, formulasView_, numbersButton_, fractionsButton_};
}

QAction* MainWindowBuilder::MakeAction(const char* name, const QString& text, const QKeySequence& shortcut,
                                       const QString& hint, const QString& iconPath, void (TForm1::*handler)()) {
    auto* action = new QAction(text, &window_);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (!hint.isEmpty()) action->setToolTip(hint);
    if (!iconPath.isEmpty()) action->setIcon(SvgIcon(iconPath));
    if (handlers_ != nullptr && handler != nullptr) QObject::connect(action, &QAction::triggered, handlers_, handler);
    return action;
}

QAction* MainWindowBuilder::MakeCommandAction(std::string_view name, std::string_view text, std::string_view shortcut,
                                              const QString& hint, const QString& iconPath,
                                              const CommandEntry& command) {
    // The four commands of the original window run through their own
    // handlers, from the menu as from the tool bar; the others have none.
    void (TForm1::*const handler)() = HandlerOf(command.ObjectName);
    QAction* action = MakeAction(QByteArray(name.data(), qsizetype(name.size())).constData(), FromView(text),
                                 QKeySequence(FromView(shortcut), QKeySequence::PortableText), hint, iconPath, handler);
    TForm1* handlers = handlers_;
    if (handlers != nullptr && handler == nullptr)
        QObject::connect(action, &QAction::triggered, handlers,
                         [handlers, run = command.Run] { handlers->RunCommand(run); });
    return action;
}

void MainWindowBuilder::BuildMenuAndToolBar() {
    QMenuBar* menu = window_.menuBar();
    menu->setObjectName("MainMenu1");
    menu->setAccessibleName(FromView(MainMenuName));

    const auto items = [this](QMenu* into, WindowMenu which) {
        for (const MenuItem& entry : MenuItems()) {
            if (entry.Menu != which) continue;
            const std::string name(entry.ObjectName);
            into->addAction(MakeAction(name.c_str(), FromView(entry.Caption),
                                       QKeySequence(FromView(entry.Shortcut), QKeySequence::PortableText), {}, {},
                                       HandlerOf(entry.ObjectName)));
        }
    };
    QMenu* file = menu->addMenu(FromView(FileMenuCaption));
    file->setObjectName("N1");
    items(file, WindowMenu::File);

    QMenu* solve = menu->addMenu(FromView(SolveMenuCaption));
    solve->setObjectName("N4");
    for (const CommandEntry& entry : CommandTable()) {
        if (entry.StartsGroup) solve->addSeparator();
        solve->addAction(MakeCommandAction(entry.ObjectName, entry.Caption, entry.Shortcut, {}, {}, entry));
    }

    QMenu* help = menu->addMenu(FromView(HelpMenuCaption));
    help->setObjectName("Help1");
    items(help, WindowMenu::Help);

    auto* bar = new QToolBar(&window_);
    bar->setObjectName("ToolBar1");
    bar->setAccessibleName(FromView(ToolBarName));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setFixedHeight(41);
    window_.addToolBar(Qt::TopToolBarArea, bar);

    // The tool buttons' actions carry their own names as captions, which the
    // buttons do not show; the hint is the tool tip.
    int number = 1;
    for (const CommandEntry* tool : ToolBarCommands()) {
        const QString hint = FromView(tool->ToolHint);
        QAction* action = MakeCommandAction(tool->ToolName, tool->ToolName, {}, hint,
                                            QString(":/icons/%1.svg").arg(FromView(tool->Icon)), *tool);
        bar->addAction(action);
        QWidget* button = bar->widgetForAction(action);
        button->setObjectName(QString("ToolButton%1").arg(number++));
        button->setFixedSize(49, 38);
        // A screen reader would otherwise speak the caption, the action's name.
        button->setAccessibleName(hint);
    }
}

QWidget* MainWindowBuilder::BuildFields() {
    auto* central = new QWidget(&window_);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    entryEdit_ = new QPlainTextEdit(central);
    entryEdit_->setObjectName("EntryEdit");
    entryEdit_->setAccessibleName(FromView(EntryFieldName));
    entryEdit_->setPlaceholderText(FromView(EntryPlaceholder));
    entryEdit_->setFont(FieldFont());
    entryEdit_->setFixedHeight(120);
    // One matrix row per line, scrolled sideways rather than wrapped: a wrapped
    // line of a pasted megabyte would take minutes to lay out.
    entryEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    entryEdit_->setTabChangesFocus(true);
    column->addWidget(entryEdit_);

    auto* panel = new QWidget(central);
    panel->setObjectName("Panel1");
    panel->setMinimumHeight(57);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(16, 4, 16, 4);
    row->setSpacing(0);

    auto* clear = new QPushButton(FromView(ClearButtonCaption), panel);
    clear->setObjectName("Button2");
    if (handlers_ != nullptr) QObject::connect(clear, &QPushButton::clicked, handlers_, &TForm1::Button1Click);
    row->addWidget(clear, 0, Qt::AlignVCenter);
    row->addSpacing(48);

    // The frame only groups the two buttons: sharing it as parent makes them
    // exclusive.
    auto* mode = new QGroupBox(FromView(ModeGroupCaption), panel);
    mode->setObjectName("RadioGroup2");
    mode->setAccessibleName(FromView(ModeGroupName));
    auto* modeRow = new QHBoxLayout(mode);
    modeRow->setContentsMargins(12, 2, 12, 4);
    modeRow->setSpacing(16);
    numbersButton_ = new QRadioButton(FromView(NumbersCaption), mode);
    numbersButton_->setObjectName("RadioButton1");
    fractionsButton_ = new QRadioButton(FromView(FractionsCaption), mode);
    fractionsButton_->setObjectName("ChkFractions");
    fractionsButton_->setChecked(true);
    modeRow->addWidget(numbersButton_);
    modeRow->addWidget(fractionsButton_);
    row->addWidget(mode, 0, Qt::AlignVCenter);
    row->addStretch(1);
    column->addWidget(panel);

    resultTabs_ = new QTabWidget(central);
    resultTabs_->setObjectName("ResultTabs");
    resultTabs_->setAccessibleName(FromView(ResultTabsName));
    resultTabs_->setDocumentMode(true);

    resultEdit_ = new QPlainTextEdit(resultTabs_);
    resultEdit_->setObjectName("ResultEdit");
    resultEdit_->setAccessibleName(FromView(ResultFieldName));
    resultEdit_->setFont(FieldFont());
    resultEdit_->setReadOnly(true);
    resultEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both scroll bars always: a bar that appears after a command would shrink
    // the view under the line just scrolled to.
    resultEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultEdit_->setTabChangesFocus(true);
    // Results are never edited, so keeping an undo history of them only costs memory.
    resultEdit_->setUndoRedoEnabled(false);
    resultEdit_->setPlainText(FromView(ResultFieldStartText));
    resultTabs_->addTab(resultEdit_, FromView(TextCaption));

    formulasView_ = new QTextBrowser(resultTabs_);
    formulasView_->setObjectName("FormulasView");
    formulasView_->setAccessibleName(FromView(FormulasViewName));
    formulasView_->setFont(FieldFont());
    formulasView_->setReadOnly(true);
    // Nothing in the working is a link, and nothing typed may open one.
    formulasView_->setOpenLinks(false);
    formulasView_->setUndoRedoEnabled(false);
    // Lines break between words only: a number wider than the view never
    // breaks into digits, it is scrolled to.
    formulasView_->setWordWrapMode(QTextOption::WordWrap);
    resultTabs_->addTab(formulasView_, FromView(FormulasCaption));
    resultTabs_->setCurrentWidget(resultEdit_);
    column->addWidget(resultTabs_, 1);
    return central;
}

} // namespace

MainWindowControls BuildMainWindow(QMainWindow& window, TForm1* handlers) {
    return MainWindowBuilder(window, handlers).Build();
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), printerChooser_(ChoosePrinterWithDialog), pdfPathChooser_(ChoosePdfPathWithDialog),
      latexPathChooser_(ChooseLatexPathWithDialog) {
    const MainWindowControls controls = BuildMainWindow(*this, this);
    entryEdit_ = controls.EntryEdit;
    resultEdit_ = controls.ResultEdit;
    resultTabs_ = controls.ResultTabs;
    formulasView_ = controls.FormulasView;
    numbersButton_ = controls.NumbersButton;
    fractionsButton_ = controls.FractionsButton;
    services_ = std::make_unique<WidgetServices>(*entryEdit_, *resultEdit_, *fractionsButton_);

    connect(resultTabs_, &QTabWidget::currentChanged, this, [this] { UpdateFormulas(); });

    aboutForm_ = new TForm2(this);
    ReadDecimalSeparator();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetPrinterChooser(PrinterChooser chooser) {
    printerChooser_ = std::move(chooser);
}

QStringList TForm1::ResultLines() const {
    return services_->ResultLines();
}

void TForm1::FormCreate() {}

void TForm1::Button1Click() {
    services_->ClearResults();
    lastError_.reset();
    formulasView_->clear();
    formulasStale_ = false;
}

void TForm1::UpdateFormulas() {
    if (!formulasStale_ || resultTabs_->currentWidget() != formulasView_) return;
    formulasStale_ = false;
    const worked::Solution& working = services_->Working();
    // QTextDocument takes seconds over tables of this many formulas; the text shows them at once.
    if (worked::TypesetWeight(working) > worked::TypesetWeightLimit) {
        formulasView_->setPlainText(FromView(FormulasTooLongText));
        return;
    }
    formulasView_->setHtml(QString::fromStdString(worked::RenderHtml(working, lastError_)));
    AddFigureImages(*formulasView_->document(), working);
    // The newest working in view, as in the text.
    formulasView_->moveCursor(QTextCursor::End);
    formulasView_->ensureCursorVisible();
    formulasView_->horizontalScrollBar()->setValue(0);
}

void TForm1::SetPdfPathChooser(PdfPathChooser chooser) {
    pdfPathChooser_ = std::move(chooser);
}

// The file name in a failure's text is the user's; the error box shows it as plain text.
// «Текст» prints its lines; «Формулы» its formulas, unless the working is too
// long for them and the tab sends the reader to the text.
void TForm1::PrintResults(QPrinter& printer) {
    const worked::Solution& working = services_->Working();
    const bool formulas =
        resultTabs_->currentWidget() == formulasView_ && worked::TypesetWeight(working) <= worked::TypesetWeightLimit;
    std::vector<std::string> figures;
    if (!formulas)
        for (const worked::Item& item : working.Items)
            if (const auto* figure = std::get_if<worked::Figure>(&item)) figures.push_back(worked::FigureSvg(*figure));
    if (const std::optional<QString> failure =
            formulas ? PrintFormulas(working, lastError_, printer) : PrintResultLines(ResultLines(), printer, figures))
        ShowErrorBox(*failure);
}

void TForm1::N2Click() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Tavrix");
    if (!printerChooser_(printer, this)) return;
    PrintResults(printer);
}

void TForm1::SavePdf1Click() {
    const QString path = pdfPathChooser_(this, ProposedPdfPath());
    if (path.isEmpty()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Tavrix");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(path);
    PrintResults(printer);
}

void TForm1::SetLatexPathChooser(PdfPathChooser chooser) {
    latexPathChooser_ = std::move(chooser);
}

// The worked solution of everything in the result field, as a LaTeX document.
void TForm1::SaveLatex1Click() {
    const QString path = latexPathChooser_(this, ProposedLatexPath());
    if (path.isEmpty()) return;
    if (const std::optional<QString> failure =
            WriteTextFile(path, worked::RenderLatex(services_->Working(), lastError_)))
        ShowErrorBox(*failure);
}

void TForm1::N3Click() {
    QCoreApplication::exit(0);
}

void TForm1::N5Click() {
    RunCommand(RunGaussCommand);
}

void TForm1::N6Click() {
    RunCommand(RunDeterminantCommand);
}

void TForm1::N7Click() {
    RunCommand(RunCramerCommand);
}

void TForm1::N8Click() {
    RunCommand(RunExpressionCommand);
}

void TForm1::HelpTopics1Click() {
    if (helpWindow_ == nullptr) helpWindow_ = new HelpWindow(this);
    helpWindow_->Present();
}

void TForm1::About1Click() {
    // Centred on the main window wherever that stands, frames included. The
    // About window's frame is not known before it is first shown, so it is
    // taken to be as wide as the main window's.
    const QSize frame = frameGeometry().size() - size();
    QRect placed(QPoint(), aboutForm_->size() + frame);
    placed.moveCenter(frameGeometry().center());
    aboutForm_->move(placed.topLeft());
    aboutForm_->exec();
}

void TForm1::RunCommand(void (*body)()) {
    // Nothing may leave a handler into the event loop: every failure becomes
    // the error box, after the lines appended before it are shown.
    const std::optional<std::string> failure = RunGuardedCommand(*services_, body);
    services_->Flush();
    lastError_ = failure;
    formulasStale_ = true;
    UpdateFormulas();
    if (failure) ShowErrorBox(QString::fromStdString(*failure));
}

void TForm1::ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(QCoreApplication::applicationFilePath()), text,
                    QMessageBox::Ok, this);
    // The message may quote the user's entry, which must show as typed and
    // never be read as markup (rich text would even load pictures named in it).
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::ReadDecimalSeparator() {
    DecimalSeparator = SeparatorFromRadix(locale().decimalPoint().toStdString());
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    QMainWindow::changeEvent(event);
}

} // namespace tavrix
