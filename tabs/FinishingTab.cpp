/*
 * Builds the Finishing tab: separation and rotate-180 button groups and six switches for tri-fold,
 * bi-fold, Z-fold, engineering fold, punch and staple. Each switch has its captions and boxes as
 * dependents, and all are registered by keyword for the Tab base. The four fold switches share one
 * PPD option, FldA: markFold turns their states into FldA and switch choices as they toggle, and
 * collectValues derives FldA again. refresh loads quietly, lets the base load, then reapplies the
 * stored PPD choices with signals blocked. A switch forced off by a constraint pass reaches
 * forcedChange, which resets its boxes without signals.
 */
#include "tabs/FinishingTab.h"

#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/ChoiceButtonNames.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString foldKeyword = QStringLiteral("FldA");
const QString triFoldSideKeyword = QStringLiteral("FldB");
const QString triFoldDirectionKeyword = QStringLiteral("FldC");
const QString triFoldSheetsKeyword = QStringLiteral("FldD");
const QString biFoldSideKeyword = QStringLiteral("BiFldB");
const QString biFoldSheetsKeyword = QStringLiteral("BFpS");
const QString foldUnitKeyword = QStringLiteral("Option24");
const QString punchKeyword = QStringLiteral("Pnch");
const QString stapleKeyword = QStringLiteral("Stpl");
const QString stapleMethodKeyword = QStringLiteral("Scnt");
const QString separationKeyword = QStringLiteral("Sep");
const QString rotateKeyword = QStringLiteral("Rotate");
// The switches' own option keywords; markFold also sets the four fold ones to True or False.
const QString triFoldSwitch = QStringLiteral("cTriFld");
const QString biFoldSwitch = QStringLiteral("cBiFld");
const QString zFoldSwitch = QStringLiteral("cTriFldZ");
const QString engineeringFoldSwitch = QStringLiteral("cEngrFld");
const QString punchSwitch = QStringLiteral("cHole");
const QString stapleSwitch = QStringLiteral("cStpl");

// FldA's choices, one per fold type. The choice that means "no fold" is
// whatever the PPD keys as its off choice (None, Off, False...).
const QString biFoldChoice = QStringLiteral("Bifold");
const QString triFoldChoice = QStringLiteral("Trifold");
const QString zFoldChoice = QStringLiteral("Zfold");
const QString engineeringFoldChoice = QStringLiteral("EngrFold");
const QString noneChoice = QStringLiteral("None");
const QString trueChoice = QStringLiteral("True");
const QString falseChoice = QStringLiteral("False");
// Given as the default of dependent captions, where dependent boxes get the translated Off.
const QString noDefault = QStringLiteral("no_default");

// Separation choices that have a button of their own.
const QString offsetChoice = QStringLiteral("Jog");
const QString rotateCopiesChoice = QStringLiteral("Rot");
// Indexes follow the addButton order in createWidgets: 0 Off, 1 Offset jobs, 2 Rotate copies.
const int offsetButton = 1;
const int rotateCopiesButton = 2;

const int foldComboWidth = 200;

// The picture a switch shows while it is on.
const char* const iconPathProperty = "solSwitchIcon";

// Object names are the look-up keys; screen readers hear the captions.
QLabel* newCaption(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

// Made without a parent; adding it to a layout places it in the tab. A width of 0 leaves the width
// free.
ComboBoxEx* newComboBox(const QString& objectName, int width = 0)
{
    auto* box = new ComboBoxEx;
    box->setObjectName(objectName);
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

QFrame* newLine(QWidget* parent, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}
} // namespace

FinishingTab::FinishingTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

void FinishingTab::build()
{
    // Widgets first: both later steps use the members that createWidgets sets.
    createWidgets();
    connectFinishingSignals();
    layoutWidgets();
}

void FinishingTab::setTabName()
{
    name = tr("Finishing");
}

QIcon FinishingTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-finishing"));
}

QIcon FinishingTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-finishing-constraint"));
}

bool FinishingTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return false;
    // Every registered keyword counts, the switch keywords included, so one option of the printer
    // is enough.
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (set->option(it.key()))
            return true;
    }
    return false;
}

bool FinishingTab::hasConstraint()
{
    // A constraint counts only while the tab is available.
    return isAvailable() && constraintShown;
}

QList<SolCheckBoxButton*> FinishingTab::foldButtons() const
{
    // The four fold switches; punch and staple are not among them.
    return {chkButTriFld, chkButBiFld, chkButTriFldZ, chkButHalfZFld};
}

