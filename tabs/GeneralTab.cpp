#include "tabs/GeneralTab.h"

#include "model/PrinterOptionSet.h"

GeneralTab::GeneralTab(QWidget* parent) : Tab(parent)
{
    createWidgets();
    connectOptionWidgets();
}

void GeneralTab::setTabName()
{
    name = tr("Basic");
}

void GeneralTab::createWidgets()
{
    name = tr("Basic");
}

QIcon GeneralTab::tabIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-basic"));
}

QIcon GeneralTab::tabConstraintIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-basic-constraint"));
}

bool GeneralTab::isAvailable() const
{
    return PrinterOptionSet::currentOptionSet() != nullptr;
}
