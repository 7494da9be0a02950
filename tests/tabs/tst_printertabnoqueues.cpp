#include "tabs/PrinterTab.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The Printer tab where CUPS offers no queue at all (a scheduler socket that
// does not exist).
class tst_printertabnoqueues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyTableHasEvenColumns();

private:
    QTemporaryDir m_dir;
};

void tst_printertabnoqueues::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("CUPS_SERVER", QFile::encodeName(m_dir.path() + QStringLiteral("/no-such-socket")));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(m_dir.path()));
    qputenv("HOME", QFile::encodeName(m_dir.path()));
}

void tst_printertabnoqueues::emptyTableHasEvenColumns()
{
    QWidget window;
    PrinterTab tab(&window);
    QCOMPARE(tab.table()->rowCount(), 0);
    for (int column = 0; column < 3; ++column)
        QCOMPARE(tab.table()->columnWidth(column), 186);

    // Refreshing an empty list keeps the widths too.
    tab.refreshPrinterList();
    for (int column = 0; column < 3; ++column)
        QCOMPARE(tab.table()->columnWidth(column), 186);
}

QTEST_MAIN(tst_printertabnoqueues)
#include "tst_printertabnoqueues.moc"
