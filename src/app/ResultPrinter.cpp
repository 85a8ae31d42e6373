// The page layout of the result field: measuring, shrinking and wrapping the
// lines, cutting them into pages, then painting the pages.
#include "app/ResultPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/FieldFont.h"

namespace tavrix {

namespace {

constexpr qreal BodyPoints = 11;
// A block wider than the page shrinks to no less than this; lines still too
// wide then wrap, since a smaller print is hard to read.
constexpr qreal SmallestPoints = 8;
// Paper that a printer cannot print on: the text keeps at least this far from
// every edge, whatever margins the printer reports.
constexpr qreal PaperMarginMillimetres = 15;
// Marks the rows that continue a wrapped line.
const QString ContinuationMark = QStringLiteral("» ");

// One printed row: a whole line, or a piece of a wrapped line.
struct Row {
    int Line;
    int Start;
    int Length;
    int Font;
    bool Continuation;
    qreal Baseline;
};

// The fonts of the body in the sizes that the blocks use, with their metrics
// on the device. Sizes are rounded to a quarter point so a long result needs
// only a handful of them.
//
// Widths for the layout are sums of the characters' advances, each measured
// once per size: shaping every line again for each decision would cost more
// than painting it. Kerning makes the painted line a hair narrower or wider
// than the sum; the paper margin takes up the difference.
class FontSizes {
public:
    explicit FontSizes(QPaintDevice& device) : device_(device) {}

    int Index(qreal points) {
        const int key = qRound(points * 4);
        const auto found = indexByKey_.find(key);
        if (found != indexByKey_.end()) return found->second;
        QFont font = FieldFont();
        font.setPointSizeF(key / 4.0);
        sizes_.push_back(Size{font, std::make_unique<QFontMetricsF>(font, &device_), {}, {}});
        sizes_.back().Ascii.fill(-1);
        const int index = int(sizes_.size()) - 1;
        indexByKey_.emplace(key, index);
        return index;
    }

    const QFont& Font(int index) const { return sizes_[size_t(index)].Font; }
    const QFontMetricsF& Metrics(int index) const { return *sizes_[size_t(index)].Metrics; }

    // The advance of the character at `i`, or of the pair it starts.
    qreal Advance(int index, const QString& text, qsizetype i) {
        Size& size = sizes_[size_t(index)];
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size()) return size.Metrics->horizontalAdvance(text.mid(i, 2));
        if (c.unicode() < size.Ascii.size()) {
            qreal& cached = size.Ascii[c.unicode()];
            if (cached < 0) cached = size.Metrics->horizontalAdvance(c);
            return cached;
        }
        const auto found = size.Other.find(c.unicode());
        if (found != size.Other.end()) return found->second;
        return size.Other.emplace(c.unicode(), size.Metrics->horizontalAdvance(c)).first->second;
    }

    qreal Width(int index, const QString& text) {
        qreal width = 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (!text[i].isLowSurrogate()) width += Advance(index, text, i);
        return width;
    }

private:
    struct Size {
        QFont Font;
        std::unique_ptr<QFontMetricsF> Metrics;
        std::array<qreal, 128> Ascii;
        std::map<char16_t, qreal> Other;
    };

