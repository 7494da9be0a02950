/*
 * Builds the "Basic" tab, with combo boxes for page size, media type, source and destination and
 * button groups for collate, duplex and colour. Each control is registered in optionWidgets, and
 * each caption in optionLabels, under its option keyword, so the shared Tab code can load, enable,
 * mark and collect them by keyword. build() runs createWidgets, connectOptionWidgets and
 * layoutWidgets in that order. refresh() reloads everything with option signals blocked and then
 * applies the colour and duplex rules on top. collectValues copies the chosen page size onto its
 * companion keywords.
 */
#include "tabs/GeneralTab.h"

#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/ChoiceButtonNames.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolButtonGroup.h"
#include "ui/SpokenName.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Keys shared by optionWidgets, optionLabels, currentOption and collectedValues; a typo here would
// stop that control from loading or being collected.
const QString pageSizeKeyword = QStringLiteral("PageSize");
const QString mediaTypeKeyword = QStringLiteral("MediaType");
const QString inputSlotKeyword = QStringLiteral("InputSlot");
const QString outputBinKeyword = QStringLiteral("OutputBin");
const QString collateKeyword = QStringLiteral("Coll");
const QString duplexKeyword = QStringLiteral("Duplex");
const QString colorModelKeyword = QStringLiteral("ColorModel");

// The keywords that always carry the same choice as the page size.
const QStringList pageSizeCompanions = {
    QStringLiteral("PageRegion"), QStringLiteral("ImageableArea"), QStringLiteral("PaperDimension"),
    QStringLiteral("MediaSize")};

// Button positions in their groups (the order they are added in).
const int duplexOffButton = 0;
// Passed as the grey button to the base-class colour rules in applyColorRule and
// showSingleColorMode, and to matchColourModes as the grey position.
const int blackAndWhiteButton = 1;

// Every combo box gets this fixed width, so the left column lines up whatever the choice texts;
// colorGroupWidth is only a minimum.
const int comboWidth = 215;
const int colorGroupWidth = 200;

// Extra room above and below the duplex and colour rows; the buttons keep the
// flat look of every button group.
const QString spacedGroupStyle =
    QStringLiteral("SolButtonGroup{ margin-top: 8px; margin-bottom: 8px } "
                   "QPushButton { border: none; outline: none; } ") +
    SolButtonGroup::focusFrameStyle();

// Object names are the look-up keys; screen readers hear the captions.
ComboBoxEx* newComboBox(QWidget* parent, const QString& objectName)
{
    // Fixed width plus object name only; items are added later, when options load.
    auto* box = new ComboBoxEx(parent);
    box->setObjectName(objectName);
    box->setFixedWidth(comboWidth);
    return box;
}

QLabel* newCaption(QWidget* parent, const QString& text, const QString& objectName,
                   QWidget* control)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    SpokenName::link(label, control);
    return label;
}

// Plain separators that take no focus, so Tab-key traversal never stops on them.
QFrame* newLine(QWidget* parent, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}
} // namespace

GeneralTab::GeneralTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

// createWidgets must run first, because connectOptionWidgets works from the optionWidgets it
// fills. UniqueConnection stops a second build from connecting the same slot twice.
void GeneralTab::build()
{
    createWidgets();
    connectOptionWidgets();
    layoutWidgets();

    // After the tab's own handling: the model is marked before these run.
    connect(butGroupColorModelGeneral, qOverload<int>(&SolButtonGroup::buttonClicked), this,
            &Tab::colorModeToggled, Qt::UniqueConnection);
    // A media type change also tells listeners that cover sources may have changed.
    connect(cmbBxMediaType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Tab::coverSourcesChanged, Qt::UniqueConnection);
}

void GeneralTab::setTabName()
{
    name = tr("Basic");
}

QIcon GeneralTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-basic"));
}

QIcon GeneralTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-basic-constraint"));
}

bool GeneralTab::isAvailable() const
{
    // The tab is offered only while an option set is current; all loading goes through
    // currentOption.
    return PrinterOptionSet::currentOptionSet() != nullptr;
}

// ---------------------------------------------------------------------------
// Widgets and layout

