#include "ui/SolQueueTable.h"

#include <QAbstractItemDelegate>
#include <QFontMetricsF>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace {
// Text widths from the font metrics and from the delegate's text layout
// differ by rounding only; cells this close to the widest are measured.
constexpr qreal kWidthSlack = 3.0;
} // namespace

SolQueueTable::SolQueueTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
}

void SolQueueTable::fitToContents()
{
    fitting = true;
    plainRowHeight = -1;
    resizeColumnsToContents();
    // Every column is now as wide as its widest text, so no text wraps and
    // the plain rows are all as high as one another.
    resizeRowsToContents();
    fitting = false;
    plainRowHeight = -1;
}

bool SolQueueTable::isPlainRow(int row) const
{
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* cell = item(row, column);
        if (!cell || indexWidget(model()->index(row, column)))
            return false;
        if (cell->text().contains(QLatin1Char('\n')) || !cell->icon().isNull() ||
            cell->data(Qt::FontRole).isValid())
            return false;
    }
    return true;
}

int SolQueueTable::sizeHintForColumn(int column) const
{
    if (!fitting || rowCount() == 0)
        return QTableWidget::sizeHintForColumn(column);
    for (int row = 0; row < rowCount(); ++row) {
        if (!isPlainRow(row) || isRowHidden(row))
            return QTableWidget::sizeHintForColumn(column);
    }
    // The cells whose text is about as wide as the widest decide; of those,
    // texts of exactly the same width give the same hint and are measured
    // once.
    const QFontMetricsF metrics(font());
    QVector<qreal> widths(rowCount());
    qreal widest = 0;
    for (int row = 0; row < rowCount(); ++row) {
        widths[row] = metrics.horizontalAdvance(item(row, column)->text());
        widest = std::max(widest, widths.at(row));
    }
    const QStyleOptionViewItem option = viewOptions();
    QSet<qreal> measured;
    int hint = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (widths.at(row) < widest - kWidthSlack || measured.contains(widths.at(row)))
            continue;
        measured.insert(widths.at(row));
        const QModelIndex index = model()->index(row, column);
        hint = std::max(hint, itemDelegate(index)->sizeHint(option, index).width());
    }
    return showGrid() ? hint + 1 : hint;
}

int SolQueueTable::sizeHintForRow(int row) const
{
    if (!fitting || !isPlainRow(row))
        return QTableWidget::sizeHintForRow(row);
    if (plainRowHeight < 0)
        plainRowHeight = QTableWidget::sizeHintForRow(row);
    return plainRowHeight;
}
