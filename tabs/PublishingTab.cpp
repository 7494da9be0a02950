/*
 * Builds and runs the settings tab for three publishing features: covers, page inserts and
 * transparency interleaving. Each feature has a switch button whose inputs are registered as its
 * dependents, and every input is keyed in optionWidgets by its option keyword. refresh() loads the
 * stored values with all signals blocked, and the widgets then drive the option set's marks
 * through the toggled slots. extraSettings() turns the widgets back into the tab's own setting
 * keys. One constraint belongs to this tab alone: interleaving excludes covers and page inserts.
 * The page list must also pass PageList::check.
 */
#include "tabs/PublishingTab.h"

#include "model/OptionChoice.h"
#include "model/PageList.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {
// Option keywords of the current option set, each bound to one widget below; isAvailable() looks
// for any of them in the set.
const QString coverKeyword = QStringLiteral("cCovBut");
const QString frontOnlyKeyword = QStringLiteral("cCovTRad");
const QString frontAndBackKeyword = QStringLiteral("cCovBRad");
const QString frontOutsideKeyword = QStringLiteral("cCovPOFO");
const QString frontInsideKeyword = QStringLiteral("cCovPOFI");
const QString backOutsideKeyword = QStringLiteral("cCovPOBO");
const QString backInsideKeyword = QStringLiteral("cCovPOBI");
const QString frontSourceKeyword = QStringLiteral("CvrM");
const QString backSourceKeyword = QStringLiteral("BackCvrM");
const QString insertKeyword = QStringLiteral("cInsBut");
const QString insertFrontKeyword = QStringLiteral("cInsPrnF");
const QString insertBackKeyword = QStringLiteral("cInsPrnB");
const QString insertSourceKeyword = QStringLiteral("Pmed");
const QString interleaveKeyword = QStringLiteral("cIntBut");
const QString backingPrintKeyword = QStringLiteral("cIntPrn");
const QString backingSourceKeyword = QStringLiteral("Tmed");

// The stored form of every enabled flag, and the choices marked on the two cover radio keywords.
const QString trueText = QStringLiteral("True");
const QString falseText = QStringLiteral("False");
// Given as the second argument of every addDependent call in this file.
const QString noDefault = QStringLiteral("no_default");

// The print-onto boxes sit 40px in, under side captions that sit 20px in; each source box leaves a
// 15px gap below itself.
const QString printOntoBoxStyle = QStringLiteral("margin-bottom: 0px; margin-left: 40px");
const QString sideCaptionStyle = QStringLiteral("margin-left: 20px");
const QString sourceBoxStyle = QStringLiteral("margin-bottom: 15px");

// Object names are the look-up keys; screen readers hear the captions.
template <class T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A stored number; a text that is no number counts as 0.
int storedNumber(const QString& text)
{
    // Base 10, so "12" gives 12, while "", "abc" and "0x1" all give 0.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString trueOrFalse(bool on)
{
    return on ? trueText : falseText;
}
} // namespace

// buildWhen decides, from `building`, when build() runs.
PublishingTab::PublishingTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    name = tr("Publishing");
    buildWhen(building);
}

// createWidgets fills optionWidgets, optionLabels and the dependents, so it runs before
// connectOptionWidgets. The style sheet zeroes the bottom margins of these widget types inside the
// tab. connectFeatureWidgets comes last.
void PublishingTab::build()
{
    createWidgets();
    connectOptionWidgets();
    setStyleSheet(QStringLiteral("ComboBoxEx{ margin-bottom: 0px }"
                                 "SolButtonGroup{ margin-bottom: 0px }"
                                 "QCheckBox{ margin-bottom: 0px }"
                                 "SolCheckBoxButton{ margin-bottom: 0px; }"));
    layOut();
    connectFeatureWidgets();
}

// ---------------------------------------------------------------------------
// Widgets, texts and layout