// ---------------------------------------------------------------------------
// Widgets and layout

SolCheckBoxButton* FinishingTab::newSwitch(const QString& caption, const QString& iconPath,
                                           const QString& objectName)
{
    auto* button = new SolCheckBoxButton(this, caption, IconCache::icon(iconPath));
    button->setObjectName(objectName);
    // The property keeps the switch's base icon path on the widget.
    button->setProperty(iconPathProperty, iconPath);
    // The picture follows the check box however it changes (a click, a load
    // or a constraint), like the chosen button of a button group.
    QPushButton* image = button->imageButtonWidget();
    // The image button is the connection's context, so the lambda is dropped with it.
    connect(button->checkBoxWidget(), &QCheckBox::toggled, image, [image, iconPath](bool on) {
        // E.g. the path ":/icons/staple" shows ":/icons/staple-selected" while the switch is on.
        image->setIcon(IconCache::icon(on ? iconPath + QStringLiteral("-selected") : iconPath));
    });
    return button;
}

void FinishingTab::createWidgets()
{
    name = tr("Finishing");
    const QString colon = QStringLiteral(":");

    butGroupSep = new SolButtonGroup(this, tr("Separation") + QLatin1Char(':'));
    butGroupSep->setObjectName(QStringLiteral("butGroupSep"));
    ChoiceButtonNames::addButton(butGroupSep, tr("Off"), QStringLiteral("Off"),
                                 QStringLiteral(":/icons/separation-off"));
    ChoiceButtonNames::addButton(butGroupSep, tr("Offset jobs"), QStringLiteral("Offset jobs"),
                                 QStringLiteral(":/icons/separation-offset"));
    ChoiceButtonNames::addButton(butGroupSep, tr("Rotate copies"), QStringLiteral("Rotate copies"),
                                 QStringLiteral(":/icons/separation-rotate"));
    // PPDs that word the choices otherwise still have these keywords.
    butGroupSep->setButtonKeywords(0, {noneChoice, QStringLiteral("Off")});
    butGroupSep->setButtonKeyword(offsetButton, offsetChoice);
    butGroupSep->setButtonKeyword(rotateCopiesButton, rotateCopiesChoice);

    lblTriFld = newCaption(this, tr("Tri-Fold") + colon, QStringLiteral("lblTriFld"));
    chkButTriFld = newSwitch(QStringLiteral("TriFold"), QStringLiteral(":/icons/trifold"),
                             QStringLiteral("chkButTriFld"));
    lblFldB = newCaption(this, tr("Print side") + colon, QStringLiteral("lblFldB"));
    cmbBxFldB = newComboBox(QStringLiteral("cmbBxFldB"), foldComboWidth);
    lblFldC = newCaption(this, tr("Direction of fold") + colon, QStringLiteral("lblFldC"));
    cmbBxFldC = newComboBox(QStringLiteral("cmbBxFldC"), foldComboWidth);
    lblFldD = newCaption(this, tr("Number of sheets") + colon, QStringLiteral("lblFldD"));
    cmbBxFldD = newComboBox(QStringLiteral("cmbBxFldD"), foldComboWidth);

    lblTriFldZ = newCaption(this, tr("Z-Fold") + colon, QStringLiteral("lblTriFldZ"));
    chkButTriFldZ = newSwitch(QStringLiteral("Zfold"), QStringLiteral(":/icons/zfold"),
                              QStringLiteral("chkButTriFldZ"));
    lblHalfZFld = newCaption(this, tr("Engineering Fold") + colon, QStringLiteral("lblHalfZFld"));
    chkButHalfZFld = newSwitch(QStringLiteral("EngrFold"), QStringLiteral(":/icons/efold"),
                               QStringLiteral("chkButHalfZFld"));

    lblBiFld = newCaption(this, tr("Bi-Fold") + colon, QStringLiteral("lblBiFld"));
    chkButBiFld = newSwitch(QStringLiteral("BiFold"), QStringLiteral(":/icons/bifold"),
                            QStringLiteral("chkButBiFld"));
    cmbBxLblBiFld = newCaption(this, tr("Print side") + colon, QStringLiteral("cmbBxLblBiFld"));
    cmbBxBiFld = newComboBox(QStringLiteral("cmbBxBiFld"), foldComboWidth);
    lblBiFldSheets = newCaption(this, tr("Number of sheets") + colon, QStringLiteral("lblFldB"));
    // This box holds the bi-fold sheet count and is registered under BFpS, not under FldA.
    cmbBxFldA = newComboBox(QStringLiteral("cmbBxFldA"), foldComboWidth);

    lblHolePunch = newCaption(this, tr("Punch") + colon, QStringLiteral("lblHolePunch"));
    lblPnch = newCaption(this, tr("Punch Method:"), QStringLiteral("lblPnch"));
    chkButPnch = newSwitch(QStringLiteral("Hole punch"), QStringLiteral(":/icons/punch"),
                           QStringLiteral("chkButPnch"));
    cmbBxPnch = newComboBox(QStringLiteral("cmbBxPnch"));

    lblStaple = newCaption(this, tr("Staple:"), QStringLiteral("lblStaple"));
    lblStpl = newCaption(this, tr("Staple location:"), QStringLiteral("lblStpl"));
    chkButStpl = newSwitch(QStringLiteral("Staple"), QStringLiteral(":/icons/staple"),
                           QStringLiteral("chkButStpl"));
    cmbBxStpl = newComboBox(QStringLiteral("cmbBxStpl"));
    lblScnt = newCaption(this, tr("Staple method"), QStringLiteral("lblScnt"));
    cmbBxScnt = newComboBox(QStringLiteral("cmbBxScnt"));

    // The title is the maker's own wording of the choice, in the system's
    // language, not a translation of ours.
    butGroupRot = new SolButtonGroup(this, UserSettings::rotate180Text() + QLatin1Char(':'));
    butGroupRot->setObjectName(QStringLiteral("butGroupRot"));
    ChoiceButtonNames::addButton(butGroupRot, tr("Off"), QStringLiteral("Off"),
                                 QStringLiteral(":/icons/Rotate-180-off"));
    ChoiceButtonNames::addButton(butGroupRot, tr("On"), QStringLiteral("On"),
                                 QStringLiteral(":/icons/Rotate-180-on"));
    // The Off and On buttons stand for the False and True choices.
    butGroupRot->setButtonKeyword(0, falseChoice);
    butGroupRot->setButtonKeyword(1, trueChoice);

    // Kept as a member so hideZFold can hide it with the Z-fold and engineering fold rows.
    engrFoldSeparator = newLine(this, QFrame::HLine);

    // A switch is spoken by the caption above it, a box by the one beside it.
    const QList<QPair<QLabel*, SolCheckBoxButton*>> switchCaptions = {
        {lblTriFld, chkButTriFld}, {lblTriFldZ, chkButTriFldZ}, {lblHalfZFld, chkButHalfZFld},
        {lblBiFld, chkButBiFld},   {lblHolePunch, chkButPnch},  {lblStaple, chkButStpl}};
    for (const auto& pair : switchCaptions) {
        SpokenName::link(pair.first, pair.second->checkBoxWidget());
        // The image half of a switch takes the caption's spoken name as its accessible name too.
        pair.second->imageButtonWidget()->setAccessibleName(SpokenName::of(pair.first));
    }
    const QList<QPair<QLabel*, QWidget*>> boxCaptions = {
        {lblFldB, cmbBxFldB},        {lblFldC, cmbBxFldC},        {lblFldD, cmbBxFldD},
        {cmbBxLblBiFld, cmbBxBiFld}, {lblBiFldSheets, cmbBxFldA}, {lblPnch, cmbBxPnch},
        {lblStpl, cmbBxStpl},        {lblScnt, cmbBxScnt}};
    for (const auto& pair : boxCaptions)
        SpokenName::link(pair.first, pair.second);

    // Switches are registered under their switch keywords, boxes and groups under PPD keywords;
    // FldA itself has no widget and is handled by markFold and collectValues.
    optionWidgets.insert(separationKeyword, butGroupSep);
    optionWidgets.insert(triFoldSwitch, chkButTriFld);
    optionWidgets.insert(triFoldSideKeyword, cmbBxFldB);
    optionWidgets.insert(triFoldDirectionKeyword, cmbBxFldC);
    optionWidgets.insert(triFoldSheetsKeyword, cmbBxFldD);
    optionWidgets.insert(zFoldSwitch, chkButTriFldZ);
    optionWidgets.insert(engineeringFoldSwitch, chkButHalfZFld);
    optionWidgets.insert(biFoldSwitch, chkButBiFld);
    optionWidgets.insert(biFoldSideKeyword, cmbBxBiFld);
    optionWidgets.insert(biFoldSheetsKeyword, cmbBxFldA);
    optionWidgets.insert(punchSwitch, chkButPnch);
    optionWidgets.insert(punchKeyword, cmbBxPnch);
    optionWidgets.insert(stapleSwitch, chkButStpl);
    optionWidgets.insert(stapleKeyword, cmbBxStpl);
    optionWidgets.insert(stapleMethodKeyword, cmbBxScnt);
    optionWidgets.insert(rotateKeyword, butGroupRot);

    // Only these get labels for the base's marks; the fold captions are marked by
    // checkFoldConstraints.
    optionLabels.insert(separationKeyword, butGroupSep);
    optionLabels.insert(punchKeyword, lblPnch);
    optionLabels.insert(stapleKeyword, lblStaple);
    optionLabels.insert(stapleMethodKeyword, lblScnt);
    optionLabels.insert(rotateKeyword, butGroupRot);

    // Each caption and box below depends on the switch named in its call; while a switch is off,
    // collectValues writes the off choices of its dependent boxes.
    const QString off = tr("Off");
    chkButTriFld->addDependent(lblFldB, noDefault);
    chkButTriFld->addDependent(cmbBxFldB, off);
    chkButTriFld->addDependent(lblFldC, noDefault);
    chkButTriFld->addDependent(cmbBxFldC, off);
    chkButTriFld->addDependent(lblFldD, noDefault);
    chkButTriFld->addDependent(cmbBxFldD, off);

    chkButBiFld->addDependent(cmbBxLblBiFld, noDefault);
    chkButBiFld->addDependent(cmbBxBiFld, off);
    chkButBiFld->addDependent(lblBiFldSheets, noDefault);
    chkButBiFld->addDependent(cmbBxFldA, off);

    chkButPnch->addDependent(lblPnch, noDefault);
    chkButPnch->addDependent(cmbBxPnch, off);

    chkButStpl->addDependent(lblScnt, noDefault);
    chkButStpl->addDependent(cmbBxScnt, off);
    chkButStpl->addDependent(lblStpl, noDefault);
    chkButStpl->addDependent(cmbBxStpl, off);

    // The switches that forcedChange answers and that collectValues walks for off settings.
    checkBoxButtons = {chkButPnch,  chkButStpl,     chkButTriFld,
                       chkButBiFld, chkButHalfZFld, chkButTriFldZ};
}

