// The About window.
#include "app/About.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/Icons.h"
#include "shell/AboutText.h"
#include "shell/WindowTexts.h"

namespace tavrix {

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle(QString::fromUtf8(AboutWindowTitle.data(), qsizetype(AboutWindowTitle.size())));
    // A fixed frame with the close box and no other frame button: as a dialog
    // type with neither minimise nor maximise hint, the window manager is told
    // (in the Motif hints on X11) to offer only moving and closing. Openbox
    // 3.6 draws its minimise and maximise buttons regardless, but it leaves
    // maximising disabled, since the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(SvgPixmap(":/icons/tavrix.svg", 32, devicePixelRatioF()));
    image->setFixedSize(32, 32);

    auto* label1 = new QLabel(QString::fromUtf8(AboutVersionLine.data(), qsizetype(AboutVersionLine.size())), this);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel(QString::fromUtf8(AboutSummary.data(), qsizetype(AboutSummary.size())), this);
    label2->setObjectName("Label2");

    auto* button1 = new QPushButton("OK", this);
    button1->setObjectName("Button1");
    button1->setDefault(true);
    button1->setFixedWidth(89);
    connect(button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setHorizontalSpacing(16);
    layout->addWidget(image, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(label1, 0, 1);
    layout->addWidget(label2, 1, 1);
    layout->setRowMinimumHeight(2, 8);
    layout->addWidget(button1, 3, 0, 1, 2, Qt::AlignHCenter);

    // Never smaller than the classic 265 by 141 client area, never resizable.
    const QSize hint = layout->totalSizeHint();
    setFixedSize(qMax(265, hint.width()), qMax(141, hint.height()));
}

void TForm2::Button1Click() {
    accept();
}

} // namespace tavrix