void PublishingTab::createWidgets()
{
    lblCvrMode = named(new QLabel(this), "lblCvrMode");
    chkButCvr = named(
        new SolCheckBoxButton(this, tr("Cover mode"), QIcon(QStringLiteral(":/icons/covermode"))),
        "chkButCvr");
    rdButCvrFront = named(new QRadioButton(this), "rdButCvrFront");
    rdButCvrFrontBack = named(new QRadioButton(this), "rdButCvrFrontBack");
    lblCvrPrintOnto = named(new QLabel(this), "lblCvrPrintOnto");
    lblCvrFront = named(new QLabel(this), "lblCvrFront");
    lblCvrFront->setStyleSheet(sideCaptionStyle);
    chkBxCvrFrontOut = named(new QCheckBox(this), "chkBxCvrFrontOut");
    chkBxCvrFrontIn = named(new QCheckBox(this), "chkBxCvrFrontIn");
    lblCvrBack = named(new QLabel(this), "lblCvrBack");
    lblCvrBack->setStyleSheet(sideCaptionStyle);
    chkBxCvrBackOut = named(new QCheckBox(this), "chkBxCvrBackOut");
    chkBxCvrBackIn = named(new QCheckBox(this), "chkBxCvrBackIn");
    for (QCheckBox* box : {chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackOut, chkBxCvrBackIn})
        box->setStyleSheet(printOntoBoxStyle);
    lblCvrM = named(new QLabel(this), "lblCvrM");
    // The combo boxes are made without a parent; layOut() reparents them to the tab when it adds
    // them to a layout.
    cmbBxCvrM = named(new ComboBoxEx, "cmbBxCvrM");
    lblBackCvrM = named(new QLabel(this), "lblBackCvrM");
    cmbBxBackCvrM = named(new ComboBoxEx, "cmbBxBackCvrM");
    for (ComboBoxEx* box : {cmbBxCvrM, cmbBxBackCvrM}) {
        // Both cover source boxes get the same 185px minimum, so their columns line up.
        box->setMinimumWidth(185);
        box->setStyleSheet(sourceBoxStyle);
    }

    lblPins = named(new QLabel(this), "lblPins");
    chkButPins = named(
        new SolCheckBoxButton(this, tr("Page insert"), QIcon(QStringLiteral(":/icons/pageinsert"))),
        "chkButPins");
    chkBxPinsPrintOntoFront = named(new QCheckBox(this), "chkBxPinsPrintOntoFront");
    chkBxPinsPrintOntoBack = named(new QCheckBox(this), "chkBxPinsPrintOntoBack");
    lblPinsPage = named(new QLabel(this), "lblPinsPage");
    lnEditPinsPage = named(new QLineEdit(this), "lnEditPinsPage");
    lnEditPinsPage->setMinimumWidth(185);
    // The text must start with a digit and may go on with only digits, spaces, commas and hyphens.
    // "3, 5-7" can be typed, but a leading comma or hyphen is refused. With Unicode properties on,
    // \d also accepts digits of other scripts.
    lnEditPinsPage->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d[\\d ,-]*"),
                           QRegularExpression::UseUnicodePropertiesOption),
        lnEditPinsPage));
    // The list is stored as one line of the settings file.
    refuseLineBreaks(lnEditPinsPage);
    registerSignalWidget(lnEditPinsPage);
    // Where the page list's message shows besides the caption's tool tip.
    lblPinsMessage = named(new QLabel(this), "lblPinsMessage");
    lblPinsMessage->setTextFormat(Qt::PlainText);
    lblPinsMessage->setWordWrap(true);
    // The message is plain text and wraps, so a long translation stays inside the right column.
    lblPinsMessage->setStyleSheet(QStringLiteral("color: #c0392b"));
    lblPMed = named(new QLabel(this), "lblPMed");
    cmbBxPMed = named(new ComboBoxEx, "cmbBxPMed");
    cmbBxPMed->setMinimumWidth(185);

    lblTint = named(new QLabel(this), "lblTint");
    lblTint->setStyleSheet(QStringLiteral("margin-top: 15px; margin-bottom: 0px"));
    chkButTint = named(new SolCheckBoxButton(this, tr("Transparency interleaving"),
                                             QIcon(QStringLiteral(":/icons/transparency"))),
                       "chkButTint");
    chkBxTintPrintOnto = named(new QCheckBox(this), "chkBxTintPrintOnto");
    lblTMed = named(new QLabel(this), "lblTMed");
    cmbBxTMed = named(new ComboBoxEx, "cmbBxTMed");
    cmbBxTMed->setMinimumWidth(185);

    // The captions get their texts first, so SpokenName::of has words to copy onto each switch's
    // image button.
    translateTexts();
    // A switch is spoken by its caption, a box or field by the one above it.
    for (const auto& pair : std::initializer_list<std::pair<QLabel*, SolCheckBoxButton*>>{
             {lblCvrMode, chkButCvr}, {lblPins, chkButPins}, {lblTint, chkButTint}}) {
        SpokenName::link(pair.first, pair.second->checkBoxWidget());
        pair.second->imageButtonWidget()->setAccessibleName(SpokenName::of(pair.first));
    }
    SpokenName::link(lblCvrM, cmbBxCvrM);
    SpokenName::link(lblBackCvrM, cmbBxBackCvrM);
    SpokenName::link(lblPinsPage, lnEditPinsPage);
    SpokenName::link(lblPMed, cmbBxPMed);
    SpokenName::link(lblTMed, cmbBxTMed);

    // Sixteen keyword-to-widget pairs. The cover radio buttons and print-onto boxes are keyed too,
    // so the tab counts as available when a set has any one of them.
    optionWidgets.insert(coverKeyword, chkButCvr);
    optionWidgets.insert(frontOnlyKeyword, rdButCvrFront);
    optionWidgets.insert(frontAndBackKeyword, rdButCvrFrontBack);
    optionWidgets.insert(frontOutsideKeyword, chkBxCvrFrontOut);
    optionWidgets.insert(frontInsideKeyword, chkBxCvrFrontIn);
    optionWidgets.insert(backOutsideKeyword, chkBxCvrBackOut);
    optionWidgets.insert(backInsideKeyword, chkBxCvrBackIn);
    optionWidgets.insert(frontSourceKeyword, cmbBxCvrM);
    optionWidgets.insert(backSourceKeyword, cmbBxBackCvrM);
    optionWidgets.insert(insertKeyword, chkButPins);
    optionWidgets.insert(insertFrontKeyword, chkBxPinsPrintOntoFront);
    optionWidgets.insert(insertBackKeyword, chkBxPinsPrintOntoBack);
    optionWidgets.insert(insertSourceKeyword, cmbBxPMed);
    optionWidgets.insert(interleaveKeyword, chkButTint);
    optionWidgets.insert(backingPrintKeyword, chkBxTintPrintOnto);
    optionWidgets.insert(backingSourceKeyword, cmbBxTMed);

    // Only the four paper source boxes have a caption bound by keyword.
    optionLabels.insert(frontSourceKeyword, lblCvrM);
    optionLabels.insert(backSourceKeyword, lblBackCvrM);
    optionLabels.insert(insertSourceKeyword, lblPMed);
    optionLabels.insert(backingSourceKeyword, lblTMed);

    // The back cover's source joins the dependents only for printers that
    // have it (updateBackCoverRow).
    for (QWidget* widget : std::initializer_list<QWidget*>{
             rdButCvrFront, rdButCvrFrontBack, lblCvrPrintOnto, lblCvrFront, chkBxCvrFrontOut,
             chkBxCvrFrontIn, lblCvrBack, chkBxCvrBackOut, chkBxCvrBackIn, lblCvrM, cmbBxCvrM})
        chkButCvr->addDependent(widget, noDefault);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{chkBxPinsPrintOntoFront, chkBxPinsPrintOntoBack,
                                         lblPinsPage, lnEditPinsPage, lblPMed, cmbBxPMed})
        chkButPins->addDependent(widget, noDefault);
    for (QWidget* widget : std::initializer_list<QWidget*>{chkBxTintPrintOnto, lblTMed, cmbBxTMed})
        chkButTint->addDependent(widget, noDefault);
    // The three feature switches, kept as a list for the base class.
    checkBoxButtons = {chkButCvr, chkButPins, chkButTint};
}

