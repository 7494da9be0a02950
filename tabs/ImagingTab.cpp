#include "tabs/ImagingTab.h"

#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/ChoiceButtonNames.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolButtonGroup.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString trapKeyword = QStringLiteral("Trap");
const QString glossKeyword = QStringLiteral("SVGlossmode");
const QString cieKeyword = QStringLiteral("CIE");
const QString screenKeyword = QStringLiteral("KSCREENMODE");
const QString resolutionKeyword = QStringLiteral("Resolution");
const QString tonerKeyword = QStringLiteral("Tnlt");
// The level list is bound under a keyword no printer has: it only shares the
// generic signal blocking and connections; the tab marks Tnlt itself.
const QString tonerLevelKeyword = QStringLiteral("cTnlt");
const QString colorModelKeyword = QStringLiteral("ColorModel");
const QString colorAdjustKeyword = QStringLiteral("Cadj");
const QString monoAdjustKeyword = QStringLiteral("Madj");
const QString reproductionKeyword = QStringLiteral("Crep");
const QString conversionKeyword = QStringLiteral("RCM");
const QString smoothingKeyword = QStringLiteral("Smoothing");
const QString grayKeyword = QStringLiteral("GBTn");
const QString moireKeyword = QStringLiteral("KMoirePrevention");

// Button positions in their groups (the order they are added in).
const int tonerOffButton = 0;
const int tonerOnButton = 1;
const int fullColorButton = 0;
const int blackAndWhiteButton = 1;

// The level that stands for "On" without a level of its own: the third.
const int middleLevel = 3;

const int comboWidth = 175;

// Object names are the look-up keys; screen readers hear the captions.
ComboBoxEx* newComboBox(QWidget* parent, const QString& objectName, bool fixedWidth = true)
{
    auto* box = new ComboBoxEx(parent);
    box->setObjectName(objectName);
    if (fixedWidth)
        box->setFixedWidth(comboWidth);
    return box;
}

QLabel* newCaption(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QCheckBox* newCheckBox(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(objectName);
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

bool isColorChoice(const OptionChoice* choice)
{
    return choice && ChoiceMeaning::isColour(choice->keyword());
}

// Toner saving switched off: the option's off choice (Off, False...), else
// its first choice.
OptionChoice* tonerOffChoice(const kOption* toner)
{
    if (!toner || toner->choiceCount() == 0)
        return nullptr;
    OptionChoice* off = ChoiceMeaning::offChoice(toner);
    return off ? off : toner->choices().constFirst();
}

// The saving levels: every choice but the off one and a bare "on" (On, True).
QList<OptionChoice*> tonerLevels(const kOption* toner)
{
    QList<OptionChoice*> levels;
    if (!toner)
        return levels;
    const OptionChoice* off = tonerOffChoice(toner);
    const OptionChoice* on = ChoiceMeaning::onChoice(toner);
    for (OptionChoice* choice : toner->choices()) {
        if (choice != off && choice != on)
            levels.append(choice);
    }
    return levels;
}

// A printer that offers a choice of levels shows them in a list.
bool hasLevelList(const kOption* toner)
{
    return tonerLevels(toner).size() > 1;
}

// Toner saving switched on without a level: the bare "on" choice, else the
// only choice besides off.
OptionChoice* tonerOnChoice(const kOption* toner)
{
    if (OptionChoice* on = ChoiceMeaning::onChoice(toner))
        return on;
    const QList<OptionChoice*> levels = tonerLevels(toner);
    return levels.isEmpty() ? nullptr : levels.constFirst();
}

// The level shown when nothing else is: the third, else the middle one.
OptionChoice* tonerMiddleLevel(const kOption* toner)
{
    if (OptionChoice* third = ChoiceMeaning::choiceOfLevel(toner, middleLevel))
        return third;
    const QList<OptionChoice*> levels = tonerLevels(toner);
    return levels.isEmpty() ? nullptr : levels.at(levels.size() / 2);
}

// Whether the stored (or default) choice `keyword` saves toner: any choice of
// the printer's but the off one.
bool savesToner(const kOption* toner, const QString& keyword)
{
    const OptionChoice* choice =
        toner && !keyword.isEmpty() ? toner->choiceByKeyword(keyword) : nullptr;
    return choice && choice != tonerOffChoice(toner);
}
} // namespace

ImagingTab::ImagingTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

void ImagingTab::build()
{
    createWidgets();
    connectOptionWidgets();
    layoutWidgets();
}

void ImagingTab::setTabName()
{
    name = tr("Imaging");
}

QIcon ImagingTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-imaging"));
}

