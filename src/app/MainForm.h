// The main window: menu, tool bar, entry field, mode selector and result field.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPlainTextEdit;
class QPrinter;
class QRadioButton;
class QTabWidget;
class QTextBrowser;

namespace tavrix {

class HelpWindow;
class TForm1;
class TForm2;
class WidgetServices;

// The controls of the main window that its handlers use.
struct MainWindowControls {
    QPlainTextEdit* EntryEdit = nullptr;
    QPlainTextEdit* ResultEdit = nullptr;
    // The result field's two views: «Текст» (ResultEdit) and «Формулы».
    QTabWidget* ResultTabs = nullptr;
    QTextBrowser* FormulasView = nullptr;
    QRadioButton* NumbersButton = nullptr;
    QRadioButton* FractionsButton = nullptr;
};

// Builds the main window into `window` as it first shows: caption, icon, menu,
// tool bar, fields holding "Результат" (the «Текст» tab shown), mode selector, status bar, size and
// place. The actions and the clear button call the handlers of `handlers`;
// without it nothing is connected, which gives the benchmarks a window drawn by
// the same code with no logic behind it.
MainWindowControls BuildMainWindow(QMainWindow& window, TForm1* handlers);

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Prepares `printer` for printing the result field; false cancels. By
    // default it asks the user with the print dialog.
    using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void SetPrinterChooser(PrinterChooser chooser);

    // Gives the path of the PDF to write, starting from the proposed one; the
    // empty text cancels. By default it asks the user with a file dialog.
    using PdfPathChooser = std::function<QString(QWidget* parent, const QString& proposed)>;
    void SetPdfPathChooser(PdfPathChooser chooser);
    // The same for the LaTeX document of the worked solution.
    void SetLatexPathChooser(PdfPathChooser chooser);

    // The lines of the result field (none after clearing).
    QStringList ResultLines() const;

    // Runs a command body with the window services bound; its lines reach the
    // result field before an error box shows its failure.
    void RunCommand(void (*body)());

public slots:
    void FormCreate();
    void Button1Click();
    void N2Click();
    void SavePdf1Click();
    void SaveLatex1Click();
    void N3Click();
    // The route of the four original commands from the menu and the tool bar;
    // virtual so that a test can see that a trigger reaches them.
    virtual void N5Click();
    virtual void N6Click();
    virtual void N7Click();
    virtual void N8Click();
    void HelpTopics1Click();
    void About1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowErrorBox(const QString& text);
    void PrintResults(QPrinter& printer);
    void ReadDecimalSeparator();
    // Builds the «Формулы» tab from the worked solution if it is shown and
    // behind the text; a hidden tab waits until it is shown.
    void UpdateFormulas();

    QPlainTextEdit* entryEdit_ = nullptr;
    QPlainTextEdit* resultEdit_ = nullptr;
    QTabWidget* resultTabs_ = nullptr;
    QTextBrowser* formulasView_ = nullptr;
    // The «Формулы» tab does not show what the result field holds now.
    bool formulasStale_ = true;
    // The error box's text of the last command, when it failed.
    std::optional<std::string> lastError_;
    QRadioButton* numbersButton_ = nullptr;
    QRadioButton* fractionsButton_ = nullptr;
    TForm2* aboutForm_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    std::unique_ptr<WidgetServices> services_;
    PrinterChooser printerChooser_;
    PdfPathChooser pdfPathChooser_;
    PdfPathChooser latexPathChooser_;
};

} // namespace tavrix
