// The figures in the window: the «Формулы» tab's rich text shows each figure
// of the solution as its drawn SVG, each point's dot where its coordinates put it.
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "app/FigureImages.h"
#include "app/ResultPrinter.h"
#include "geometry/Drawing.h"
#include "worked/Renderers.h"

namespace tavrix {
namespace {

geometry::DrawnSpacePoint P3(int x, int y, int z, const char* name) {
    return {ExactRational(x), ExactRational(y), ExactRational(z), name, worked::PointMark::Dot};
}

} // namespace

class FigureImageTest : public QObject {
    Q_OBJECT
private slots:
    void FormulasShowTheFigureWithItsPointsInPlace() {
        worked::Solution solution;
        solution.Items.push_back(worked::Line{worked::LineKind::Heading, "V(ABCD) = 43/2"});
        const worked::Figure pyramid = geometry::PyramidFigure(P3(7, 2, 4, "A"), P3(7, -1, -2, "B"), P3(3, 3, 1, "C"),
                                                               P3(-4, 2, 1, "D"), std::nullopt);
        solution.Items.push_back(pyramid);
        QTextBrowser view;
        view.resize(640, 700);
        view.setHtml(QString::fromStdString(worked::RenderHtml(solution)));
        AddFigureImages(*view.document(), solution);
        const QVariant resource = view.document()->resource(QTextDocument::ImageResource, QUrl("tavrix-figure:1"));
        QVERIFY(resource.canConvert<QImage>());
        const QImage image = resource.value<QImage>();
        // Drawn at twice its size, for sharp lines on screens that scale.
        const double scale = std::min(420 / (pyramid.MaxX - pyramid.MinX), 504 / (pyramid.MaxY - pyramid.MinY));
        QCOMPARE(image.width(), qRound((pyramid.MaxX - pyramid.MinX) * scale * 2));
        for (const worked::FigurePoint& p : pyramid.Points) {
            const int x = qRound((p.X - pyramid.MinX) * scale * 2);
            const int y = qRound((pyramid.MaxY - p.Y) * scale * 2);
            QVERIFY2(qGray(image.pixel(x, y)) < 80, qPrintable(QString::fromStdString(p.Label)));
        }
        // The corner of the frame is the white of the paper.
        QCOMPARE(qGray(image.pixel(1, 1)), 255);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        if (const QByteArray shot = qgetenv("TAVRIX_FIGURE_SHOT"); !shot.isEmpty()) view.grab().save(shot);
    }

    // On paper the figure follows the lines on a page of its own.
    void PrintoutHasTheFigureOnAPageOfItsOwn() {
        const worked::Figure pyramid = geometry::PyramidFigure(P3(0, 0, 0, "A"), P3(2, 0, 0, "B"), P3(0, 2, 0, "C"),
                                                               P3(0, 0, 2, "D"), P3(0, 0, 0, "H"));
        QTemporaryDir folder;
        const QString path = folder.filePath("figure.pdf");
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::A4));
            ResultPrinter printer({"V(ABCD) = 4/3", QString::fromUtf8(worked::FigureTextLine.data(),
                                                                      qsizetype(worked::FigureTextLine.size()))});
            printer.SetFigures({worked::FigureSvg(pyramid)});
            QVERIFY(printer.Print(writer));
        }
        if (const QByteArray keep = qgetenv("TAVRIX_FIGURE_PDF"); !keep.isEmpty()) QFile::copy(path, keep);
        QProcess text;
        text.start("pdftotext", {"-f", "2", "-l", "2", path, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString second = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(second.contains("Страница 2 из 2"), qPrintable(second));
        // Qt draws an SVG's text as outlines: the page has its number alone as text.
        QVERIFY2(!second.contains("V(ABCD)"), qPrintable(second));
    }
};

} // namespace tavrix

QTEST_MAIN(tavrix::FigureImageTest)
#include "FigureImageTest.moc"