void FinishingTab::connectFinishingSignals()
{
    // UniqueConnection keeps a second call from adding the same connection again.
    connect(chkButPnch, SIGNAL(toggled(bool)), this, SLOT(togglePunch(bool)), Qt::UniqueConnection);
    connect(chkButStpl, SIGNAL(toggled(bool)), this, SLOT(toggleStaple(bool)),
            Qt::UniqueConnection);

    // Qt calls these in connection order: the fold choice is marked, then the captions are
    // checked, then the settings are reset.
    connect(chkButTriFld, SIGNAL(toggled(bool)), this, SLOT(markFold()), Qt::UniqueConnection);
    connect(chkButTriFld, SIGNAL(toggled(bool)), this, SLOT(checkFoldConstraints()),
            Qt::UniqueConnection);
    connect(chkButTriFld, SIGNAL(toggled(bool)), this, SLOT(toggleTriFold(bool)),
            Qt::UniqueConnection);

    // The bi-fold, engineering-fold and Z-fold switches share the bi-fold
    // reaction.
    for (SolCheckBoxButton* button : {chkButBiFld, chkButHalfZFld, chkButTriFldZ}) {
        connect(button, SIGNAL(toggled(bool)), this, SLOT(markFold()), Qt::UniqueConnection);
        connect(button, SIGNAL(toggled(bool)), this, SLOT(checkFoldConstraints()),
                Qt::UniqueConnection);
        connect(button, SIGNAL(toggled(bool)), this, SLOT(toggleBiFold(bool)),
                Qt::UniqueConnection);
    }

    // The base's option connections come last, after the tab's own.
    connectOptionWidgets();
}

