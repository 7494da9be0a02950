/*
 * Checks that SolQueueTable::fitToContents gives the same column widths and row heights as a plain
 * QTableWidget that runs resizeColumnsToContents and resizeRowsToContents. Both tables get the
 * same headers, style sheet, size and items from setUp and fill, and are then compared column by
 * column and row by row with exact equality. The data covers 301 numbered queues, five names of
 * near-equal width, and a single row with an empty status, each once with the windows hidden and
 * once with them shown and exposed.
 */
#include "ui/SolQueueTable.h"

#include <QHeaderView>
#include <QtTest>

// The queue list's short way of fitting its columns and rows must give
// exactly what Qt's full measurement gives, for lists worded and sized as
// real ones are.
class tst_solqueuetable : public QObject
{
    Q_OBJECT

private slots:
    void fitsAsQtDoes_data();
    void fitsAsQtDoes();
};

namespace {
using Rows = QVector<QStringList>;

// Sets the row count first, then creates one non-editable item (selectable and enabled only) for
// each of exactly three columns per row. Every row must therefore hold at least three strings, or
// at() fails.
void fill(QTableWidget& table, const Rows& rows)
{
    table.setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(rows.at(row).at(column));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table.setItem(row, column, item);
        }
    }
}

// Both tables go through this same setup, so any difference in the compared sizes comes from the
// fitting code alone. The style sheet changes border and padding when the table has focus, and the
// last column stretches to fill the width.
void setUp(QTableWidget& table)
{
    table.verticalHeader()->setVisible(false);
    table.horizontalHeader()->setStretchLastSection(true);
    table.setHorizontalHeaderLabels(
        {QStringLiteral("Printers"), QStringLiteral("Destination"), QStringLiteral("Status")});
    table.setStyleSheet(QStringLiteral(
        "QTableWidget{ border: 1px solid palette(mid); padding: 1px; }"
        " QTableWidget:focus{ border: 2px solid palette(highlight); padding: 0px; }"));
    // At 580x270 the viewport shows only a few rows, so in the 301-row case most rows lie outside
    // it and are still compared.
    table.resize(580, 270);
}
} // namespace

void tst_solqueuetable::fitsAsQtDoes_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("shown");

    Rows numbered;
    // Zero-padded to three digits, so i = 7 gives "Maker_007". These 300 rows plus the one
    // appended below make 301.
    for (int i = 0; i < 300; ++i)
        numbered.append({QStringLiteral("Maker_%1").arg(i, 3, 10, QLatin1Char('0')),
                         QStringLiteral("file:/dev/null"), QStringLiteral("Idle")});
    numbered.append(
        {QStringLiteral("Velora_C6020"), QStringLiteral("file:/dev/null"), QStringLiteral("Idle")});

    // Names whose widths lie within a few pixels of one another, with
    // narrow and wide letters, accents and a status word in another language.
    const Rows close = {
        {QStringLiteral("illi_lil"), QStringLiteral("ipp://10.0.0.1/ipp/print"),
         QStringLiteral("Bereit")},
        {QStringLiteral("WWWW"), QStringLiteral("ipp://10.0.0.11/ipp/print"),
         QStringLiteral("Angehalten")},
        {QStringLiteral("Mmmm_1"), QStringLiteral("socket://printer.example:9100"),
         QStringLiteral("Druckt")},
        {QStringLiteral("Équipe_Été"), QStringLiteral("lpd://host/queue"),
         QStringLiteral("En pause")},
        {QStringLiteral("ffi_fl"), QStringLiteral("file:/dev/null"), QStringLiteral("Idle")},
    };
    // The status is a null QString, so the third column of the only row has no text.
    const Rows one = {{QStringLiteral("Q"), QStringLiteral("file:/dev/null"), QString()}};

    // Each data set is added twice, once hidden and once shown, which gives six rows in all.
    for (bool shown : {false, true}) {
        const char* state = shown ? "shown" : "not shown";
        QTest::addRow("301 numbered queues, %s", state) << numbered << shown;
        QTest::addRow("widths close together, %s", state) << close << shown;
        QTest::addRow("one queue, %s", state) << one << shown;
    }
}

void tst_solqueuetable::fitsAsQtDoes()
{
    QFETCH(Rows, rows);
    QFETCH(bool, shown);

    QTableWidget reference(0, 3);
    SolQueueTable table(0, 3, nullptr);
    setUp(reference);
    setUp(table);
    fill(reference, rows);
    fill(table, rows);
    // In the shown case both windows must be exposed before anything is measured.
    if (shown) {
        reference.show();
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
    }
    // The reference measures with Qt's own calls, the table under test with fitToContents, both
    // after any showing.
    reference.resizeColumnsToContents();
    reference.resizeRowsToContents();
    table.fitToContents();

    // Every column and every row must match to the pixel.
    for (int column = 0; column < 3; ++column)
        QCOMPARE(table.columnWidth(column), reference.columnWidth(column));
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(table.rowHeight(row), reference.rowHeight(row));
}

QTEST_MAIN(tst_solqueuetable)
#include "tst_solqueuetable.moc"
