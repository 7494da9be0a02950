#include "ui/SolTabWidget.h"

#include "ui/SolTabBar.h"

#include <QPainter>

SolTabWidget::SolTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new SolTabBar(this));
    // The bar itself never selects a disabled entry, but a screen reader's
    // press action selects any: the strip goes back to the entry it came
    // from. Connected after the tab widget's own page switch, so the page
    // follows the way back too.
    connect(tabBar(), &QTabBar::currentChanged, this, [this](int index) {
        QTabBar* bar = tabBar();
        if (index < 0 || bar->isTabEnabled(index)) {
            lastEnabledIndex = index;
            return;
        }
        int back = (lastEnabledIndex >= 0 && lastEnabledIndex < bar->count() &&
                    bar->isTabEnabled(lastEnabledIndex))
                       ? lastEnabledIndex
                       : -1;
        for (int i = 0; back < 0 && i < bar->count(); ++i) {
            if (bar->isTabEnabled(i))
                back = i;
        }
        if (back >= 0)
            bar->setCurrentIndex(back);
    });
}

SolTabBar* SolTabWidget::solTabBar() const
{
    return qobject_cast<SolTabBar*>(tabBar());
}

void SolTabWidget::applyTabStripLook()
{
    tabBar()->setIconSize(QSize(28, 28));

    QPalette containerPalette = palette();
    containerPalette.setBrush(QPalette::Window,
                              QBrush(QColor(245, 245, 245, 229), Qt::SolidPattern));
    setPalette(containerPalette);

    tabBar()->setStyleSheet(QStringLiteral(
        "QTabBar::tab {    background-color: #A9A9A9;   color: rgba(0,0,0, 1);   width: 180px;   "
        "height: 49px;   padding: 0px;   border: 0px;   margin: 0px;} QTabBar::icon{   "
        "margin-top: 10px;   margin-bottom: 10px;   margin-left: 7px;   margin-right: 7px;}"
        "QTabBar::tab:selected{   background-color: rgba(10,155,205,1);   color: rgba(255,255,255, "
        "1);}QTabBar::tab:disabled{   width: 0;    height: 0;   margin: 0;   padding: 0;   border: "
        "none;}QTabBar::scroller {   width: 0px;   padding: 0px;   border: 0px;   margin: 0px;}"));
    setStyleSheet(QStringLiteral("QTabWidget::tab-bar {   left: -7px;   border: 0px;   padding: "
                                 "0px;   margin: 0px;}QTabWidget::pane{   position: absolute;   "
                                 "left: -7px; ;}"));
}

void SolTabWidget::paintEvent(QPaintEvent* event)
{
    QTabWidget::paintEvent(event);
    // The strip below the last entry, in the entries' grey.
    QPainter painter(this);
    const QRect rest(QPoint(0, tabBar()->height()), QPoint(tabBar()->width() - 1, height() - 1));
    painter.fillRect(rest, QColor(169, 169, 169));
}