void PublishingTab::translateTexts()
{
    // The tab's title is reset here as well, so a language change renames the strip entry too.
    name = tr("Publishing");
    lblCvrMode->setText(tr("Cover mode:"));
    rdButCvrFront->setText(tr("Front"));
    rdButCvrFrontBack->setText(tr("Front and back"));
    lblCvrPrintOnto->setText(tr("Print onto:"));
    lblCvrFront->setText(tr("Front"));
    chkBxCvrFrontOut->setText(tr("Outside"));
    chkBxCvrFrontIn->setText(tr("Inside"));
    lblCvrBack->setText(tr("Back"));
    chkBxCvrBackOut->setText(tr("Outside"));
    chkBxCvrBackIn->setText(tr("Inside"));
    lblCvrM->setText(tr("Paper source for front cover:"));
    lblBackCvrM->setText(tr("Paper source for back cover:"));
    lblPins->setText(tr("Page insert:"));
    chkBxPinsPrintOntoFront->setText(tr("Print onto front"));
    chkBxPinsPrintOntoBack->setText(tr("Print onto back"));
    lblPinsPage->setText(tr("Insert before pages:"));
    lblPMed->setText(tr("Paper source for page:"));
    lblTint->setText(tr("Transparency interleaving:"));
    chkBxTintPrintOnto->setText(tr("Print onto backing"));
    lblTMed->setText(tr("Paper source for backing:"));
    // Refreshed after every text change, so spoken names follow the new captions.
    SpokenName::refresh(this);
}

void PublishingTab::retranslateUi()
{
    translateTexts();
}