QIcon ImagingTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-imaging-constraint"));
}

bool ImagingTab::isAvailable() const
{
    // Toner saving and the adjustment switches are options of this tab too,
    // though no widget is bound to them generically.
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (currentOption(it.key()))
            return true;
    }
    return currentOption(tonerKeyword) || currentOption(colorAdjustKeyword) ||
           currentOption(monoAdjustKeyword);
}

// ---------------------------------------------------------------------------
// Widgets and layout

void ImagingTab::createWidgets()
{
    name = tr("Imaging");

    iconTrapping = newCaption(this, QString(), QStringLiteral("iconTrapping"));
    iconTrapping->setPixmap(QPixmap(QStringLiteral(":/icons/print-quality")));
    lblPrintQuality =
        newCaption(this, tr("Print quality") + QLatin1Char(':'), QStringLiteral("lblPrintQuality"));
    lblTrap = newCaption(this, tr("Trapping") + QLatin1Char(':'), QStringLiteral("lblTrap"));
    cmbBxTrap = newComboBox(this, QStringLiteral("cmbBxTrap"));
    chkBxSVGlossMode = newCheckBox(this, tr("Gloss mode"), QStringLiteral("chkBxSVGlossMode"));
    lblCIE = newCaption(this, tr("CIE optimization") + QLatin1Char(':'), QStringLiteral("lblCIE"));
    cmbBxCIE = newComboBox(this, QStringLiteral("cmbBxCIE"));
    lblSVSCREENMODE = newCaption(this, tr("Halftone screen") + QLatin1Char(':'),
                                 QStringLiteral("lblSVSCREENMODE"));
    cmbBxSVSCREENMODE = newComboBox(this, QStringLiteral("cmbBxSVSCREENMODE"));
    lblResolution =
        newCaption(this, tr("Resolution") + QLatin1Char(':'), QStringLiteral("lblResolution"));
    cmbBxResolution = newComboBox(this, QStringLiteral("cmbBxResolution"));

    butGroupTnlt = new SolButtonGroup(this, tr("TonerLite") + QLatin1Char(':'));
    butGroupTnlt->setObjectName(QStringLiteral("butGroupTnlt"));
    butGroupTnlt->addButton(tr("Off"), QStringLiteral(":/icons/tonerlite-off"));
    butGroupTnlt->addButton(tr("On"), QStringLiteral(":/icons/tonerlite-on"));
    cmbBxTnlt = newComboBox(this, QStringLiteral("cmbBxTnlt"), false);
    lblTnltLevel =
        newCaption(this, tr("Saving level") + QLatin1Char(':'), QStringLiteral("lblTnltLevel"));
    registerSignalWidget(butGroupTnlt);

    butGroupColorModel = new SolButtonGroup(this, tr("Color") + QLatin1Char(':'));
    ChoiceButtonNames::addButton(butGroupColorModel, tr("Full color"), QStringLiteral("Full color"),
                                 QStringLiteral(":/icons/color"));
    ChoiceButtonNames::addButton(butGroupColorModel, tr("Black & white"),
                                 QStringLiteral("Black & white"),
                                 QStringLiteral(":/icons/monochrome"));
    // The choices behind the buttons when the PPD words them otherwise.
    butGroupColorModel->setButtonKeywords(fullColorButton,
                                          {QStringLiteral("CMYK"), QStringLiteral("RGB")});
    butGroupColorModel->setButtonKeyword(blackAndWhiteButton, QStringLiteral("Gray"));

    lblAdjustment =
        newCaption(this, tr("Adjustment") + QLatin1Char(':'), QStringLiteral("lblAdjustment"));
    butAdjustment = new QPushButton(tr("Settings..."), this);
    butAdjustment->setObjectName(QStringLiteral("butAdjustment"));
    lblCrep =
        newCaption(this, tr("Color reproduction") + QLatin1Char(':'), QStringLiteral("lblCrep"));
    cmbBxCrep = newComboBox(this, QStringLiteral("cmbBxCrep"));
    lblRCM = newCaption(this, tr("Color conversion") + QLatin1Char(':'), QStringLiteral("lblRCM"));
    cmbBxRCM = newComboBox(this, QStringLiteral("cmbBxRCM"));
    chkBxSmoothing = newCheckBox(this, tr("KIR"), QStringLiteral("chkBxSmoothing"));
    chkBxGBTn = newCheckBox(this, tr("Print grays with black toner"), QStringLiteral("chkBxGBTn"));
    chkBxKMoirePrevention =
        newCheckBox(this, tr("Moire Prevention"), QStringLiteral("chkBxKMoirePrevention"));

    SpokenName::link(lblTrap, cmbBxTrap);
    SpokenName::link(lblCIE, cmbBxCIE);
    SpokenName::link(lblSVSCREENMODE, cmbBxSVSCREENMODE);
    SpokenName::link(lblResolution, cmbBxResolution);
    SpokenName::link(lblCrep, cmbBxCrep);
    SpokenName::link(lblRCM, cmbBxRCM);
    SpokenName::link(lblTnltLevel, cmbBxTnlt);

    adjustment = new adjustmentDialog(this);
    mono = new monoDialog(this);

    optionWidgets.insert(trapKeyword, cmbBxTrap);
    optionWidgets.insert(glossKeyword, chkBxSVGlossMode);
    optionWidgets.insert(cieKeyword, cmbBxCIE);
    optionWidgets.insert(screenKeyword, cmbBxSVSCREENMODE);
    optionWidgets.insert(resolutionKeyword, cmbBxResolution);
    optionWidgets.insert(tonerLevelKeyword, cmbBxTnlt);
    optionWidgets.insert(colorModelKeyword, butGroupColorModel);
    optionWidgets.insert(reproductionKeyword, cmbBxCrep);
    optionWidgets.insert(conversionKeyword, cmbBxRCM);
    optionWidgets.insert(smoothingKeyword, chkBxSmoothing);
    optionWidgets.insert(grayKeyword, chkBxGBTn);
    optionWidgets.insert(moireKeyword, chkBxKMoirePrevention);

    optionLabels.insert(trapKeyword, lblTrap);
    optionLabels.insert(glossKeyword, chkBxSVGlossMode);
    optionLabels.insert(cieKeyword, lblCIE);
    optionLabels.insert(screenKeyword, lblSVSCREENMODE);
    optionLabels.insert(tonerKeyword, butGroupTnlt);
    optionLabels.insert(colorModelKeyword, butGroupColorModel);
    optionLabels.insert(colorAdjustKeyword, lblAdjustment);
    optionLabels.insert(reproductionKeyword, lblCrep);
    optionLabels.insert(conversionKeyword, lblRCM);
    optionLabels.insert(smoothingKeyword, chkBxSmoothing);
    optionLabels.insert(grayKeyword, chkBxGBTn);
    optionLabels.insert(moireKeyword, chkBxKMoirePrevention);

    // The tab's own reactions come before the generic marking and the
    // constraint pass, which then see the whole change.
    connect(butGroupTnlt, SIGNAL(buttonClicked(int)), this, SLOT(tonerliteButtonToggled()));
    requestPassOn(butGroupTnlt, SIGNAL(buttonClicked(int)));
    connect(cmbBxTnlt, SIGNAL(currentIndexChanged(int)), this, SLOT(tonerliteComboBoxChanged()));
    requestPassOn(cmbBxTnlt, SIGNAL(currentIndexChanged(int)));
    connect(butAdjustment, &QPushButton::clicked, this, &ImagingTab::showAdjustmentDialog);
    connect(butGroupColorModel, qOverload<int>(&SolButtonGroup::buttonClicked), this,
            &Tab::colorModeToggled, Qt::UniqueConnection);
    connect(butGroupColorModel, SIGNAL(buttonClicked(int)), this, SLOT(clearDialogSettings()));
    // OK in an adjustment window marks its switches: their constraints count.
    requestPassOn(adjustment, SIGNAL(accepted()));
    requestPassOn(mono, SIGNAL(accepted()));
}

