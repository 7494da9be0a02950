/*
 * Paints SolTabWidget offscreen as a side strip and checks it pixel by pixel: tabs on the west
 * side, 30-pixel icons, four tabs with the third disabled, the strip look applied and the second
 * tab selected. init builds and shows a fresh widget before each test and grabs its painting into
 * one image. The checks read that image through pixelInBar, which maps tab-bar coordinates to the
 * tab widget's coordinates. The tests cover the bar's class, icon size and palette, the zero-size
 * disabled tab, the entry colours, the grey strip below the last entry and where the texts start.
 */
#include "ui/SolTabBar.h"
#include "ui/SolTabWidget.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

// The side tab strip as the main window sets it up, painted offscreen.
class tst_soltabwidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void barPaintsWithSmallerIcons();
    void disabledTabLeavesNoGap();
    void entryColours();
    void stripBelowLastEntryIsGrey();
    void textsStartAtTheSamePosition();

private:
    QColor pixelInBar(int x, int y);
    int firstInkColumn(int tab, int from, int to);

    SolTabWidget* tabs = nullptr;
    QImage image;
};

// Runs before every test slot, so each one sees a newly built, shown and grabbed widget. The grab
// happens only after the window is exposed, so the image holds real painting.
void tst_soltabwidget::init()
{
    tabs = new SolTabWidget;
    tabs->setTabPosition(QTabWidget::West);
    tabs->setIconSize(QSize(30, 30));
    const QIcon icon(QStringLiteral(":/icons/tab-basic"));
    for (const char* title : {"Printer", "Basic", "Layout", "Finishing"})
        tabs->addTab(new QLabel(QString::fromLatin1(title)), icon, QString::fromLatin1(title));
    // Tab 2, "Layout", is disabled before the strip look is applied.
    tabs->setTabEnabled(2, false);
    tabs->applyTabStripLook();
    // "Basic" becomes the selected, highlighted entry.
    tabs->setCurrentIndex(1);
    tabs->resize(780, 600);
    tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(tabs));
    image = tabs->grab().toImage();
}

// Deleting the tab widget also deletes the QLabel pages it owns.
void tst_soltabwidget::cleanup()
{
    delete tabs;
    tabs = nullptr;
}

// The image covers the whole tab widget, so a point given in bar coordinates is first mapped into
// the tab widget's coordinates.
QColor tst_soltabwidget::pixelInBar(int x, int y)
{
    const QPoint point = tabs->tabBar()->mapTo(tabs, QPoint(x, y));
    return image.pixelColor(point);
}

// The first column (in bar coordinates) that holds dark text pixels in a tab.
int tst_soltabwidget::firstInkColumn(int tab, int from, int to)
{
    // Scans columns from `from` up to `to`, and in each column the rows from 3 below the tab's top
    // to 3 above its bottom. It stops at the first pixel whose gray value is below 90 and returns
    // that column relative to the tab's left edge, or -1 if there is none.
    const QRect rect = tabs->tabBar()->tabRect(tab);
    for (int x = from; x < to; ++x) {
        for (int y = rect.top() + 3; y < rect.bottom() - 3; ++y) {
            if (qGray(pixelInBar(x, y).rgb()) < 90)
                return x - rect.left();
        }
    }
    return -1;
}

void tst_soltabwidget::barPaintsWithSmallerIcons()
{
    QVERIFY(qobject_cast<SolTabBar*>(tabs->tabBar()));
    // The widget was given 30x30, yet the bar reports 28x28.
    QCOMPARE(tabs->tabBar()->iconSize(), QSize(28, 28));
    QCOMPARE(tabs->palette().color(QPalette::Window), QColor(245, 245, 245, 229));
}

void tst_soltabwidget::disabledTabLeavesNoGap()
{
    const QTabBar* bar = tabs->tabBar();
    // Every visible entry is 180x49.
    QCOMPARE(bar->tabRect(0).size(), QSize(180, 49));
    // The disabled tab collapses to a rectangle with zero width or zero height.
    QVERIFY(bar->tabRect(2).width() == 0 || bar->tabRect(2).height() == 0);
    // Tab 3 begins on the pixel right after tab 1's bottom, with nothing in between.
    QCOMPARE(bar->tabRect(3).top(), bar->tabRect(1).bottom() + 1);
    // Nor does it leave its icon on the boundary.
    const int boundary = bar->tabRect(3).top();
    // Checks five rows on each side of the boundary across x = 5 to 39. Above it lies the selected
    // blue of tab 1 and below it the grey of tab 3, so any stray icon pixel would break the match.
    for (int y = boundary - 5; y < boundary + 5; ++y) {
        const QColor expected = y < boundary ? QColor(10, 155, 205) : QColor(169, 169, 169);
        for (int x = 5; x < 40; ++x)
            QCOMPARE(pixelInBar(x, y), expected);
    }
}

void tst_soltabwidget::entryColours()
{
    const QRect selected = tabs->tabBar()->tabRect(1);
    const QRect other = tabs->tabBar()->tabRect(3);
    // Samples 15 pixels in from the right edge at the vertical centre, clear of the icon and the
    // text.
    QCOMPARE(pixelInBar(selected.right() - 15, selected.center().y()), QColor(10, 155, 205));
    QCOMPARE(pixelInBar(other.right() - 15, other.center().y()), QColor(169, 169, 169));

    // White text on the selected entry, black on the others.
    bool white = false;
    // Searches x from 45 to 89 past the left edge, inside a 5-pixel margin at top and bottom, for
    // any pure white pixel, and stops at the first one.
    for (int x = selected.left() + 45; x < selected.left() + 90 && !white; ++x) {
        for (int y = selected.top() + 5; y < selected.bottom() - 5 && !white; ++y)
            white = pixelInBar(x, y) == QColor(Qt::white);
    }
    QVERIFY(white);
    // The unselected entry must hold dark ink somewhere between 40 and 119 pixels from its left
    // edge.
    QVERIFY(firstInkColumn(3, other.left() + 40, other.left() + 120) >= 0);
}

void tst_soltabwidget::stripBelowLastEntryIsGrey()
{
    const QTabBar* bar = tabs->tabBar();
    // These y values are in tab-widget coordinates: 2 pixels below the bar's height and 2 pixels
    // above the widget's bottom, both at x = 20.
    for (int y : {bar->height() + 2, tabs->height() - 2}) {
        const QColor color = image.pixelColor(QPoint(20, y));
        QCOMPARE(color, QColor(169, 169, 169));
    }
}

void tst_soltabwidget::textsStartAtTheSamePosition()
{
    // 28-pixel icons: the texts start 45 pixels from the entry's left edge.
    for (int tab : {0, 3}) {
        const QRect rect = tabs->tabBar()->tabRect(tab);
        const int first = firstInkColumn(tab, rect.left() + 40, rect.left() + 120);
        // Accepts a start column from 45 to 48 inclusive, and prints the column found if the check
        // fails.
        QVERIFY2(first >= 45 && first <= 48, qPrintable(QString::number(first)));
    }
}

// Generates the test program's main function for this class.
QTEST_MAIN(tst_soltabwidget)
#include "tst_soltabwidget.moc"