void PublishingTab::layOut()
{
    // Left column: cover mode in rows 0 to 14, a rule in row 15, and interleaving in rows 16 to
    // 19. Row 4 stays empty as a gap. Each switch spans two rows beside its first inputs.
    auto* left = new QGridLayout;
    left->addWidget(lblCvrMode, 0, 0, 1, 3);
    left->addWidget(chkButCvr, 1, 0, 2, 1);
    left->addWidget(rdButCvrFront, 1, 1, 1, 3);
    left->addWidget(rdButCvrFrontBack, 2, 1, 1, 3);
    left->addWidget(lblCvrPrintOnto, 3, 1, 1, 3);
    left->addWidget(lblCvrFront, 5, 1, 1, 2);
    left->addWidget(chkBxCvrFrontOut, 6, 1, 1, 3);
    left->addWidget(chkBxCvrFrontIn, 7, 1, 1, 3);
    left->addWidget(lblCvrBack, 8, 1, 1, 2);
    // Inside above outside for the back cover: the order the sheet is read.
    left->addWidget(chkBxCvrBackIn, 9, 1, 1, 3);
    left->addWidget(chkBxCvrBackOut, 10, 1, 1, 3);
    left->addWidget(lblCvrM, 11, 1, 1, 3);
    left->addWidget(cmbBxCvrM, 12, 1, 1, 3);
    left->addWidget(lblBackCvrM, 13, 1, 1, 3);
    left->addWidget(cmbBxBackCvrM, 14, 1, 1, 3);
    auto* across = new QFrame(this);
    across->setFrameShape(QFrame::HLine);
    across->setFrameShadow(QFrame::Sunken);
    left->addWidget(across, 15, 0, 1, 4);
    left->addWidget(lblTint, 16, 0, 1, 4);
    left->addWidget(chkButTint, 17, 0, 2, 1);
    left->addWidget(chkBxTintPrintOnto, 17, 1, 1, 3);
    left->addWidget(lblTMed, 18, 1, 1, 3);
    left->addWidget(cmbBxTMed, 19, 1, 1, 3);
    // Column 3 and row 22 take up the spare space, pushing the content to the top left.
    left->setColumnStretch(3, 1);
    left->setRowStretch(22, 1);

    auto* right = new QGridLayout;
    // Right column: page insert. The field and source box span only columns 1 and 2, while column
    // 4 stretches.
    right->addWidget(lblPins, 0, 0, 1, 3);
    right->addWidget(chkButPins, 1, 0, 2, 1);
    right->addWidget(chkBxPinsPrintOntoFront, 1, 1, 1, 4);
    right->addWidget(chkBxPinsPrintOntoBack, 2, 1, 1, 4);
    right->addWidget(lblPinsPage, 3, 1, 1, 4);
    right->addWidget(lnEditPinsPage, 4, 1, 1, 2);
    right->addWidget(lblPMed, 5, 1, 1, 4);
    right->addWidget(cmbBxPMed, 6, 1, 1, 2);
    // The page list message sits under the source box and uses the full width, so it can wrap.
    right->addWidget(lblPinsMessage, 7, 1, 1, 4);
    right->setColumnStretch(4, 1);
    right->setRowStretch(15, 1);

    auto* between = new QFrame(this);
    between->setFrameShape(QFrame::VLine);
    between->setFrameShadow(QFrame::Sunken);

    // The page frames the tab; the box adds no margins of its own, so the
    // longest captions of both columns fit side by side in every language.
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(left);
    box->addWidget(between);
    box->addLayout(right);
}

void PublishingTab::connectFeatureWidgets()
{
    // Slots run in the order they were connected. For covers, coverModeToggled resets the inputs
    // before the pass-on. For interleaving, the pass-on is connected first.
    connect(chkButCvr, SIGNAL(toggled(bool)), this, SLOT(coverModeToggled(bool)));
    requestPassOn(chkButCvr, SIGNAL(toggled(bool)), Qt::AutoConnection);
    for (QRadioButton* radio : {rdButCvrFront, rdButCvrFrontBack}) {
        connect(radio, &QRadioButton::toggled, this,
                &PublishingTab::coverRadioButtonSelectionChanged);
        requestPassOn(radio, SIGNAL(toggled(bool)));
    }
    // A change of either cover source re-emits the base class's coverSourcesChanged.
    for (ComboBoxEx* box : {cmbBxCvrM, cmbBxBackCvrM})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &Tab::coverSourcesChanged);
    requestPassOn(chkButTint, SIGNAL(toggled(bool)), Qt::AutoConnection);
    connect(chkButTint, SIGNAL(toggled(bool)), this, SLOT(interleaveToggled(bool)));
    connect(chkButPins, SIGNAL(toggled(bool)), this, SLOT(pageInsertToggled(bool)));
    // textEdited fires only on typing, not on setText or clear. That is why loadPageInsert calls
    // the check itself.
    connect(lnEditPinsPage, &QLineEdit::textEdited, this, &PublishingTab::checkPageInsertInputText);
    requestPassOn(lnEditPinsPage, SIGNAL(textEdited(QString)), Qt::AutoConnection);
    // The first page allowed depends on the front cover's sides.
    for (QCheckBox* box : {chkBxCvrFrontIn, chkBxCvrFrontOut})
        connect(box, &QCheckBox::stateChanged, this, &PublishingTab::checkPageInsertInputText);
}