void ImagingTab::layoutWidgets()
{
    const Qt::Alignment captionAlignment = Qt::AlignLeft | Qt::AlignBottom;
    const Qt::Alignment boxAlignment = Qt::AlignLeft | Qt::AlignTop;

    auto* left = new QGridLayout;
    left->addWidget(iconTrapping, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    const QList<QWidget*> leftColumn = {
        lblPrintQuality, lblTrap,         cmbBxTrap,         chkBxSVGlossMode, lblCIE,
        cmbBxCIE,        lblSVSCREENMODE, cmbBxSVSCREENMODE, lblResolution,    cmbBxResolution};
    for (int row = 0; row < leftColumn.size(); ++row) {
        QWidget* widget = leftColumn.at(row);
        const bool caption = qobject_cast<QLabel*>(widget) != nullptr;
        left->addWidget(widget, row, 1, 1, 2, caption ? captionAlignment : boxAlignment);
    }
    left->addWidget(newLine(this, QFrame::HLine), 10, 0, 1, 6);
    left->addWidget(butGroupTnlt, 11, 0, 1, 6, Qt::AlignVCenter | Qt::AlignLeft);
    // The level list lines up under the toner buttons with the boxes above,
    // with its own caption, whatever the length of the toner caption.
    left->addWidget(lblTnltLevel, 12, 1, 1, 5, captionAlignment);
    left->addWidget(cmbBxTnlt, 13, 1, 1, 2, boxAlignment);
    left->setColumnStretch(5, 1);
    left->setRowStretch(17, 1);

    auto* right = new QGridLayout;
    right->addWidget(butGroupColorModel, 0, 1, 1, 2, Qt::AlignLeft);
    right->addWidget(newLine(this, QFrame::HLine), 1, 0, 1, 4);
    // Captions may use the column's whole width.
    right->addWidget(lblAdjustment, 2, 1, 1, 3, captionAlignment);
    right->addWidget(butAdjustment, 3, 1, boxAlignment);
    right->addWidget(lblCrep, 4, 1, 1, 3, captionAlignment);
    right->addWidget(cmbBxCrep, 5, 1, boxAlignment);
    right->addWidget(lblRCM, 6, 1, 1, 3, captionAlignment);
    right->addWidget(cmbBxRCM, 7, 1, boxAlignment);
    right->addWidget(newLine(this, QFrame::HLine), 8, 0, 1, 4);
    right->addWidget(chkBxSmoothing, 10, 1, Qt::AlignLeft);
    right->addWidget(chkBxGBTn, 11, 1, 1, 3, Qt::AlignLeft);
    right->addWidget(chkBxKMoirePrevention, 12, 1, 1, 3, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(14, 1);

    // The page frames the tab; the box adds no margins of its own, so the
    // longest captions of both columns fit side by side in every language.
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(left);
    box->addWidget(newLine(this, QFrame::VLine));
    box->addLayout(right);
}

void ImagingTab::retranslateUi()
{
    lblAdjustment->setText(tr("Adjustment") + QLatin1Char(':'));
    butAdjustment->setText(tr("Settings..."));
    lblResolution->setText(tr("Resolution") + QLatin1Char(':'));
}

// ---------------------------------------------------------------------------
// Loading

void ImagingTab::prepareRefresh()
{
    kOption* colorModel = currentOption(colorModelKeyword);
    ChoiceButtonNames::match(butGroupColorModel, colorModel);
    // The buttons stand for this printer's colour and grey choices.
    ChoiceButtonNames::matchColourModes(butGroupColorModel, colorModel, fullColorButton,
                                        blackAndWhiteButton);
}

void ImagingTab::refresh()
{
    blockOptionSignals(true);
    setTabName();
    customConstraints.clear();
    prepareRefresh();
    clearConstraintMarks();
    updateOptionLabels();

    updateAdjustmentAvailability();
    adjustment->loadStoredSettings();
    mono->loadStoredSettings();

    iconTrapping->setEnabled(true);
    lblPrintQuality->setEnabled(true);
    lblResolution->setEnabled(true);

    loadOptions();
    loadTonerLite();
    loadResolution();
    loadColorModel();

    markAllOptions();
    blockOptionSignals(false);
}

void ImagingTab::updateAdjustmentAvailability()
{
    const bool exists = currentOption(colorAdjustKeyword) || currentOption(monoAdjustKeyword);
    // A raster or PDF filter does not take the adjustments: the
    // windows are not offered, and the button says why.
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    const bool taken = !set || !set->usesRasterOrPdfFilter();
    butAdjustment->setEnabled(exists && taken);
    lblAdjustment->setEnabled(exists && taken);
    setReasonToolTip(butAdjustment, exists && !taken ? adjustmentNotTakenText() : QString());
}

QString ImagingTab::adjustmentNotTakenText()
{
    return tr("This printer's driver does not take adjustments.");
}

void ImagingTab::loadTonerLite()
{
    kOption* toner = currentOption(tonerKeyword);
    if (!toner) {
        butGroupTnlt->setGroupEnabled(false);
        cmbBxTnlt->hide();
        lblTnltLevel->hide();
        butGroupTnlt->setButton(tonerOffButton);
        return;
    }
    butGroupTnlt->setGroupEnabled(true);

    // The list first: switching on marks the level it shows.
    const bool levelList = hasLevelList(toner);
    cmbBxTnlt->setVisible(levelList);
    lblTnltLevel->setVisible(levelList);
    cmbBxTnlt->clear();
    if (levelList) {
        for (OptionChoice* level : tonerLevels(toner))
            ComboBoxEx::addChoiceItem(cmbBxTnlt, level->text(), level->keyword());
        cmbBxTnlt->setCurrentIndex(qMax(0, itemOfChoice(cmbBxTnlt, tonerMiddleLevel(toner))));
    }

    const QString stored = storedValue(tonerKeyword);
    OptionChoice* fallback = toner->defaultChoice();
    QString level;
    // A bare "On" stored for a printer with levels means its middle
    // level.
    if (savesToner(toner, stored) || ChoiceMeaning::isOnKeyword(stored))
        level = stored;
    else if (stored.isEmpty() && fallback && savesToner(toner, fallback->keyword()))
        level = fallback->keyword();
    if (!level.isEmpty()) {
        selectComboKeyword(cmbBxTnlt, level);
        butGroupTnlt->setButton(tonerOnButton);
    } else {
        butGroupTnlt->setButton(tonerOffButton);
    }
    tonerliteButtonToggled();
}

void ImagingTab::loadResolution()
{
    if (currentOption(resolutionKeyword))
        return;
    cmbBxResolution->clear();
    cmbBxResolution->addItem(tr("600 dpi"));
}

void ImagingTab::loadColorModel()
{
    applyColorModelRule(butGroupColorModel, blackAndWhiteButton);
}

void ImagingTab::showSingleColorMode()
{
    showSingleColorModel(butGroupColorModel, blackAndWhiteButton);
}

// ---------------------------------------------------------------------------
// Toner saving

void ImagingTab::tonerliteButtonToggled()
{
    kOption* toner = currentOption(tonerKeyword);
    if (!toner)
        return;
    const bool levelList = hasLevelList(toner);
    if (butGroupTnlt->checkedIndex() == tonerOnButton) {
        cmbBxTnlt->setEnabled(levelList);
        lblTnltLevel->setEnabled(levelList);
        if (levelList)
            markShownLevel();
        else if (OptionChoice* on = tonerOnChoice(toner))
            toner->markChoice(on);
    } else if (butGroupTnlt->checkedIndex() == tonerOffButton) {
        cmbBxTnlt->setEnabled(false);
        lblTnltLevel->setEnabled(false);
        if (levelList) {
            // Quietly: the list is off, and the click runs its own
            // pass.
            const QSignalBlocker blocker(cmbBxTnlt);
            cmbBxTnlt->setCurrentIndex(qMax(0, itemOfChoice(cmbBxTnlt, tonerMiddleLevel(toner))));
        }
        if (OptionChoice* off = tonerOffChoice(toner))
            toner->markChoice(off);
    }
}

void ImagingTab::tonerliteComboBoxChanged()
{
    if (!cmbBxTnlt->isEnabledTo(this))
        return;
    markShownLevel();
}

void ImagingTab::markShownLevel()
{
    kOption* toner = currentOption(tonerKeyword);
    if (!toner || !cmbBxTnlt->isEnabledTo(this) || butGroupTnlt->checkedIndex() != tonerOnButton)
        return;
    if (OptionChoice* level = choiceOfItem(cmbBxTnlt, cmbBxTnlt->currentIndex(), toner))
        toner->markChoice(level);
}

// ---------------------------------------------------------------------------
// Constraints and marks

bool ImagingTab::enableOptions()
{
    const bool changed = Tab::enableOptions();
    kOption* toner = currentOption(tonerKeyword);
    const OptionChoice* off = tonerOffChoice(toner);
    if (!off)
        return changed;
    if (!off->isConstrained()) {
        if (!butGroupTnlt->isEnabledTo(this))
            butGroupTnlt->setGroupEnabled(true);
        return changed;
    }
    // Toner saving cannot be switched off (a print-management
    // policy).
    butGroupTnlt->setGroupEnabled(false);
    butGroupTnlt->setCaptionColor(butGroupTnlt->normalLabelColor());
    if (butGroupTnlt->checkedIndex() != tonerOffButton)
        return changed;
    butGroupTnlt->setButton(tonerOnButton);
    tonerliteButtonToggled(); // marks the level shown, or the bare
                              // "on"
    return true;
}

bool ImagingTab::enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option)
{
    const bool changed = Tab::enableOptionsForButtonGroup(button_group, option);
    if (!option || option->keyword() != colorModelKeyword)
        return changed;
    if (option->choiceCount() == 1) {
        showSingleColorMode();
    } else if (option->markedChoice()) {
        // The group shows the mode the model holds (an RGB choice
        // is full colour too); a group already showing it is left
        // alone.
        const int shown =
            isColorChoice(option->markedChoice()) ? fullColorButton : blackAndWhiteButton;
        if (button_group->checkedIndex() != shown)
            button_group->setButton(shown);
    }
    return changed;
}

void ImagingTab::forcedChange(QWidget* widget)
{
    if (widget == butGroupColorModel)
        clearDialogSettings();
}

void ImagingTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    if (butGroupColorModel->isEnabled())
        butGroupColorModel->setConstraintMark(false);
}

