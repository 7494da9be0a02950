/*
 * Builds the Layout tab from a three-button booklet group and a fold check box, each registered
 * under its PPD keyword in optionWidgets and optionLabels for the Tab base to load, mark and
 * collect. The constructor only sets the title and leaves building to buildWhen. build creates the
 * widgets, connects them and lays them out, in that order. Before a refresh, prepareRefresh
 * renames the booklet buttons after the current printer's choice texts.
 */
#include "tabs/BookletTab.h"

#include "model/PrinterOptionSet.h"
#include "tabs/ChoiceButtonNames.h"
#include "ui/IconCache.h"
#include "ui/SolButtonGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {
const QString bookletKeyword = QStringLiteral("SVBooklet");
const QString foldKeyword = QStringLiteral("Fold");
} // namespace

BookletTab::BookletTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

void BookletTab::build()
{
    createWidgets();
    // Runs after createWidgets has filled optionWidgets.
    connectOptionWidgets();

    auto* grid = new QGridLayout;
    grid->addWidget(butGroupSVBooklet, 0, 1, Qt::AlignLeft);
    grid->addWidget(chkBxFold, 1, 1, Qt::AlignLeft);
    // The stretch on column 2 and row 3 keeps both widgets in the top-left corner.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    auto* box = new QHBoxLayout(this);
    box->addLayout(grid);
}

void BookletTab::setTabName()
{
    name = tr("Layout");
}

void BookletTab::createWidgets()
{
    name = tr("Layout");

    butGroupSVBooklet = new SolButtonGroup(this, tr("Booklet") + QLatin1Char(':'));
    butGroupSVBooklet->setObjectName(QStringLiteral("butGroupSVBooklet"));
    ChoiceButtonNames::addButton(butGroupSVBooklet, tr("Off"), QStringLiteral("Off"),
                                 QStringLiteral(":/icons/booklet-off"));
    ChoiceButtonNames::addButton(butGroupSVBooklet, tr("Left edge binding"),
                                 QStringLiteral("Left edge binding"),
                                 QStringLiteral(":/icons/booklet-left"));
    ChoiceButtonNames::addButton(butGroupSVBooklet, tr("Right edge binding"),
                                 QStringLiteral("Right edge binding"),
                                 QStringLiteral(":/icons/booklet-right"));

    // The choices behind the buttons when the PPD words them otherwise.
    butGroupSVBooklet->setButtonKeyword(0, QStringLiteral("None"));
    // Indexes follow the addButton order above: 0 Off, 1 Left, 2 Right.
    butGroupSVBooklet->setButtonKeyword(1, QStringLiteral("Left"));
    butGroupSVBooklet->setButtonKeyword(2, QStringLiteral("Right"));

    chkBxFold = new QCheckBox(tr("Booklet fold"), this);
    chkBxFold->setObjectName(QStringLiteral("chkBxFold"));

    // Each widget also serves as its own label for the constraint marks.
    optionWidgets.insert(bookletKeyword, butGroupSVBooklet);
    optionWidgets.insert(foldKeyword, chkBxFold);
    optionLabels.insert(bookletKeyword, butGroupSVBooklet);
    optionLabels.insert(foldKeyword, chkBxFold);
}

QIcon BookletTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-layout"));
}

QIcon BookletTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-layout-constraint"));
}

bool BookletTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // No current option set means no tab; either option alone is enough.
    return set && (set->option(bookletKeyword) || set->option(foldKeyword));
}

void BookletTab::prepareRefresh()
{
    // The booklet buttons take the choice texts of this printer's PPD.
    ChoiceButtonNames::match(butGroupSVBooklet, currentOption(bookletKeyword));
}