void GeneralTab::createWidgets()
{
    // The title is set here too, so a direct call to createWidgets still leaves the tab named.
    name = tr("Basic");

    cmbBxPageSize = newComboBox(this, QStringLiteral("cmbBxPageSize"));
    lblPageSize = newCaption(this, tr("Media size") + QLatin1Char(':'),
                             QStringLiteral("lblPageSize"), cmbBxPageSize);
    cmbBxMediaType = newComboBox(this, QStringLiteral("cmbBxMediaType"));
    lblMediaType = newCaption(this, tr("Media type") + QLatin1Char(':'),
                              QStringLiteral("lblMediaType"), cmbBxMediaType);
    cmbBxInputSlot = newComboBox(this, QStringLiteral("cmbBxInputSlot"));
    lblInputSlot = newCaption(this, tr("Source") + QLatin1Char(':'), QStringLiteral("lblInputSlot"),
                              cmbBxInputSlot);
    cmbBxOutputBin = newComboBox(this, QStringLiteral("cmbBxOutputBin"));
    lblOutputBin = newCaption(this, tr("Destination") + QLatin1Char(':'),
                              QStringLiteral("lblOutputBin"), cmbBxOutputBin);

    // Collate buttons in order: 0 = Off, 1 = On; setButtonKeyword below relies on these indexes.
    butGroupCol = new SolButtonGroup(this, tr("Collate") + QLatin1Char(':'));
    butGroupCol->setObjectName(QStringLiteral("butGroupCol"));
    ChoiceButtonNames::addButton(butGroupCol, tr("Off"), QStringLiteral("Off"),
                                 QStringLiteral(":/icons/collate-off"));
    ChoiceButtonNames::addButton(butGroupCol, tr("On"), QStringLiteral("On"),
                                 QStringLiteral(":/icons/collate-on"));

    butGroupDuplex = new SolButtonGroup(this, tr("Duplex") + QLatin1Char(':'));
    butGroupDuplex->setObjectName(QStringLiteral("butGroupDuplex"));
    ChoiceButtonNames::addButton(butGroupDuplex, tr("Off"), QStringLiteral("Off"),
                                 QStringLiteral(":/icons/duplex-off"));
    ChoiceButtonNames::addButton(butGroupDuplex, tr("Long edge"), QStringLiteral("Long edge"),
                                 QStringLiteral(":/icons/duplex-long"));
    ChoiceButtonNames::addButton(butGroupDuplex, tr("Short edge"), QStringLiteral("Short edge"),
                                 QStringLiteral(":/icons/duplex-short"));

    butGroupColorModelGeneral = new SolButtonGroup(this, tr("Color") + QLatin1Char(':'));
    butGroupColorModelGeneral->setObjectName(QStringLiteral("butGroupColorModelGeneral"));
    // At least as wide as the other rows; wider when its caption needs it.
    butGroupColorModelGeneral->setMinimumWidth(colorGroupWidth);
    ChoiceButtonNames::addButton(butGroupColorModelGeneral, tr("Full color"),
                                 QStringLiteral("Full color"), QStringLiteral(":/icons/color"));
    ChoiceButtonNames::addButton(butGroupColorModelGeneral, tr("Black & white"),
                                 QStringLiteral("Black & white"),
                                 QStringLiteral(":/icons/monochrome"));

    // The choices behind the buttons when the PPD words them otherwise (or
    // in a language of its own).
    butGroupCol->setButtonKeyword(0, QStringLiteral("False"));
    // Each index maps to a PPD choice, so duplex button 1 ("Long edge") matches a printer choice
    // of DuplexNoTumble. Colour button 0 accepts either CMYK or RGB.
    butGroupCol->setButtonKeyword(1, QStringLiteral("True"));
    butGroupDuplex->setButtonKeyword(0, QStringLiteral("None"));
    butGroupDuplex->setButtonKeyword(1, QStringLiteral("DuplexNoTumble"));
    butGroupDuplex->setButtonKeyword(2, QStringLiteral("DuplexTumble"));
    butGroupColorModelGeneral->setButtonKeywords(0,
                                                 {QStringLiteral("CMYK"), QStringLiteral("RGB")});
    butGroupColorModelGeneral->setButtonKeyword(1, QStringLiteral("Gray"));

    // Every option control is registered; the base class finds the widget for a keyword through
    // this map.
    optionWidgets.insert(pageSizeKeyword, cmbBxPageSize);
    optionWidgets.insert(mediaTypeKeyword, cmbBxMediaType);
    optionWidgets.insert(inputSlotKeyword, cmbBxInputSlot);
    optionWidgets.insert(outputBinKeyword, cmbBxOutputBin);
    optionWidgets.insert(collateKeyword, butGroupCol);
    optionWidgets.insert(duplexKeyword, butGroupDuplex);
    optionWidgets.insert(colorModelKeyword, butGroupColorModelGeneral);

    // The colour group has no entry here, so its constraint mark is handled directly in
    // clearConstraintMarks.
    optionLabels.insert(pageSizeKeyword, lblPageSize);
    optionLabels.insert(mediaTypeKeyword, lblMediaType);
    optionLabels.insert(inputSlotKeyword, lblInputSlot);
    optionLabels.insert(outputBinKeyword, lblOutputBin);
    optionLabels.insert(collateKeyword, butGroupCol);
    optionLabels.insert(duplexKeyword, butGroupDuplex);
}