// ---------------------------------------------------------------------------
// The adjustment windows

void ImagingTab::showAdjustmentDialog()
{
    if (butGroupColorModel->checkedIndex() == blackAndWhiteButton)
        mono->exec();
    else
        adjustment->exec();
}

void ImagingTab::clearDialogSettings(int selection)
{
    if (selection != 0)
        adjustment->resetStates();
    else
        mono->resetStates();
}

void ImagingTab::clearDialogSettings()
{
    // Black & white clears the colour adjustments, full colour the
    // monochrome ones.
    clearDialogSettings(butGroupColorModel->checkedIndex());
}

// ---------------------------------------------------------------------------
// Collecting values

QHash<QString, QString> ImagingTab::collectValues()
{
    collectedValues.clear();
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }

    kOption* colorModel = currentOption(colorModelKeyword);
    if (!colorModel)
        collectedValues.insert(colorModelKeyword, QStringLiteral("Gray"));

    if (kOption* toner = currentOption(tonerKeyword)) {
        // The printer's own keywords: Off or False, the level
        // shown, On or True.
        const OptionChoice* choice = nullptr;
        if (butGroupTnlt->checkedIndex() == tonerOffButton)
            choice = tonerOffChoice(toner);
        else if (hasLevelList(toner))
            choice = choiceOfItem(cmbBxTnlt, cmbBxTnlt->currentIndex(), toner);
        else
            choice = tonerOnChoice(toner);
        if (choice)
            collectedValues.insert(tonerKeyword, choice->keyword());
    }

    // The adjustment keywords are understood by the PostScript
    // filter only.
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (set && !set->usesRasterOrPdfFilter()) {
        if (colorModel) {
            for (const auto& setting : adjustment->collectSettings())
                collectedValues.insert(setting.first, setting.second);
        }
        for (const auto& setting : mono->collectSettings())
            collectedValues.insert(setting.first, setting.second);
    }
    return collectedValues;
}