void FinishingTab::layoutWidgets()
{
    const Qt::Alignment left = Qt::AlignLeft;

    // Kept as a member so hideBiFoldPrintSide can move rows within it.
    foldGrid = new QGridLayout;
    foldGrid->addWidget(butGroupSep, 0, 0, 1, 3, left);
    foldGrid->addWidget(newLine(this, QFrame::HLine), 1, 0, 1, 4);
    foldGrid->addWidget(lblTriFld, 2, 0, 1, 2, left);
    // Each switch spans two rows in column 0, beside its first setting in column 1.
    foldGrid->addWidget(chkButTriFld, 3, 0, 2, 1, left | Qt::AlignTop);
    foldGrid->addWidget(lblFldB, 3, 1, 1, 3, left);
    foldGrid->addWidget(cmbBxFldB, 4, 1, left);
    foldGrid->addWidget(lblFldC, 5, 1, 1, 3, left);
    foldGrid->addWidget(cmbBxFldC, 6, 1, left);
    foldGrid->addWidget(lblFldD, 7, 1, 1, 3, left);
    foldGrid->addWidget(cmbBxFldD, 8, 1, left);
    // Z-fold sits in column 0 under the tri-fold switch, beside the direction and sheet settings.
    foldGrid->addWidget(lblTriFldZ, 5, 0, left | Qt::AlignBottom);
    foldGrid->addWidget(chkButTriFldZ, 6, 0, 2, 1, left | Qt::AlignTop);
    foldGrid->addWidget(newLine(this, QFrame::HLine), 10, 0, 1, 4);
    foldGrid->addWidget(lblBiFld, 11, 0, 1, 2, left);
    foldGrid->addWidget(chkButBiFld, 12, 0, 2, 1, left | Qt::AlignTop);
    foldGrid->addWidget(cmbBxLblBiFld, 12, 1, left);
    foldGrid->addWidget(cmbBxBiFld, 13, 1, left);
    foldGrid->addWidget(lblBiFldSheets, 14, 1, left);
    foldGrid->addWidget(cmbBxFldA, 15, 1, left);
    foldGrid->addWidget(engrFoldSeparator, 17, 0, 1, 4);
    foldGrid->addWidget(lblHalfZFld, 18, 0, 1, 2, left);
    foldGrid->addWidget(chkButHalfZFld, 19, 0, 2, 1, left | Qt::AlignTop);
    // Column 3 and row 21 take the spare space and keep the rest packed top-left.
    foldGrid->setColumnStretch(3, 1);
    foldGrid->setRowStretch(21, 1);

    auto* right = new QGridLayout;
    right->addWidget(lblStaple, 0, 0, 1, 2, left | Qt::AlignBottom);
    right->addWidget(chkButStpl, 1, 0, 2, 1, left | Qt::AlignTop);
    right->addWidget(lblStpl, 1, 1, left);
    right->addWidget(cmbBxStpl, 2, 1, left);
    right->addWidget(lblScnt, 3, 1, left);
    right->addWidget(cmbBxScnt, 4, 1, left);
    right->addWidget(newLine(this, QFrame::HLine), 5, 0, 1, 4);
    right->addWidget(lblHolePunch, 6, 0, 1, 2, left);
    right->addWidget(lblPnch, 7, 1, 1, 2, left);
    right->addWidget(chkButPnch, 7, 0, 2, 1, left | Qt::AlignTop);
    right->addWidget(cmbBxPnch, 8, 1, left);
    right->addWidget(newLine(this, QFrame::HLine), 9, 0, 1, 4);
    right->addWidget(butGroupRot, 10, 0, 1, 2, left);
    right->setColumnStretch(3, 1);
    right->setRowStretch(16, 1);

    auto* box = new QHBoxLayout(this);
    box->addLayout(foldGrid);
    box->addWidget(newLine(this, QFrame::VLine));
    box->addLayout(right);
}

