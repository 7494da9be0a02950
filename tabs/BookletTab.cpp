#include "tabs/BookletTab.h"

#include "model/PrinterOptionSet.h"

BookletTab::BookletTab(QWidget* parent) : Tab(parent)
{
    createWidgets();
    connectOptionWidgets();
}

void BookletTab::setTabName()
{
    name = tr("Layout");
}

void BookletTab::createWidgets()
{
    name = tr("Layout");
}

QIcon BookletTab::tabIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-layout"));
}

QIcon BookletTab::tabConstraintIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-layout-constraint"));
}

bool BookletTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set && (set->option(QStringLiteral("SVBooklet")) || set->option(QStringLiteral("Fold")));
}

void BookletTab::prepareRefresh() {}