// ---------------------------------------------------------------------------
// Tab operations

void PublishingTab::setTabName()
{
    name = tabName();
}

QIcon PublishingTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-publishing"));
}

QIcon PublishingTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-publishing-constraint"));
}

// With no option set the tab is unavailable. Otherwise, any one of the sixteen keywords in the set
// is enough: a set with only "Tmed" makes the tab available.
bool PublishingTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return false;
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (set->option(it.key()))
            return true;
    }
    return false;
}

// Covers every input and switch; captions emit nothing the tab listens to. Callers must pair true
// with false, as refresh() and resetUnavailable() do.
void PublishingTab::BlockAllSignals(bool block)
{
    for (QObject* widget : std::initializer_list<QObject*>{
             rdButCvrFront, rdButCvrFrontBack, chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackOut,
             chkBxCvrBackIn, cmbBxCvrM, cmbBxBackCvrM, chkButCvr, chkBxPinsPrintOntoFront,
             chkBxPinsPrintOntoBack, lnEditPinsPage, cmbBxPMed, chkButPins, chkBxTintPrintOnto,
             cmbBxTMed, chkButTint})
        widget->blockSignals(block);
}

// Runs on each refresh. The hasDependent check keeps a repeated refresh from adding the back
// source twice. A printer without the back source loses both widgets from the cover switch and
// hides them.
void PublishingTab::updateBackCoverRow()
{
    const bool present = currentOption(backSourceKeyword) != nullptr;
    for (QWidget* widget : std::initializer_list<QWidget*>{lblBackCvrM, cmbBxBackCvrM}) {
        if (present && !chkButCvr->hasDependent(widget))
            chkButCvr->addDependent(widget, noDefault);
        else if (!present)
            chkButCvr->removeDependent(widget);
        widget->setVisible(present);
    }
}

// Signals stay blocked throughout, so none of the toggled slots run. The loaders do their own
// follow-up instead, for example coverRadioButtonSelectionChanged.
void PublishingTab::refresh()
{
    BlockAllSignals(true);
    updateBackCoverRow();
    // loadPageInsert writes the field only when a list is stored, so it is cleared first;
    // otherwise the last printer's list would stay.
    lnEditPinsPage->clear();
    // A message about another printer's (or profile's) list does not stay.
    showPageListMessage(QString());
    setTabName();
    // Custom constraints are rebuilt from scratch for the new option set.
    customConstraints.clear();
    clearConstraintMarks();
    updateOptionLabels();
    loadOptions();
    markAllOptions();
    loadCoverMode();
    loadPageInsert();
    loadInterleave();
    // The loaders set widgets from the tab's own keys: the model follows them.
    markAllOptions();
    BlockAllSignals(false);
}

// VrCoverModeValue is a bit set: 1 front outside, 2 front inside, 4 back outside, 8 back inside. A
// stored 9 checks front outside and back inside. A stored 16 or 32 checks no box.
void PublishingTab::loadCoverMode()
{
    chkButCvr->setChecked(storedValue(QStringLiteral("VrCoverModeEnabled")) == trueText);
    // Only "2" selects front and back; anything else, empty included, selects front only.
    if (storedValue(QStringLiteral("VrCovermodeRadioButtonState")) == QLatin1String("2"))
        rdButCvrFrontBack->setChecked(true);
    else
        rdButCvrFront->setChecked(true);
    const int sides = storedNumber(storedValue(QStringLiteral("VrCoverModeValue")));
    chkBxCvrFrontOut->setChecked(sides & 1);
    chkBxCvrFrontIn->setChecked(sides & 2);
    chkBxCvrBackOut->setChecked(sides & 4);
    chkBxCvrBackIn->setChecked(sides & 8);
    // Applies the radio state to the back cover widgets and the option set, but only when the
    // cover switch was loaded as on.
    coverRadioButtonSelectionChanged();
}

// The switch is set before the list is checked, because checkPageInsertInputText returns at once
// while the switch is off.
void PublishingTab::loadPageInsert()
{
    chkButPins->setChecked(storedValue(QStringLiteral("VrPageInsertEnabled")) == trueText);
    const QString stored = storedValue(QStringLiteral("VrPageinsertNums"));
    if (!stored.isEmpty()) {
        lnEditPinsPage->setText(stored);
        checkPageInsertInputText();
    }
    const int sides = storedNumber(storedValue(QStringLiteral("VrPageinsertValue")));
    // "-1" is stored while inserts are off, and -1 & 1 is 1; the sides >= 1 test keeps that value
    // from checking both boxes.
    chkBxPinsPrintOntoFront->setChecked(sides >= 1 && (sides & 1));
    chkBxPinsPrintOntoBack->setChecked(sides >= 1 && (sides & 2));
}