// ---------------------------------------------------------------------------
// Folds

void FinishingTab::markFold()
{
    // Without a current option set nothing is marked.
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return;
    const bool tri = chkButTriFld->isChecked();
    const bool bi = chkButBiFld->isChecked();
    const bool z = chkButTriFldZ->isChecked();
    const bool engineering = chkButHalfZFld->isChecked();
    // The number of fold switches now on, 0 to 4.
    const int checked = int(tri) + int(bi) + int(z) + int(engineering);

    // With none on, the six fold settings, FldA among them, take their own off choices, and the
    // four fold switch options take False.
    if (checked == 0) {
        // No fold: each fold setting takes its own off choice.
        for (const QString& keyword :
             {foldKeyword, triFoldSideKeyword, triFoldDirectionKeyword, triFoldSheetsKeyword,
              biFoldSideKeyword, biFoldSheetsKeyword}) {
            kOption* option = set->option(keyword);
            // A setting for which no off choice is found is left as it is.
            if (OptionChoice* off = ChoiceMeaning::offChoice(option))
                option->markChoice(off);
        }
        for (const QString& keyword :
             {biFoldSwitch, triFoldSwitch, zFoldSwitch, engineeringFoldSwitch})
            set->markOptionChoice(keyword, falseChoice);
        return;
    }
    if (checked > 1)
        return; // no single fold type: FldA stays as it is

    // The other fold types' switches are left alone.
    if (bi) {
        // E.g. only bi-fold on: FldA becomes Bifold and cBiFld True.
        set->markOptionChoice(foldKeyword, biFoldChoice);
        set->markOptionChoice(biFoldSwitch, trueChoice);
    } else if (tri) {
        set->markOptionChoice(foldKeyword, triFoldChoice);
        set->markOptionChoice(triFoldSwitch, trueChoice);
    } else if (z) {
        set->markOptionChoice(foldKeyword, zFoldChoice);
        set->markOptionChoice(zFoldSwitch, trueChoice);
    } else {
        set->markOptionChoice(foldKeyword, engineeringFoldChoice);
        set->markOptionChoice(engineeringFoldSwitch, trueChoice);
    }
}

