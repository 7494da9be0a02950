/*
 * Renders a test page as PDF bytes in memory, using QPdfWriter and QPainter. pdf() takes the paper
 * size from the PageSize entry of the content's options and draws a frame inset by
 * printableMargin. It fills the front page through drawFront. When the Duplex entry does not name
 * an off choice, it adds a second page through drawBack. The front shows a title, a logo, facts
 * about the printer, colour and grey bars, and every option as a keyword=choice line. The back
 * repeats the corner mark, title, queue name and bars. The helpers share one painter and set the
 * pen and font they draw with.
 */
#include "ui/TestPageDrawing.h"

#include "model/ChoiceMeaning.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgRenderer>

namespace {

// The writer works in points: one unit is 1/72 inch.
constexpr int kResolution = 72;
// Side of the corner triangle in points; content starts this far below the frame's top, plus 8.
constexpr qreal kMarkSize = 34.0;
// Inset of the content from the frame's left, right and bottom edges.
constexpr qreal kPadding = 12.0;

// The style hint lets font matching fall back to some sans-serif family when DejaVu Sans is
// missing. At 72 units per inch, the point size equals writer units.
QFont font(qreal points, bool bold = false)
{
    QFont result(QStringLiteral("DejaVu Sans"));
    result.setStyleHint(QFont::SansSerif);
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

// A filled triangle in the frame's corner (top left on the front, top right
// on the back, so that the two marks lie on each other when the sheet is
// turned over its long edge) with the side's number, and the words for the
// side and the top edge beside it.
void drawCornerMark(QPainter& painter, const QRectF& frame, bool back)
{
    // x is the frame edge the mark sits on; inward is the direction the triangle grows from it,
    // leftwards on the back.
    const qreal x = back ? frame.right() : frame.left();
    const qreal inward = back ? -1.0 : 1.0;
    QPainterPath triangle;
    triangle.moveTo(x, frame.top());
    triangle.lineTo(x + inward * kMarkSize, frame.top());
    triangle.lineTo(x, frame.top() + kMarkSize);
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);

    painter.setPen(Qt::white);
    painter.setFont(font(11, true));
    // The number sits in an 18.7-point square (0.55 × 34) in the triangle's right-angle corner; on
    // the back that square starts 18.7 points left of the frame's right edge.
    const QRectF numberBox(back ? x - kMarkSize * 0.55 : x, frame.top(), kMarkSize * 0.55,
                           kMarkSize * 0.55);
    painter.drawText(numberBox, Qt::AlignCenter, back ? QStringLiteral("2") : QStringLiteral("1"));

    painter.setPen(Qt::black);
    painter.setFont(font(8));
    const QString side = back ? TestPageDrawing::tr("Back of the sheet, top edge")
                              : TestPageDrawing::tr("Front of the sheet, top edge");
    // A 220-point box starts 4 points past the triangle. On the back it ends 4 points before the
    // triangle and is right-aligned, so the words run up to the mark.
    const QRectF words(back ? frame.right() - kMarkSize - 4 - 220 : frame.left() + kMarkSize + 4,
                       frame.top() + 3, 220, 12);
    painter.drawText(words, (back ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                     QStringLiteral("\u2191 ") + side);
}

void drawFrame(QPainter& painter, const QRectF& frame)
{
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

// Colour patches and grey steps, each row captioned; returns the height used.
qreal drawBars(QPainter& painter, const QRectF& area)
{
    static const QColor colours[] = {Qt::cyan,  Qt::magenta, Qt::yellow, Qt::red,
                                     Qt::green, Qt::blue,    Qt::black};
    // The number of entries in colours, here 7.
    constexpr int colourCount = int(sizeof colours / sizeof colours[0]);
    constexpr int greyCount = 11;
    constexpr qreal captionWidth = 70;
    constexpr qreal barHeight = 22;
    const qreal barsWidth = area.width() - captionWidth;

    painter.setFont(font(9, true));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), captionWidth, barHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, TestPageDrawing::tr("Colour"));
    for (int i = 0; i < colourCount; ++i) {
        const qreal width = barsWidth / colourCount;
        painter.fillRect(
            QRectF(area.left() + captionWidth + i * width, area.top(), width, barHeight),
            colours[i]);
    }
    const qreal greyTop = area.top() + barHeight + 6;
    painter.drawText(QRectF(area.left(), greyTop, captionWidth, barHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, TestPageDrawing::tr("Grey"));
    for (int i = 0; i < greyCount; ++i) {
        const qreal width = barsWidth / greyCount;
        // Steps fall evenly from 255 (white) at i = 0 to 0 at i = 10; i = 5 gives 255 − 1275/10 =
        // 255 − 127 = 128 in integer arithmetic.
        const int level = 255 - i * 255 / (greyCount - 1);
        painter.fillRect(QRectF(area.left() + captionWidth + i * width, greyTop, width, barHeight),
                         QColor(level, level, level));
    }
    // The lightest step is white: its outline shows where it is.
    QPen outline(Qt::black);
    outline.setWidthF(0.5);
    painter.setPen(outline);
    painter.drawRect(QRectF(area.left() + captionWidth, greyTop, barsWidth, barHeight));
    // Two bar rows and the gap: 22 × 2 + 6 = 50, the height callers reserve for the bars.
    return barHeight * 2 + 6;
}

// The settings in as many columns as they need, in a size that fits `area`.
void drawSettings(QPainter& painter, const QRectF& area, const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    // Tries sizes from 9 down to 4 points in half-point steps and draws at the first one whose
    // columns fit the width.
    for (qreal points = 9; points >= 4; points -= 0.5) {
        const QFont lineFont = font(points);
        const QFontMetricsF metrics(lineFont, painter.device());
        const qreal lineHeight = metrics.lineSpacing();
        // At least one line per column, so an area shorter than a line (or of negative height)
        // still gives a usable divisor. Example: 300 points at 11-point spacing gives 27 lines per
        // column.
        const int perColumn = qMax(1, int(area.height() / lineHeight));
        // Rounds up, so 60 lines at 27 per column need 3 columns.
        const int columns = (lines.size() + perColumn - 1) / perColumn;
        qreal widest = 0;
        for (const QString& line : lines)
            widest = qMax(widest, metrics.horizontalAdvance(line));
        // All columns share the width of the widest line, plus a 12-point gap.
        const qreal columnWidth = widest + 12;
        // The points > 4 test makes the 4-point pass draw even when the columns are too wide.
        if (columns * columnWidth > area.width() && points > 4)
            continue;
        painter.setFont(lineFont);
        painter.setPen(Qt::black);
        for (int i = 0; i < lines.size(); ++i) {
            const int column = i / perColumn;
            const int row = i % perColumn;
            // drawText at a point places the baseline, so the ascent is added to the row's top.
            painter.drawText(QPointF(area.left() + column * columnWidth,
                                     area.top() + row * lineHeight + metrics.ascent()),
                             lines.at(i));
        }
        return;
    }
}

void drawFront(QPainter& painter, const QRectF& frame, const TestPageDrawing::Content& content)
{
    drawFrame(painter, frame);
    drawCornerMark(painter, frame, false);

    // The content area starts below the corner triangle and its words.
    const QRectF inside = frame.adjusted(kPadding, kMarkSize + 8, -kPadding, -kPadding);
    qreal top = inside.top();

    QSvgRenderer logo(QStringLiteral(":/icons/logo"));
    if (logo.isValid()) {
        const QSizeF size = logo.defaultSize();
        const qreal height = 40;
        // Scales the logo to 40 points high, keeping its aspect ratio. A zero default height gives
        // zero width.
        const qreal width = size.height() > 0 ? size.width() * height / size.height() : 0;
        logo.render(&painter, QRectF(inside.right() - width, top, width, height));
    }

    painter.setPen(Qt::black);
    painter.setFont(font(20, true));
    painter.drawText(QRectF(inside.left(), top, inside.width(), 30),
                     Qt::AlignLeft | Qt::AlignVCenter, TestPageDrawing::tr("Test page"));
    // Moves past the 30-point title row and a 20-point gap.
    top += 50;

    painter.setFont(font(11));
    const QLocale locale;
    // The model line is added only when a model name is known.
    QStringList facts = {TestPageDrawing::tr("Printer: %1").arg(content.queueName)};
    if (!content.modelName.isEmpty())
        facts.append(TestPageDrawing::tr("Printer model: %1").arg(content.modelName));
    facts.append(
        TestPageDrawing::tr("Printed: %1").arg(locale.toString(content.time, QLocale::LongFormat)));
    for (const QString& fact : qAsConst(facts)) {
        painter.drawText(QRectF(inside.left(), top, inside.width(), 16),
                         Qt::AlignLeft | Qt::AlignVCenter, fact);
        // Each fact row is 16 points high, with 2 points between rows.
        top += 18;
    }
    top += 12;

    top += drawBars(painter, QRectF(inside.left(), top, inside.width(), 50));
    top += 20;

    painter.setPen(Qt::black);
    painter.setFont(font(11, true));
    painter.drawText(QRectF(inside.left(), top, inside.width(), 16),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     TestPageDrawing::tr("Settings sent with this page:"));
    top += 22;

    QStringList lines;
    for (const QPair<QString, QString>& option : content.options)
        lines.append(option.first + QLatin1Char('=') + option.second);
    // The settings get whatever height remains down to the content's bottom.
    drawSettings(painter, QRectF(inside.left(), top, inside.width(), inside.bottom() - top), lines);
}

void drawBack(QPainter& painter, const QRectF& frame, const TestPageDrawing::Content& content)
{
    drawFrame(painter, frame);
    drawCornerMark(painter, frame, true);
    painter.setPen(Qt::black);
    painter.setFont(font(20, true));
    const QRectF inside = frame.adjusted(kPadding, kMarkSize + 8, -kPadding, -kPadding);
    painter.drawText(QRectF(inside.left(), inside.top(), inside.width(), 30),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     TestPageDrawing::tr("Test page, back of the sheet"));
    painter.setFont(font(11));
    painter.drawText(QRectF(inside.left(), inside.top() + 50, inside.width(), 16),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     TestPageDrawing::tr("Printer: %1").arg(content.queueName));
    // The bars on the back sit at a fixed 80 points below the content's top.
    drawBars(painter, QRectF(inside.left(), inside.top() + 80, inside.width(), 50));
}

} // namespace

// A linear search over the standard sizes for the one whose QPageSize::key equals keyword, for
// example "Letter". Custom is skipped. An unknown or empty keyword gives A4.
QPageSize TestPageDrawing::pageSizeFor(const QString& keyword)
{
    for (int id = 0; id < int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (sizeId != QPageSize::Custom && QPageSize::key(sizeId) == keyword)
            return QPageSize(sizeId);
    }
    return QPageSize(QPageSize::A4);
}

// The first Duplex entry decides: the page is two-sided unless ChoiceMeaning::isOffKeyword counts
// its choice as off. Without a Duplex entry it is one-sided.
bool TestPageDrawing::printsBothSides(const QList<QPair<QString, QString>>& options)
{
    for (const QPair<QString, QString>& option : options) {
        if (option.first == QLatin1String("Duplex"))
            return !ChoiceMeaning::isOffKeyword(option.second);
    }
    return false;
}

QByteArray TestPageDrawing::pdf(const Content& content)
{
    // The loop does not stop at a match, so the last PageSize entry wins. With none, pageSize
    // stays empty and pageSizeFor falls back to A4.
    QString pageSize;
    for (const QPair<QString, QString>& option : content.options) {
        if (option.first == QLatin1String("PageSize"))
            pageSize = option.second;
    }

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dpi, writer units are points, matching the point constants and font sizes used in
        // the drawing.
        writer.setResolution(kResolution);
        writer.setCreator(QStringLiteral("Solvane Optidesk"));
        writer.setTitle(tr("Test page"));
        // Zero margins let the painter address the whole sheet; the frame's inset comes from
        // printableMargin instead.
        writer.setPageLayout(QPageLayout(pageSizeFor(pageSize), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF sheet(0, 0, writer.width(), writer.height());
        const QRectF frame =
            sheet.adjusted(printableMargin, printableMargin, -printableMargin, -printableMargin);
        drawFront(painter, frame, content);
        if (printsBothSides(content.options)) {
            // The back is drawn on a new page with the same frame.
            writer.newPage();
            drawBack(painter, frame, content);
        }
    }
    buffer.close();
    return data;
}
