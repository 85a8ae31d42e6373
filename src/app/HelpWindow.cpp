// The help window.
#include "app/HelpWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/HelpText.h"
#include "shell/WindowTexts.h"

namespace tavrix {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle(QString::fromUtf8(HelpWindowTitle.data(), qsizetype(HelpWindowTitle.size())));
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);

    auto* text = new QTextBrowser(this);
    text->setObjectName("HelpText");
    text->setAccessibleName("Текст справки");
    // A clicked link leaves the help page in place instead of loading its target.
    text->setOpenLinks(false);
    text->setHtml(HelpHtmlText());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText("Закрыть");
    // The Close button has the reject role, which its new caption does not change, so the box
    // emits rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(640, 560);
}

// Closing only hides the window, so it can be shown again. When it is already visible, show()
// changes nothing and the other two calls bring it forward.
void HelpWindow::Present() {
    show();
    raise();
    activateWindow();
}

} // namespace tavrix