    QPaintDevice& device_;
    std::map<int, int> indexByKey_;
    std::vector<Size> sizes_;
};

// Where a row may end before position `i` of `text`: after a space (but not
// before the comma of a matrix row, which belongs to the entry before it),
// after a multiplication sign, or before a binary plus or minus, so that
// numbers stay whole.
bool CanBreakBefore(const QString& text, qsizetype i) {
    const QChar before = text[i - 1];
    const QChar at = text[i];
    if (at.isLowSurrogate()) return false;
    if (before == u' ') return at != u' ' && at != u',';
    if (before == u'*') return true;
    return (at == u'+' || at == u'-') && (before.isDigit() || before == u')');
}

// Cuts `text` into rows no wider than `firstWidth` (the first row) and
// `restWidth` (each continuation), in font `font`. Each piece is (start, length).
std::vector<std::pair<int, int>> WrapLine(const QString& text, FontSizes& fonts, int font, qreal firstWidth,
                                          qreal restWidth) {
    std::vector<std::pair<int, int>> pieces;
    const int length = int(text.size());
    int start = 0;
    while (start < length) {
        const qreal width = pieces.empty() ? firstWidth : restWidth;
        // The furthest character that still fits (at least one per row),
        // then the last break at or before it; a row without any break is
        // cut between characters.
        int fits = start;
        qreal used = 0;
        while (fits < length) {
            if (text[fits].isLowSurrogate()) {
                ++fits;
                continue;
            }
            const qreal next = used + fonts.Advance(font, text, fits);
            if (next > width && fits > start) break;
            used = next;
            ++fits;
        }
        if (fits < length && text[fits].isLowSurrogate()) ++fits;
        int end = fits;
        if (end < length) {
            while (end > start + 1 && !CanBreakBefore(text, end))
                --end;
            if (end == start + 1 && !CanBreakBefore(text, end)) end = fits;
        }
        pieces.emplace_back(start, end - start);
        start = end;
    }
    return pieces;
}

// A block: lines [First, First + Count) with no empty line among them.
struct Block {
    int First;
    int Count;
};

class Layout {
public:
    Layout(const QStringList& lines, QPagedPaintDevice& device) : lines_(lines), fonts_(device) {
        const int resolution = device.logicalDpiX();
        const QPageLayout page = device.pageLayout();
        const QRectF full = page.fullRectPixels(resolution);
        const QRectF paint = page.paintRectPixels(resolution);
        const qreal margin = PaperMarginMillimetres / 25.4 * resolution;
        // In painter coordinates, whose origin is the corner of the printable area.
        content_ = full.adjusted(margin, margin, -margin, -margin).intersected(paint).translated(-paint.topLeft());
        body_ = fonts_.Index(BodyPoints);
        footerHeight_ = fonts_.Metrics(body_).lineSpacing() * 2;
        QFont title = fonts_.Font(body_);
        title.setPointSizeF(BodyPoints * 1.5);
        title.setBold(true);
        headingHeight_ = QFontMetricsF(title, &device).lineSpacing() + fonts_.Metrics(body_).lineSpacing();
    }

    const QRectF& Content() const { return content_; }
    qreal HeadingHeight() const { return headingHeight_; }
    const FontSizes& Fonts() const { return fonts_; }
    int BodyFont() const { return body_; }
    const std::vector<std::vector<Row>>& Pages() const { return pages_; }

    void Run() {
        pages_.emplace_back();
        top_ = content_.top() + headingHeight_;
        y_ = top_;
        const int count = int(lines_.size());
        int i = 0;
        while (i < count) {
            if (lines_[i].isEmpty()) {
                // An empty line parts blocks; at the top of a page it has nothing to part.
                if (y_ > top_) {
                    y_ += fonts_.Metrics(body_).lineSpacing();
                    if (y_ > Bottom()) NewPage();
                }
                ++i;
                continue;
            }
            Block block{i, 0};
            while (i < count && !lines_[i].isEmpty())
                ++i;
            block.Count = i - block.First;
            PlaceBlock(block);
        }
    }

private:
    qreal Bottom() const { return content_.bottom() - footerHeight_; }

    void NewPage() {
        pages_.emplace_back();
        top_ = content_.top();
        y_ = top_;
    }

    // The size that lets the block's widest line fit, never above the body
    // size nor below the smallest.
    int BlockFont(const Block& block) {
        qreal widest = 0;
        for (int i = block.First; i < block.First + block.Count; ++i)
            widest = std::max(widest, fonts_.Width(body_, lines_[i]));
        if (widest <= content_.width()) return body_;
        const qreal points = std::max(SmallestPoints, BodyPoints * content_.width() / widest);
        // Rounding to the quarter point must not round up past the width.
        return fonts_.Index(std::floor(points * 4) / 4);
    }

    void PlaceBlock(const Block& block) {
        const int font = BlockFont(block);
        const QFontMetricsF& metrics = fonts_.Metrics(font);
        const qreal width = content_.width();
        const qreal indent = metrics.horizontalAdvance(ContinuationMark) + metrics.horizontalAdvance(u'M');
        std::vector<Row> rows;
        rows.reserve(size_t(block.Count));
        for (int i = block.First; i < block.First + block.Count; ++i) {
            const QString& line = lines_[i];
            if (font == body_ || fonts_.Width(font, line) <= width) {
                rows.push_back({i, 0, int(line.size()), font, false, 0});
                continue;
            }
            bool first = true;
            for (const auto& [start, length] : WrapLine(line, fonts_, font, width, width - indent)) {
                rows.push_back({i, start, length, font, !first, 0});
                first = false;
            }
        }
        const qreal spacing = metrics.lineSpacing();
        const qreal height = spacing * qreal(rows.size());
        // A block that fits on a page starts a page rather than being split.
        if (y_ > top_ && y_ + height > Bottom() && height <= Bottom() - content_.top()) NewPage();
        for (Row& row : rows) {
            if (y_ + spacing > Bottom() && y_ > top_) NewPage();
            row.Baseline = y_ + metrics.ascent();
            pages_.back().push_back(row);
            y_ += spacing;
        }
    }