void GeneralTab::layoutWidgets()
{
    // Captions sit at the bottom of their cells and boxes at the top, so each pair reads as one
    // unit. Row 6 stays empty as a gap before the destination row. The stretch on column 2 and row
    // 12 pushes everything to the top left.
    auto* left = new QGridLayout;
    const Qt::Alignment captionAlignment = Qt::AlignLeft | Qt::AlignBottom;
    const Qt::Alignment boxAlignment = Qt::AlignLeft | Qt::AlignTop;
    left->addWidget(lblPageSize, 0, 1, captionAlignment);
    left->addWidget(cmbBxPageSize, 1, 1, boxAlignment);
    left->addWidget(lblMediaType, 2, 1, captionAlignment);
    left->addWidget(cmbBxMediaType, 3, 1, boxAlignment);
    left->addWidget(lblInputSlot, 4, 1, captionAlignment);
    left->addWidget(cmbBxInputSlot, 5, 1, boxAlignment);
    left->addWidget(lblOutputBin, 7, 1, captionAlignment);
    left->addWidget(cmbBxOutputBin, 8, 1, boxAlignment);
    left->setColumnStretch(2, 1);
    left->setRowStretch(12, 1);

    butGroupDuplex->setStyleSheet(spacedGroupStyle);
    butGroupColorModelGeneral->setStyleSheet(spacedGroupStyle);

    auto* right = new QGridLayout;
    // Separators span four columns, wider than any group, so they run the full width of the right
    // side.
    right->addWidget(butGroupCol, 0, 0, 1, 2, Qt::AlignLeft);
    right->addWidget(newLine(this, QFrame::HLine), 1, 0, 1, 4);
    right->addWidget(butGroupDuplex, 2, 0, 1, 3, Qt::AlignLeft);
    right->addWidget(newLine(this, QFrame::HLine), 3, 0, 1, 4);
    right->addWidget(butGroupColorModelGeneral, 4, 0, 1, 2, Qt::AlignLeft);
    right->setColumnStretch(2, 1);
    right->setRowStretch(9, 1);

    // Passing this makes the row the tab's own layout; the vertical line takes the stretch between
    // the two halves.
    auto* box = new QHBoxLayout(this);
    box->addLayout(left);
    box->addWidget(newLine(this, QFrame::VLine), 1);
    box->addLayout(right);

    // Explicit order runs through the four combo boxes and then both collate buttons; later
    // controls keep their default order.
    setTabOrder(cmbBxPageSize, cmbBxMediaType);
    setTabOrder(cmbBxMediaType, cmbBxInputSlot);
    setTabOrder(cmbBxInputSlot, cmbBxOutputBin);
    setTabOrder(cmbBxOutputBin, butGroupCol->button(0));
    setTabOrder(butGroupCol->button(0), butGroupCol->button(1));
}