void PublishingTab::loadInterleave()
{
    chkButTint->setChecked(storedValue(QStringLiteral("VrIntLvEnabled")) == trueText);
    // "2" means print onto the backing; the "1" or "0" that extraSettings writes leave the box
    // unchecked.
    chkBxTintPrintOnto->setChecked(storedValue(QStringLiteral("VrIntLvValue")) ==
                                   QLatin1String("2"));
}

QString PublishingTab::coverModeValue() const
{
    // Sum of the side bits: front outside plus back inside gives 1 + 8 = 9. With no side checked
    // the value is 16 for front only, 32 for front and back, or 0 if neither radio is checked.
    int value = (chkBxCvrFrontOut->isChecked() ? 1 : 0) + (chkBxCvrFrontIn->isChecked() ? 2 : 0) +
                (chkBxCvrBackOut->isChecked() ? 4 : 0) + (chkBxCvrBackIn->isChecked() ? 8 : 0);
    if (value == 0) {
        if (rdButCvrFront->isChecked())
            value = 16;
        else if (rdButCvrFrontBack->isChecked())
            value = 32;
    }
    return QString::number(value);
}

// "1" for front, "2" for front and back, "-1" when neither is checked.
QString PublishingTab::coverRadioState() const
{
    if (rdButCvrFront->isChecked())
        return QStringLiteral("1");
    if (rdButCvrFrontBack->isChecked())
        return QStringLiteral("2");
    return QStringLiteral("-1");
}

QString PublishingTab::pageInsertPrintOntoValue() const
{
    // 0 to 3: 1 for front, 2 for back, 3 for both.
    const int value = (chkBxPinsPrintOntoFront->isChecked() ? 1 : 0) +
                      (chkBxPinsPrintOntoBack->isChecked() ? 2 : 0);
    return QString::number(value);
}

// The three enabled flags, Pins, VrPageinsertValue and VrIntLvValue are written whenever the tab
// is available; the other keys only while their feature is on. Paper sources are written as the
// boxes' shown texts.
QMultiHash<QString, QString> PublishingTab::extraSettings()
{
    QMultiHash<QString, QString> settings;
    // A printer without publishing features gets none of the tab's keys;
    // what the widgets still show belongs to another printer.
    if (!isAvailable())
        return settings;
    const bool covers = chkButCvr->isChecked();
    settings.insert(QStringLiteral("VrCoverModeEnabled"), trueOrFalse(covers));
    if (covers) {
        settings.insert(QStringLiteral("VrCoverModeValue"), coverModeValue());
        settings.insert(QStringLiteral("VrCovermodeRadioButtonState"), coverRadioState());
        settings.insert(QStringLiteral("VRCoverMedia"), cmbBxCvrM->currentText());
        settings.insert(QStringLiteral("VRCoverMedia2"), cmbBxBackCvrM->currentText());
    }

    const bool inserts = chkButPins->isChecked();
    settings.insert(QStringLiteral("VrPageInsertEnabled"), trueOrFalse(inserts));
    settings.insert(QStringLiteral("Pins"), inserts ? QStringLiteral("On") : QStringLiteral("Off"));
    settings.insert(QStringLiteral("VrPageinsertValue"),
                    inserts ? pageInsertPrintOntoValue() : QStringLiteral("-1"));
    if (inserts) {
        // pagesText holds the list from the last valid check, not the field's text; after a failed
        // check it is empty.
        settings.insert(QStringLiteral("VrPageinsertNums"), pagesText);
        settings.insert(QStringLiteral("VRPageinsertMedia"), cmbBxPMed->currentText());
    }

    const bool interleave = chkButTint->isChecked();
    settings.insert(QStringLiteral("VrIntLvEnabled"), trueOrFalse(interleave));
    // "0" when off, "1" when on without backing, "2" when on with backing printed.
    QString interleaveValue = QStringLiteral("0");
    if (interleave)
        interleaveValue =
            chkBxTintPrintOnto->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    settings.insert(QStringLiteral("VrIntLvValue"), interleaveValue);
    if (interleave)
        settings.insert(QStringLiteral("VRTransparencyinterleavingMedia"),
                        cmbBxTMed->currentText());
    return settings;
}

// Puts every feature back to off with signals blocked, so the toggled slots and the option set
// marks do not run. Front only is selected and the page list state is emptied.
void PublishingTab::resetUnavailable()
{
    BlockAllSignals(true);
    for (SolCheckBoxButton* button : {chkButCvr, chkButPins, chkButTint})
        button->setChecked(false);
    for (QCheckBox* box : {chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackOut, chkBxCvrBackIn,
                           chkBxPinsPrintOntoFront, chkBxPinsPrintOntoBack, chkBxTintPrintOnto})
        box->setChecked(false);
    rdButCvrFront->setChecked(true);
    lnEditPinsPage->clear();
    pagesText.clear();
    pagesInvalid = false;
    showPageListMessage(QString());
    customConstraints.clear();
    clearConstraintMarks();
    BlockAllSignals(false);
}