void FinishingTab::checkFoldConstraints()
{
    const QList<QLabel*> captions = {lblTriFld, lblBiFld, lblTriFldZ, lblHalfZFld};
    // Marks the four fold captions only when all four switches are on together; any other state
    // clears those marks.
    bool all = true;
    for (SolCheckBoxButton* button : foldButtons())
        all = all && button->isChecked();
    for (QLabel* caption : captions) {
        if (all)
            addCustomConstraint(caption, caption);
        else
            removeCustomConstraint(caption);
    }
}

void FinishingTab::toggleTriFold(bool toggled)
{
    // Turning tri-fold off returns its three settings to their first entries; turning it on leaves
    // them alone.
    if (toggled)
        return;
    cmbBxFldC->setCurrentIndex(0);
    cmbBxFldD->setCurrentIndex(0);
    cmbBxFldB->setCurrentIndex(0);
}

void FinishingTab::toggleBiFold(bool toggled)
{
    // Also runs for the Z-fold and engineering fold switches, so turning any of them off resets
    // the bi-fold settings.
    if (toggled)
        return;
    cmbBxFldA->setCurrentIndex(0);
    cmbBxBiFld->setCurrentIndex(0);
}

void FinishingTab::togglePunch(bool toggled)
{
    // Turning punch off returns the punch method box to its first entry.
    if (!toggled)
        cmbBxPnch->setCurrentIndex(0);
}

void FinishingTab::toggleStaple(bool toggled)
{
    if (!toggled) {
        // Turning staple off returns both the location and the method box to their first entries.
        cmbBxStpl->setCurrentIndex(0);
        cmbBxScnt->setCurrentIndex(0);
        return;
    }
    // A printer with at most two staple methods chooses the method itself;
    // one without any has nothing to choose.
    kOption* method = currentOption(stapleMethodKeyword);
    // E.g. with two staple methods the box and its caption are disabled, with three they are
    // enabled; a printer without Scnt gets them disabled.
    const bool choosable = method && method->choiceCount() > 2;
    cmbBxScnt->setEnabled(choosable);
    lblScnt->setEnabled(choosable);
}

void FinishingTab::hideZFold()
{
    // The Z-fold and engineering fold rows, separator included, show only when the printer has the
    // foldUnitKeyword option.
    const bool unit = currentOption(foldUnitKeyword) != nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{lblTriFldZ, chkButTriFldZ, lblHalfZFld,
                                                           chkButHalfZFld, engrFoldSeparator})
        widget->setVisible(unit);
    // loadFold runs again so the switches' checked and enabled states match the new visibility.
    loadFold();
}

void FinishingTab::hideBiFoldPrintSide()
{
    const bool printSide = currentOption(biFoldSideKeyword) != nullptr;
    cmbBxLblBiFld->setVisible(printSide);
    cmbBxBiFld->setVisible(printSide);
    // Without a print side the number of sheets moves up beside the switch.
    const int row = printSide ? 14 : 12;
    // Each widget is taken out before it is placed at its new row: rows 12 and 13 without a print
    // side, 14 and 15 with one.
    foldGrid->removeWidget(lblBiFldSheets);
    foldGrid->removeWidget(cmbBxFldA);
    foldGrid->addWidget(lblBiFldSheets, row, 1, Qt::AlignLeft);
    foldGrid->addWidget(cmbBxFldA, row + 1, 1, Qt::AlignLeft);
    loadFold();
}

// ---------------------------------------------------------------------------
// Loading

void FinishingTab::prepareRefresh()
{
    // The buttons take the choice texts of this printer's PPD.
    ChoiceButtonNames::match(butGroupSep, currentOption(separationKeyword));
    ChoiceButtonNames::match(butGroupRot, currentOption(rotateKeyword));
}