    const QStringList& lines_;
    FontSizes fonts_;
    QRectF content_;
    int body_ = 0;
    qreal headingHeight_ = 0;
    qreal footerHeight_ = 0;
    std::vector<std::vector<Row>> pages_;
    qreal top_ = 0;
    qreal y_ = 0;
};

} // namespace

ResultPrinter::ResultPrinter(QStringList lines, QDateTime printedAt)
    : lines_(std::move(lines)), printedAt_(std::move(printedAt)) {}

bool ResultPrinter::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;

    Layout layout(lines_, device);
    layout.Run();
    const QRectF& content = layout.Content();
    const FontSizes& fonts = layout.Fonts();
    const QFontMetricsF& body = fonts.Metrics(layout.BodyFont());
    const int textPages = int(layout.Pages().size());
    const int pageCount = textPages + int(figures_.size());
    const QLocale russian(QLocale::Russian, QLocale::Russia);

    for (int number = 1; number <= pageCount; ++number) {
        if (number > 1) device.newPage();
        if (number == 1) {
            QFont title = fonts.Font(layout.BodyFont());
            title.setPointSizeF(BodyPoints * 1.5);
            title.setBold(true);
            painter.setFont(title);
            const QFontMetricsF titleMetrics(title, &device);
            painter.drawText(QPointF(content.left(), content.top() + titleMetrics.ascent()), "Tavrix");
            painter.setFont(fonts.Font(layout.BodyFont()));
            const QString when = russian.toString(printedAt_, "dd.MM.yyyy HH:mm");
            painter.drawText(
                QPointF(content.right() - body.horizontalAdvance(when), content.top() + titleMetrics.ascent()), when);
            const qreal ruleY = content.top() + titleMetrics.lineSpacing() + body.lineSpacing() / 4;
            painter.setPen(QPen(Qt::black, 0));
            painter.drawLine(QPointF(content.left(), ruleY), QPointF(content.right(), ruleY));
        }

        if (number > textPages) {
            QSvgRenderer figure(QByteArray::fromStdString(figures_[size_t(number - textPages - 1)]));
            const QSizeF natural = figure.defaultSize();
            const qreal fit = std::min(content.width() / std::max<qreal>(natural.width(), 1),
                                       content.height() * 2 / 3 / std::max<qreal>(natural.height(), 1));
            const qreal top = number == 1 ? content.top() + body.lineSpacing() * 3 : content.top();
            figure.render(&painter, QRectF(content.left(), top, natural.width() * fit, natural.height() * fit));
        }
        static const std::vector<Row> noRows;
        const std::vector<Row>& rows = number > textPages ? noRows : layout.Pages()[size_t(number - 1)];
        int current = -1;
        for (const Row& row : rows) {
            if (row.Font != current) {
                current = row.Font;
                painter.setFont(fonts.Font(current));
            }
            const QString& line = lines_[row.Line];
            qreal x = content.left();
            if (row.Continuation) {
                const QFontMetricsF& metrics = fonts.Metrics(current);
                painter.drawText(QPointF(x + metrics.horizontalAdvance(u'M') / 2, row.Baseline), ContinuationMark);
                x += metrics.horizontalAdvance(ContinuationMark) + metrics.horizontalAdvance(u'M');
            }
            painter.drawText(QPointF(x, row.Baseline), line.mid(row.Start, row.Length));
        }

        painter.setFont(fonts.Font(layout.BodyFont()));
        const QString footer = QStringLiteral("Страница %1 из %2").arg(number).arg(pageCount);
        painter.drawText(
            QPointF(content.center().x() - body.horizontalAdvance(footer) / 2, content.bottom() - body.descent()),
            footer);
    }
    return painter.end();
}

} // namespace tavrix