// choiceOfItem maps the box's current item to its option choice; the result is empty when no
// choice matches.
QString PublishingTab::frontCoverSourceKeyword() const
{
    // The item's keyword, not its text: off and on items read the window's
    // words.
    const OptionChoice* choice =
        choiceOfItem(cmbBxCvrM, cmbBxCvrM->currentIndex(), currentOption(frontSourceKeyword));
    return choice ? choice->keyword() : QString();
}

QString PublishingTab::backCoverSourceKeyword() const
{
    const OptionChoice* choice = choiceOfItem(cmbBxBackCvrM, cmbBxBackCvrM->currentIndex(),
                                              currentOption(backSourceKeyword));
    return choice ? choice->keyword() : QString();
}

// ---------------------------------------------------------------------------
// Constraints of the tab's own

void PublishingTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    for (QLabel* caption : {lblCvrMode, lblPins, lblTint})
        clearCaptionMark(caption);
}

// Traced by case. Interleave with covers marks interleave and covers, and drops page insert unless
// inserts are on too. Interleave with inserts only drops covers and marks interleave and inserts.
// Interleave alone drops all three. With interleave off, all three are dropped.
void PublishingTab::updateCustomConstraints()
{
    // Transparency interleaving excludes covers and page inserts.
    const bool covers = chkButCvr->isChecked();
    const bool inserts = chkButPins->isChecked();
    const bool interleave = chkButTint->isChecked();
    if (interleave && covers) {
        addCustomConstraint(chkButTint, lblTint);
        addCustomConstraint(chkButCvr, lblCvrMode);
    } else {
        removeCustomConstraint(chkButCvr);
    }
    if (interleave && inserts) {
        addCustomConstraint(chkButTint, lblTint);
        addCustomConstraint(chkButPins, lblPins);
    } else {
        removeCustomConstraint(chkButPins);
        if (!interleave || (!covers && !inserts))
            removeCustomConstraint(chkButTint);
    }
}

// With the tab available, any shown conflict counts. Otherwise, page insert counts as a conflict
// while on with an empty field or a list that failed the check: switch on and field "" gives true.
bool PublishingTab::hasConstraint()
{
    if (!isAvailable())
        return false;
    if (constraintShown)
        return true;
    return chkButPins->isChecked() && (lnEditPinsPage->text().isEmpty() || pagesInvalid);
}

void PublishingTab::markCustomConstraints()
{
    Tab::markCustomConstraints();
    // The page list's mark comes back after every pass.
    checkPageInsertInputText();
}

// ---------------------------------------------------------------------------
// The page list

void PublishingTab::showPageListMessage(const QString& message)
{
    // An empty message clears both the caption's error mark and the message line.
    setErrorMark(lblPins, message, !message.isEmpty());
    lblPinsMessage->setText(message);
}

QString PublishingTab::pageListMessage() const
{
    return lblPinsMessage->text();
}

// Does nothing while page insert is off. Every call starts from "invalid, no pages", and only a
// Valid verdict fills pagesText and clears pagesInvalid. For Incomplete and NoPages the list
// therefore stays invalid for hasConstraint, even with no message shown.
void PublishingTab::checkPageInsertInputText()
{
    if (!chkButPins->isChecked())
        return;
    pagesText.clear();
    pagesInvalid = true;

    // PageList::check gets whether both front cover sides are printed. The two range messages
    // differ in their lowest page, 3 against 2.
    const bool frontBothSides = chkBxCvrFrontOut->isChecked() && chkBxCvrFrontIn->isChecked();
    const PageList::Result result = PageList::check(lnEditPinsPage->text(), frontBothSides);
    switch (result.verdict) {
    case PageList::Verdict::Valid:
        pagesText = result.pages;
        pagesInvalid = false;
        showPageListMessage(QString());
        break;
    case PageList::Verdict::Empty:
        showPageListMessage(tr("Please type a page range."));
        break;
    case PageList::Verdict::Malformed:
        showPageListMessage(tr("Please enter your specified pages."));
        break;
    case PageList::Verdict::TooManyPages:
        showPageListMessage(tr("You can only insert up to 50 pages."));
        break;
    case PageList::Verdict::BelowThree:
        showPageListMessage(tr("You can only enter page numbers between 3 and 511"));
        break;
    case PageList::Verdict::OutOfRange:
        showPageListMessage(tr("You can only enter page numbers between 2 and 511"));
        break;
    case PageList::Verdict::NoPages:
        showPageListMessage(QString());
        break;
    case PageList::Verdict::Incomplete:
        // Still being typed: the mark stays as it is.
        break;
    }
}