void FinishingTab::refresh()
{
    // Blocked so these loads neither mark choices nor start constraint passes.
    blockOptionSignals(true);
    loadFold();
    loadStaple();
    loadPunch();
    loadRotate();
    loadSeparation();
    blockOptionSignals(false);

    Tab::refresh();

    // The base load set the switches from their own stored values; the
    // stored PPD choices decide (they are what the printer gets). Quietly:
    // no constraint pass runs inside a refresh.
    blockOptionSignals(true);
    // Visibility and the bi-fold rows depend on the printer, so they are redone on each refresh;
    // both calls end with loadFold.
    hideZFold();
    hideBiFoldPrintSide();
    loadStaple();
    loadPunch();
    // markSwitches runs after the switches hold their final states.
    markSwitches();
    CheckBoxMarkConstraintsWithSender(chkButPnch);
    CheckBoxMarkConstraintsWithSender(chkButStpl);
    // Called directly because its toggled signal is blocked here; it sets whether the staple
    // method box is enabled.
    toggleStaple(chkButStpl->isChecked());
    blockOptionSignals(false);
}

void FinishingTab::markSwitches()
{
    // Each switch's own option gets 1 or 0 through the base, then markFold sets FldA.
    for (SolCheckBoxButton* button :
         {chkButPnch, chkButStpl, chkButTriFld, chkButBiFld, chkButTriFldZ, chkButHalfZFld})
        markOptionFromWidget(button->isChecked() ? 1 : 0, button);
    CheckBoxMarkConstraintsWithSender(chkButTriFld);
    CheckBoxMarkConstraintsWithSender(chkButBiFld);
    markFold();
}

void FinishingTab::loadFold()
{
    const QList<QLabel*> captions = {lblTriFld, lblBiFld, lblTriFldZ, lblHalfZFld};
    // Without FldA every fold switch is disabled and unchecked and its caption greyed; the check
    // then clears the caption marks.
    if (!currentOption(foldKeyword)) {
        for (SolCheckBoxButton* button : foldButtons()) {
            button->setEnabled(false);
            button->setChecked(false);
        }
        for (QLabel* caption : captions)
            caption->setEnabled(false);
        checkFoldConstraints();
        return;
    }

    for (QWidget* widget :
         std::initializer_list<QWidget*>{chkButBiFld, lblBiFld, chkButTriFld, lblTriFld})
        widget->setEnabled(true);
    // Bi-fold and tri-fold need only FldA; Z-fold and engineering fold also need foldUnitKeyword.
    const bool unit = currentOption(foldUnitKeyword) != nullptr;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{chkButTriFldZ, lblTriFldZ, chkButHalfZFld, lblHalfZFld})
        widget->setEnabled(unit);

    const QString stored = storedValue(foldKeyword);
    // E.g. a stored Trifold checks only the tri-fold switch; a stored Zfold without the folding
    // unit checks none.
    chkButBiFld->setChecked(stored == biFoldChoice);
    chkButTriFld->setChecked(stored == triFoldChoice);
    // Without the folding unit these two are hidden: a stored Z-fold or
    // engineering fold must not reach the printer unseen.
    chkButTriFldZ->setChecked(unit && stored == zFoldChoice);
    chkButHalfZFld->setChecked(unit && stored == engineeringFoldChoice);
    // One stored value matches at most one switch, so this check always clears the caption marks
    // here.
    checkFoldConstraints();
}

bool FinishingTab::storedChoiceIsOn(const QString& keyword) const
{
    // Any stored choice of the printer's other than its off choice.
    kOption* option = currentOption(keyword);
    const QString stored = storedValue(keyword);
    OptionChoice* choice = option && !stored.isEmpty() ? option->choiceByKeyword(stored) : nullptr;
    // False when the option is missing, nothing is stored, the stored keyword is no choice of the
    // option, or the choice is its off choice.
    return choice && !ChoiceMeaning::isOff(choice);
}

void FinishingTab::loadStaple()
{
    // Off without the option, whatever is stored.
    chkButStpl->setChecked(currentOption(stapleKeyword) && storedChoiceIsOn(stapleKeyword));
}

void FinishingTab::loadPunch()
{
    if (!currentOption(punchKeyword)) {
        lblHolePunch->setEnabled(false);
        chkButPnch->setChecked(false);
        return;
    }
    lblHolePunch->setEnabled(true);
    chkButPnch->setChecked(storedChoiceIsOn(punchKeyword));
}

void FinishingTab::loadRotate()
{
    // With the option the base load sets the group; without it the first button, Off, is chosen.
    if (!currentOption(rotateKeyword))
        butGroupRot->setButton(0);
}