// ---------------------------------------------------------------------------
// Loading

void GeneralTab::addComboItems(QComboBox* box, kOption* option)
{
    // A custom page size needs dimensions, which this tab does not ask for.
    for (OptionChoice* choice : option->choices()) {
        if (choice->keyword() != QLatin1String("Custom"))
            ComboBoxEx::addChoiceItem(box, choice);
    }
}

void GeneralTab::prepareRefresh()
{
    // Renames the buttons to the current printer's choices before loadOptions selects by them;
    // currentOption may be null when the printer lacks the option.
    ChoiceButtonNames::match(butGroupCol, currentOption(collateKeyword));
    ChoiceButtonNames::match(butGroupDuplex, currentOption(duplexKeyword));
    ChoiceButtonNames::match(butGroupColorModelGeneral, currentOption(colorModelKeyword));
    // The buttons stand for this printer's colour and grey choices (KCMY,
    // Mono...), and keep the panel's own words for them.
    ChoiceButtonNames::matchColourModes(butGroupColorModelGeneral, currentOption(colorModelKeyword),
                                        0, blackAndWhiteButton);
}

void GeneralTab::updateCaptions()
{
    updateOptionLabels();
    lblOutputBin->setText(tr("Destination") + QLatin1Char(':'));
    lblInputSlot->setText(tr("Source") + QLatin1Char(':'));
    lblPageSize->setText(tr("Print size") + QLatin1Char(':'));
    SpokenName::refresh(this);
}

void GeneralTab::refresh()
{
    // Signals stay blocked so that loading values does not count as user edits. The order matters:
    // button names are matched before loading, old marks are cleared before markAllOptions sets
    // new ones, and the rules run after enableOptions so they can override it.
    blockOptionSignals(true);
    setTabName();
    customConstraints.clear();
    prepareRefresh();
    clearConstraintMarks();
    updateCaptions();
    loadOptions();
    markAllOptions();
    enableOptions();
    applyColorRule();
    applyDuplexRule();
    // Forces an immediate repaint of the colour group after the rules have changed its state.
    butGroupColorModelGeneral->repaint();
    blockOptionSignals(false);
}

void GeneralTab::applyColorRule()
{
    applyColorModelRule(butGroupColorModelGeneral, blackAndWhiteButton);
}

void GeneralTab::showSingleColorMode()
{
    showSingleColorModel(butGroupColorModelGeneral, blackAndWhiteButton);
}

void GeneralTab::applyDuplexRule()
{
    // When the printer has a duplex option the loaded state stands. Otherwise Off is selected and
    // the caption gets its normal colour, so the disabled group does not look constrained.
    if (currentOption(duplexKeyword))
        return;
    // No duplex unit: one-sided only. The load has disabled the group.
    butGroupDuplex->setButton(duplexOffButton);
    butGroupDuplex->setCaptionColor(butGroupDuplex->normalLabelColor());
}

// ---------------------------------------------------------------------------
// Constraints and marks

bool GeneralTab::enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option)
{
    // A colour option with exactly one choice is shown as a single mode after the base enabling.
    const bool changed = Tab::enableOptionsForButtonGroup(button_group, option);
    if (option && option->keyword() == colorModelKeyword && option->choiceCount() == 1)
        showSingleColorMode();
    return changed;
}

void GeneralTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The colour group's mark is reset here directly, on top of the base clearing.
    butGroupColorModelGeneral->setConstraintMark(false);
}

// ---------------------------------------------------------------------------
// Collecting values

QHash<QString, QString> GeneralTab::collectValues()
{
    // The base fills collectedValues. Example: PageSize = A4 also yields PageRegion,
    // ImageableArea, PaperDimension and MediaSize = A4. With no page size collected, no companions
    // are added.
    Tab::collectValues();
    const QString pageSize = collectedValues.value(pageSizeKeyword);
    if (!pageSize.isEmpty()) {
        for (const QString& keyword : pageSizeCompanions)
            collectedValues.insert(keyword, pageSize);
    }
    return collectedValues;
}
