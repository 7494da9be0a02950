#pragma once

#include <QTableWidget>

// The queue list: a table of plain one-line texts (name, device, status).
// fitToContents() gives every column the width and every row the height
// that resizeColumnsToContents() and resizeRowsToContents() would give, but
// measures only the cells that can decide them: per column, one cell of
// each text width near the widest; for the rows, one row, since unwrapped
// one-line rows of one font are all as high. With hundreds of queues the
// full measurement through the styled item delegate was most of the time
// the window took to appear.
class SolQueueTable : public QTableWidget
{
    Q_OBJECT

public:
    SolQueueTable(int rows, int columns, QWidget* parent);

    void fitToContents();

protected:
    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

private:
    // True when every cell of `row` holds one line of text and nothing else.
    bool isPlainRow(int row) const;

    // While fitToContents() runs: the hints may take the short way.
    bool fitting = false;
    // The height of a plain row, measured once per fitToContents().
    mutable int plainRowHeight = -1;
};