void FinishingTab::loadSeparation()
{
    kOption* separation = currentOption(separationKeyword);
    if (!separation) {
        // Without the option the Off button is chosen by its text.
        butGroupSep->selectButton(tr("Off"));
        return;
    }
    butGroupSep->setGroupEnabled(true);
    // The offset and rotate buttons are usable only when the PPD offers the Jog and Rot choices.
    butGroupSep->enableButton(rotateCopiesButton, separation->hasChoice(rotateCopiesChoice));
    butGroupSep->enableButton(offsetButton, separation->hasChoice(offsetChoice));
}

void FinishingTab::resetUnavailable()
{
    // Quietly: the printer has none of these options, so nothing is marked.
    blockOptionSignals(true);
    // Unchecked with signals blocked, so no fold choice is marked and the settings boxes keep
    // their entries.
    for (SolCheckBoxButton* button : foldButtons())
        button->setChecked(false);
    blockOptionSignals(false);
}

void FinishingTab::forcedChange(QWidget* widget)
{
    // Only the six switches are handled; any other forced widget is ignored.
    auto* button = qobject_cast<SolCheckBoxButton*>(widget);
    if (!button || !checkBoxButtons.contains(button))
        return;
    // The pass that forced the switch has marked its settings' "off"
    // choices already, and no pass may start inside it: the settings' boxes
    // are reset quietly.
    const QList<ComboBoxEx*> settings = {cmbBxFldB, cmbBxFldC, cmbBxFldD, cmbBxBiFld,
                                         cmbBxFldA, cmbBxPnch, cmbBxStpl, cmbBxScnt};
    QList<bool> wasBlocked;
    // blockSignals returns the earlier state, which is restored below, so a box that was already
    // blocked stays blocked.
    for (ComboBoxEx* box : settings)
        wasBlocked.append(box->blockSignals(true));

    const bool on = button->isChecked();
    if (button == chkButPnch) {
        togglePunch(on);
    } else if (button == chkButStpl) {
        toggleStaple(on);
    } else {
        // Any fold switch redoes the fold choice and the caption marks, then resets the tri-fold
        // or bi-fold settings; the Z-fold and engineering switches reset the bi-fold ones, as
        // their connections do.
        markFold();
        checkFoldConstraints();
        if (button == chkButTriFld)
            toggleTriFold(on);
        else
            toggleBiFold(on);
    }

    for (int i = 0; i < settings.size(); ++i)
        settings.at(i)->blockSignals(wasBlocked.at(i));
}

// ---------------------------------------------------------------------------
// Marks

void FinishingTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The fold captions carry only the tab's own marks.
    for (QLabel* caption : {lblTriFld, lblBiFld, lblTriFldZ, lblHalfZFld})
        clearCaptionMark(caption);
}

// ---------------------------------------------------------------------------
// Collecting values

QHash<QString, QString> FinishingTab::collectValues()
{
    // The member is filled afresh on each call and also returned by value.
    collectedValues.clear();
    // Pass one: each registered widget whose keyword is an option of this printer gives its value,
    // when it has one.
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }

    // Pass two: FldA comes from the switches, checked in the order bi, tri, engineering, Z, so
    // bi-fold and tri-fold both on give Bifold. With none on, FldA takes its off keyword.
    if (kOption* fold = currentOption(foldKeyword)) {
        QString value;
        if (chkButBiFld->isChecked())
            value = biFoldChoice;
        else if (chkButTriFld->isChecked())
            value = triFoldChoice;
        else if (chkButHalfZFld->isChecked())
            value = engineeringFoldChoice;
        else if (chkButTriFldZ->isChecked())
            value = zFoldChoice;
        else
            value = ChoiceMeaning::offKeyword(fold);
        // An empty off keyword leaves FldA out.
        if (!value.isEmpty())
            collectedValues.insert(foldKeyword, value);
    }

    // A switch that is off: its settings say "no staple, no punch, no fold".
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        // Pass three: each dependent box of an off switch overrides what pass one gave it.
        for (QWidget* dependent : button->dependents()) {
            const QString keyword = keywordOfWidget(dependent);
            kOption* option = currentOption(keyword);
            if (!option)
                continue; // captions are not bound
            // Without any off choice the printer's own default applies.
            if (OptionChoice* off = offChoiceOf(button, dependent, option))
                collectedValues.insert(keyword, off->keyword());
            else
                collectedValues.remove(keyword);
        }
    }
    return collectedValues;
}