// ---------------------------------------------------------------------------
// Features switched on and off

void PublishingTab::coverRadioButtonSelectionChanged()
{
    if (!chkButCvr->isChecked())
        return;
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (rdButCvrFront->isChecked()) {
        lblCvrBack->setEnabled(false);
        if (set) {
            set->markOptionChoice(frontOnlyKeyword, trueText);
            set->markOptionChoice(frontAndBackKeyword, falseText);
        }
        lblBackCvrM->setEnabled(false);
        cmbBxBackCvrM->setEnabled(false);
        cmbBxBackCvrM->setCurrentIndex(0);
    } else if (rdButCvrFrontBack->isChecked()) {
        lblCvrBack->setEnabled(true);
        if (set) {
            set->markOptionChoice(frontOnlyKeyword, falseText);
            set->markOptionChoice(frontAndBackKeyword, trueText);
        }
        lblBackCvrM->setEnabled(true);
        cmbBxBackCvrM->setEnabled(true);
    }
    // The side captions follow the sources now in use, not only their changes.
    emit coverSourcesChanged();
}

// Turning covers on applies the current radio state. Turning them off selects front only, resets
// both sources to their first item and clears the four side boxes. Signals are not blocked here,
// so each reset reaches its own slots; the front side boxes, for example, re-run the page list
// check.
void PublishingTab::coverModeToggled(bool toggleState)
{
    if (toggleState) {
        coverRadioButtonSelectionChanged();
        return;
    }
    rdButCvrFront->setChecked(true);
    cmbBxCvrM->setCurrentIndex(0);
    cmbBxBackCvrM->setCurrentIndex(0);
    for (QCheckBox* box : {chkBxCvrFrontOut, chkBxCvrFrontIn, chkBxCvrBackOut, chkBxCvrBackIn})
        box->setChecked(false);
}

// Turning inserts off unchecks both print-onto boxes, empties the list and resets the source.
void PublishingTab::pageInsertToggled(bool toggleState)
{
    if (toggleState)
        return;
    chkBxPinsPrintOntoFront->setChecked(false);
    chkBxPinsPrintOntoBack->setChecked(false);
    // clear() emits no textEdited, and the check would return early with the switch off anyway, so
    // the message is cleared by hand below.
    lnEditPinsPage->clear();
    cmbBxPMed->setCurrentIndex(0);
    // The list is gone, and so is what was said about it.
    showPageListMessage(QString());
}

void PublishingTab::interleaveToggled(bool toggleState)
{
    if (toggleState)
        return;
    chkBxTintPrintOnto->setChecked(false);
    cmbBxTMed->setCurrentIndex(0);
}

// Runs the toggled reaction of whichever feature switch was forced, using its current state. Any
// other widget is ignored.
void PublishingTab::forcedChange(QWidget* widget)
{
    void (PublishingTab::*reaction)(bool) = nullptr;
    bool on = false;
    if (widget == chkButCvr) {
        reaction = &PublishingTab::coverModeToggled;
        on = chkButCvr->isChecked();
    } else if (widget == chkButPins) {
        reaction = &PublishingTab::pageInsertToggled;
        on = chkButPins->isChecked();
    } else if (widget == chkButTint) {
        reaction = &PublishingTab::interleaveToggled;
        on = chkButTint->isChecked();
    }
    if (!reaction)
        return;

    // Inside a constraint pass: the inputs are reset quietly and the model
    // follows them here; the pass that forced the button runs again anyway.
    const QList<QObject*> quiet = {rdButCvrFront,
                                   rdButCvrFrontBack,
                                   chkBxCvrFrontOut,
                                   chkBxCvrFrontIn,
                                   chkBxCvrBackOut,
                                   chkBxCvrBackIn,
                                   cmbBxCvrM,
                                   cmbBxBackCvrM,
                                   chkBxPinsPrintOntoFront,
                                   chkBxPinsPrintOntoBack,
                                   lnEditPinsPage,
                                   cmbBxPMed,
                                   chkBxTintPrintOnto,
                                   cmbBxTMed};
    // blockSignals returns the previous state, so each input gets back exactly what it had. Inputs
    // already blocked by BlockAllSignals stay blocked.
    QList<bool> wasBlocked;
    for (QObject* object : quiet)
        wasBlocked.append(object->blockSignals(true));
    (this->*reaction)(on);
    for (int i = 0; i < quiet.size(); ++i)
        quiet.at(i)->blockSignals(wasBlocked.at(i));
    // The blocked inputs emitted nothing, so the option set is re-marked from the widgets in one
    // pass.
    markAllOptions();
}
