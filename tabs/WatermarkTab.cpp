/*
 * Binds the PPD's watermark options to a switch button, attribute lists and a repeat check box,
 * and keeps a per-printer map of custom watermark names to remembered attribute indexes. refresh()
 * loads the option values, then reads the stored custom records (or seeds one from a custom text
 * the PPD default names), rebuilds the text list as the printer's items, a separator and the
 * sorted custom names, and applies the selected entry's attributes. Choosing a text restores its
 * attributes or starting values; New, Save and Delete edit the map and rebuild the list.
 * collectValues() turns widgets into option values, replacing the text with the quoted custom
 * name, and extraSettings() writes the map back as records with the selected name.
 */
#include "tabs/WatermarkTab.h"

#include "model/OptionChoice.h"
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
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Keywords of the bound options. collectValues() skips any keyword for which the option set has no
// option, so the two non-PPD switches below only take part where option() finds them.
const QString enableKeyword = QStringLiteral("Wren");
const QString textKeyword = QStringLiteral("Wtxt");
const QString fontKeyword = QStringLiteral("Wfnt");
const QString sizeKeyword = QStringLiteral("Wsze");
const QString colorKeyword = QStringLiteral("Wclr");
const QString angleKeyword = QStringLiteral("Wang");
const QString styleKeyword = QStringLiteral("Wtrans");
const QString fillKeyword = QStringLiteral("Wtyp");
const QString repeatKeyword = QStringLiteral("Wflg");
const QString superKeyword = QStringLiteral("SVSuperWatermark");
const QString superSwitchKeyword = QStringLiteral("cSuper");
const QString customKeyword = QStringLiteral("cCustom");
const QString colorModelKeyword = QStringLiteral("ColorModel");
// Keys of the further settings: every stored custom watermark record, and the custom name selected
// when they were written.
const QString storeKey = QStringLiteral("CustomWatermarkStore");
const QString setKey = QStringLiteral("CustomWatermarkSet");
const QString noDefault = QStringLiteral("no_default");
const QString noneKeyword = QStringLiteral("None");
// A PPD default that names a text of its own: "Custom." and the text.
const QString customDefaultPrefix = QStringLiteral("Custom.");

// Keys of an Attributes map; each holds a list index, and repeat holds 0 or 1.
const QString fontKey = QStringLiteral("font");
const QString sizeKey = QStringLiteral("size");
const QString colorKey = QStringLiteral("color");
const QString angleKey = QStringLiteral("angle");
const QString styleKey = QStringLiteral("style");
const QString fillKey = QStringLiteral("fill");
const QString repeatKey = QStringLiteral("repeat");

// Where the attribute lists start for a text without remembered attributes:
// 108 pt, 25 degrees on the maker's lists.
const int startingSize = 8;
const int startingColor = 3;
const int startingAngle = 23;
// The field's maximum length, the same 32 the refusal message names.
const int customNameLength = 32;

// The English texts of the predefined watermarks; isPredefinedWatermark() also accepts a PPD's own
// wording of them.
const QStringList& predefinedTexts()
{
    static const QStringList texts{
        QStringLiteral("CONFIDENTIAL"), QStringLiteral("ORIGINAL"),
        QStringLiteral("COPY"),         QStringLiteral("DO NOT PHOTOCOPY"),
        QStringLiteral("DRAFT"),        QStringLiteral("FINAL"),
        QStringLiteral("PROOF")};
    return texts;
}

// The choice keywords of the same seven texts; nameFromPpdDefault() never turns one of them into a
// custom name.
const QStringList& predefinedKeywords()
{
    static const QStringList keywords{
        QStringLiteral("Confidential"),   QStringLiteral("Original"), QStringLiteral("Copy"),
        QStringLiteral("DoNotPhotoCopy"), QStringLiteral("Draft"),    QStringLiteral("Final"),
        QStringLiteral("Proof")};
    return keywords;
}

kOption* option(const QString& keyword)
{
    return Tab::currentOption(keyword);
}

int exactItem(const QComboBox* box, const QString& text)
{
    // -1 when there is no such item; "draft" does not find "DRAFT".
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// The name a PPD default gives a custom watermark: the default choice's
// keyword when it reads "Custom.<name>"; empty otherwise. libcups keeps such
// choices apart from its own custom values by putting "_" in front of them,
// so "_Custom.<name>" is the same default.
QString nameFromPpdDefault()
{
    kOption* text = option(textKeyword);
    if (!text || !text->defaultChoice())
        return QString();
    QString keyword = text->defaultChoiceKeyword();
    // Trace: "_Custom.Memo" loses its "_" to "Custom.Memo", passes the checks below and gives
    // "Memo"; "Draft" or "Memo" alone gives an empty name.
    if (keyword.startsWith(QLatin1Char('_') + customDefaultPrefix))
        keyword.remove(0, 1);
    if (predefinedKeywords().contains(keyword) || !keyword.startsWith(customDefaultPrefix))
        return QString();
    return keyword.mid(customDefaultPrefix.size());
}
} // namespace

WatermarkTab::WatermarkTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

void WatermarkTab::build()
{
    // Widgets are made and bound in optionWidgets before they are connected and laid out.
    createWidgets();
    connectOptionWidgets();
    layoutWidgets();
}

void WatermarkTab::setTabName()
{
    name = tr("Watermark");
}

QIcon WatermarkTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-watermark"));
}

QIcon WatermarkTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-watermark-constraint"));
}

// ---------------------------------------------------------------------------
// Widgets

void WatermarkTab::createWidgets()
{
    name = tr("Watermark");

    // Object names are the look-up keys; screen readers hear the captions.
    auto named = [](QWidget* widget, const QString& objectName) {
        widget->setObjectName(objectName);
    };
    auto caption = [this, &named](const QString& text, const QString& accessibleName) {
        auto* label = new QLabel(text, this);
        named(label, accessibleName);
        return label;
    };
    // The lists are made without a parent; adding them to the tab's layout gives them one.
    auto list = [&named](const QString& accessibleName) {
        auto* box = new ComboBoxEx;
        if (!accessibleName.isEmpty())
            named(box, accessibleName);
        return box;
    };

    lblWatermark = caption(tr("Watermark/Stamp"), QStringLiteral("lblWatermark"));
    chkButWatermark =
        new SolCheckBoxButton(this, tr("Watermark"), QIcon(QStringLiteral(":/icons/watermark")));
    named(chkButWatermark, QStringLiteral("chkButWatermark"));
    lblWtxt = caption(tr("Text") + QLatin1Char(':'), QStringLiteral("lblWtxt"));
    // An empty name skips the lambda's naming, so the text list is named directly.
    watermarkTextBox = list(QString());
    watermarkTextBox->setObjectName(QStringLiteral("watermarkTextBox"));
    lblWFnt = caption(tr("Font") + QLatin1Char(':'), QStringLiteral("lblWFnt"));
    cmbBxWFnt = list(QStringLiteral("cmbBxWFnt"));
    lblWSze = caption(tr("Size") + QLatin1Char(':'), QStringLiteral("lblWSze"));
    cmbBxWsze = list(QStringLiteral("cmbBxWsze"));
    lblWClr = caption(tr("Color") + QLatin1Char(':'), QStringLiteral("lblWClr"));
    cmbBxClr = list(QStringLiteral("cmbBxClr"));
    lblWang = caption(tr("Angle") + QLatin1Char(':'), QStringLiteral("lblWang"));
    cmbBxWang = list(QStringLiteral("cmbBxWang"));
    lblWtrans = caption(tr("Style") + QLatin1Char(':'), QStringLiteral("lblWtrans"));
    cmbBxWtrans = list(QStringLiteral("cmbBxWtrans"));
    lblWtyp = caption(tr("Fill") + QLatin1Char(':'), QStringLiteral("lblWtyp"));
    cmbBxWtyp = list(QStringLiteral("cmbBxWtyp"));

    lblCustomWatermark = caption(tr("Custom watermark:"), QStringLiteral("lblCustomWatermark"));
    lnEditCustomWatermark = new QLineEdit(this);
    named(lnEditCustomWatermark, QStringLiteral("lnEditCustomWatermark"));
    lnEditCustomWatermark->setMaxLength(customNameLength);
    // A name starts with a non-blank character and holds no "#" after it,
    // and no control character anywhere (see isApplicableName()).
    lnEditCustomWatermark->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\\s\\x00-\\x1f\\x7f][^#\\x00-\\x1f\\x7f]*")),
        lnEditCustomWatermark));
    refuseLineBreaks(lnEditCustomWatermark);

    chkBxWFlg = new QCheckBox(tr("Repeat watermark"), this);
    named(chkBxWFlg, QStringLiteral("chkBxWFlg"));
    butNewCustomWatermark = new QPushButton(tr("New"), this);
    named(butNewCustomWatermark, QStringLiteral("butNewCustomWatermark"));
    butSaveCustomWatermark = new QPushButton(tr("Save"), this);
    named(butSaveCustomWatermark, QStringLiteral("butSaveCustomWatermark"));
    butDeleteCustomWatermark = new QPushButton(tr("Delete"), this);
    named(butDeleteCustomWatermark, QStringLiteral("butDeleteCustomWatermark"));

    chkButSuperWatermark = new SolCheckBoxButton(this, tr("Super watermark"),
                                                 QIcon(QStringLiteral(":/icons/super-watermark")));
    named(chkButSuperWatermark, QStringLiteral("chkButSuperWatermark"));
    lblSuperWatermark =
        caption(tr("Super watermark") + QLatin1Char(':'), QStringLiteral("lblSuperWatermark"));
    cmbBxSuperWatermark = list(QStringLiteral("cmbBxSuperWatermark"));

    // Keyword to widget; isAvailable(), collectValues() and the signal blocking walk this map.
    optionWidgets.insert(enableKeyword, chkButWatermark);
    optionWidgets.insert(textKeyword, watermarkTextBox);
    optionWidgets.insert(fontKeyword, cmbBxWFnt);
    optionWidgets.insert(sizeKeyword, cmbBxWsze);
    optionWidgets.insert(colorKeyword, cmbBxClr);
    optionWidgets.insert(angleKeyword, cmbBxWang);
    optionWidgets.insert(styleKeyword, cmbBxWtrans);
    optionWidgets.insert(fillKeyword, cmbBxWtyp);
    // No option has this keyword: the binding only lets refresh() block the
    // line edit's signals with the others.
    optionWidgets.insert(customKeyword, lnEditCustomWatermark);
    optionWidgets.insert(repeatKeyword, chkBxWFlg);
    optionWidgets.insert(superSwitchKeyword, chkButSuperWatermark);
    optionWidgets.insert(superKeyword, cmbBxSuperWatermark);

    // The watermark button and the repeat check box are their own captions.
    optionLabels.insert(enableKeyword, chkButWatermark);
    optionLabels.insert(textKeyword, lblWtxt);
    optionLabels.insert(fontKeyword, lblWFnt);
    optionLabels.insert(sizeKeyword, lblWSze);
    optionLabels.insert(colorKeyword, lblWClr);
    optionLabels.insert(angleKeyword, lblWang);
    optionLabels.insert(styleKeyword, lblWtrans);
    optionLabels.insert(fillKeyword, lblWtyp);
    optionLabels.insert(repeatKeyword, chkBxWFlg);
    optionLabels.insert(superKeyword, lblSuperWatermark);

    const QList<QPair<QLabel*, QWidget*>> spokenCaptions = {
        {lblWtxt, watermarkTextBox},
        {lblWFnt, cmbBxWFnt},
        {lblWSze, cmbBxWsze},
        {lblWClr, cmbBxClr},
        {lblWang, cmbBxWang},
        {lblWtrans, cmbBxWtrans},
        {lblWtyp, cmbBxWtyp},
        {lblCustomWatermark, lnEditCustomWatermark},
        {lblSuperWatermark, cmbBxSuperWatermark}};
    for (const auto& pair : spokenCaptions)
        SpokenName::link(pair.first, pair.second);

    const QList<QWidget*> watermarkDependents{butNewCustomWatermark,
                                              butSaveCustomWatermark,
                                              butDeleteCustomWatermark,
                                              lblWtxt,
                                              watermarkTextBox,
                                              lblWFnt,
                                              cmbBxWFnt,
                                              lblWSze,
                                              cmbBxWsze,
                                              lblWClr,
                                              cmbBxClr,
                                              lblWang,
                                              cmbBxWang,
                                              lblWtrans,
                                              cmbBxWtrans,
                                              lblWtyp,
                                              cmbBxWtyp,
                                              lblCustomWatermark,
                                              lnEditCustomWatermark,
                                              chkBxWFlg};
    for (QWidget* dependent : watermarkDependents)
        chkButWatermark->addDependent(dependent, noDefault);

    chkButSuperWatermark->addDependent(lblSuperWatermark, noDefault);
    chkButSuperWatermark->addDependent(cmbBxSuperWatermark, tr("None"));
    checkBoxButtons.append(chkButSuperWatermark);

    // A refused keystroke says why; the next accepted one takes it back.
    // Made last, so it stays out of the keyboard focus order of the others.
    lblCustomWatermarkMessage = new QLabel(this);
    // Found by its object name; a reader speaks its text.
    lblCustomWatermarkMessage->setObjectName(QStringLiteral("lblCustomWatermarkMessage"));
    lblCustomWatermarkMessage->setWordWrap(true);
    lblCustomWatermarkMessage->setStyleSheet(QStringLiteral("QLabel{color: red}"));
    lblCustomWatermarkMessage->hide();
    connect(lnEditCustomWatermark, &QLineEdit::inputRejected, this,
            [this] { showNameInputMessage(true); });
    connect(lnEditCustomWatermark, &QLineEdit::textEdited, this,
            [this] { showNameInputMessage(false); });
    // textChanged, unlike textEdited, also fires when the program sets or clears the field, so the
    // buttons follow handleWatermarkSelection() too.
    connect(lnEditCustomWatermark, &QLineEdit::textChanged, this,
            &WatermarkTab::handleCustomWatermarkTextEdit);
    connect(butNewCustomWatermark, &QPushButton::clicked, this,
            &WatermarkTab::createNewCustomWatermark);
    connect(butDeleteCustomWatermark, &QPushButton::clicked, this,
            &WatermarkTab::deleteCustomWatermark);
    connect(butSaveCustomWatermark, &QPushButton::clicked, this,
            &WatermarkTab::editCustomWatermark);
    // The text variant of the signal comes after the index variant, which
    // the model's connection uses: the choice is marked before this runs.
    connect(watermarkTextBox, SIGNAL(currentIndexChanged(QString)), this,
            SLOT(handleWatermarkSelection(QString)));
    connect(chkButWatermark, SIGNAL(toggled(bool)), this, SLOT(toggleWatermarkSection(bool)));
    connect(chkButSuperWatermark, SIGNAL(toggled(bool)), this, SLOT(toggleSuperWatermark(bool)));
}

void WatermarkTab::layoutWidgets()
{
    auto* grid = new QGridLayout;
    grid->addWidget(lblWatermark, 0, 0, 1, 2, Qt::AlignLeft);
    // The switch spans the caption and list rows of the text, in the left column.
    grid->addWidget(chkButWatermark, 1, 0, 2, 1);
    grid->addWidget(lblWtxt, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(watermarkTextBox, 2, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);

    auto* attributes = new QGridLayout;
    attributes->addWidget(lblWFnt, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    attributes->addWidget(cmbBxWFnt, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    attributes->addWidget(lblWSze, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    attributes->addWidget(cmbBxWsze, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    attributes->addWidget(lblWClr, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    attributes->addWidget(cmbBxClr, 3, 0, Qt::AlignLeft | Qt::AlignTop);
    attributes->addWidget(lblWang, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    attributes->addWidget(cmbBxWang, 3, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addLayout(attributes, 3, 1, 1, 2, Qt::AlignLeft);

    grid->addWidget(lblWtrans, 4, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxWtrans, 5, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(lblWtyp, 6, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxWtyp, 7, 1, Qt::AlignLeft | Qt::AlignTop);

    grid->addWidget(lblCustomWatermark, 8, 1, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->setSpacing(2);
    nameColumn->addWidget(lnEditCustomWatermark, 0, Qt::AlignLeft | Qt::AlignTop);
    nameColumn->addWidget(lblCustomWatermarkMessage);
    grid->addLayout(nameColumn, 9, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(chkBxWFlg, 10, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(butNewCustomWatermark);
    buttonRow->addWidget(butDeleteCustomWatermark);
    buttonRow->addWidget(butSaveCustomWatermark);
    grid->addLayout(buttonRow, 11, 1, 1, 2, Qt::AlignLeft);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    grid->addWidget(separator, 12, 0, 1, 3);

    grid->addWidget(chkButSuperWatermark, 13, 0, 2, 1);
    grid->addWidget(lblSuperWatermark, 13, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(cmbBxSuperWatermark, 14, 1, Qt::AlignLeft | Qt::AlignTop);

    // Column 3 and row 17 take the spare space, keeping the widgets packed at the top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(17, 1);
    auto* box = new QHBoxLayout(this);
    box->addLayout(grid);
}

void WatermarkTab::retranslateUi()
{
    setTabName();
    lblWatermark->setText(tr("Watermark/Stamp"));
    lblCustomWatermark->setText(tr("Custom watermark:"));
    butNewCustomWatermark->setText(tr("New"));
    butSaveCustomWatermark->setText(tr("Save"));
    butDeleteCustomWatermark->setText(tr("Delete"));
    resetCaptions();
    updateOptionLabels();
}

void WatermarkTab::resetCaptions()
{
    const QString colon = QStringLiteral(":");
    lblWtxt->setText(tr("Text") + colon);
    lblWFnt->setText(tr("Font") + colon);
    lblWSze->setText(tr("Size") + colon);
    lblWClr->setText(tr("Color") + colon);
    lblWang->setText(tr("Angle") + colon);
    lblWtrans->setText(tr("Style") + colon);
    lblWtyp->setText(tr("Fill") + colon);
    chkBxWFlg->setText(tr("Repeat watermark"));
    lblSuperWatermark->setText(tr("Super watermark") + colon);
}

bool WatermarkTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set)
        return false;
    // One bound keyword present in the set is enough to show the tab.
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (set->option(it.key()))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Predefined texts and the attribute lists

bool WatermarkTab::isPredefinedWatermark(const QString& text) const
{
    // An exact English match decides first, without looking at the PPD.
    if (predefinedTexts().contains(text))
        return true;
    // A PPD in another language words the predefined texts its own way; they
    // are still the printer's texts, never custom names.
    kOption* textOption = option(textKeyword);
    if (!textOption)
        return false;
    OptionChoice* choice = textOption->choiceByText(text);
    // The PPD's "Custom" entry stands for the user's own text, so it is not a predefined one.
    return choice && choice->keyword() != QLatin1String("Custom");
}

QString WatermarkTab::quotedWatermarkText(const QString& name)
{
    QString value = name;
    const int hash = value.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        value.insert(hash, QLatin1Char('\\'));
    QString quoted;
    quoted.reserve(value.size() * 2 + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : qAsConst(value)) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('!') || c == QLatin1Char('#') ||
            c == QLatin1Char('$') || c == QLatin1Char('@') || c == QLatin1Char('\\') ||
            c == QLatin1Char('"'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

bool WatermarkTab::isApplicableName(const QString& name)
{
    // Only control characters are refused here; the field's rules on a blank start and on "#" are
    // not repeated.
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QString WatermarkTab::nameInputMessage() const
{
    return lblCustomWatermarkMessage->text();
}

void WatermarkTab::showNameInputMessage(bool show)
{
    lblCustomWatermarkMessage->setText(
        show ? tr("A name starts with a visible character and holds no tab or other control "
                  "character, no \"#\" after its first character and at most 32 characters.")
             : QString());
    lblCustomWatermarkMessage->setVisible(show);
}

CustomWatermarkStore::Attributes WatermarkTab::currentAttributes() const
{
    // Indexes, not texts: they only mean the same thing against lists in the same order.
    return {{fontKey, cmbBxWFnt->currentIndex()},       {sizeKey, cmbBxWsze->currentIndex()},
            {colorKey, cmbBxClr->currentIndex()},       {angleKey, cmbBxWang->currentIndex()},
            {styleKey, cmbBxWtrans->currentIndex()},    {fillKey, cmbBxWtyp->currentIndex()},
            {repeatKey, chkBxWFlg->isChecked() ? 1 : 0}};
}

void WatermarkTab::selectStartingItem(QComboBox* box, const QString& keyword, int index)
{
    // An index past the end falls back to the item of the PPD default, else the first. Trace: a
    // size list of 5 items with start 8 takes the default's item, or item 0 when the default's
    // text is not listed.
    if (index >= box->count()) {
        // A shorter list than the maker's: its default is the best start.
        kOption* list = option(keyword);
        const int defaultIndex =
            list && list->defaultChoice() ? exactItem(box, list->defaultChoice()->text()) : -1;
        index = defaultIndex >= 0 ? defaultIndex : 0;
    }
    box->setCurrentIndex(index);
}

QString WatermarkTab::superWatermarkOffText() const
{
    // The off choice is "None"; PPDs word its text differently ("Off").
    kOption* super = option(superKeyword);
    OptionChoice* off = super ? super->choiceByKeyword(noneKeyword) : nullptr;
    // Without a super watermark option, or without a None choice, the tab's own "None" is used.
    return off ? off->text() : tr("None");
}

// ---------------------------------------------------------------------------
// Reactions

void WatermarkTab::updateCustomWatermarkButtons()
{
    const QString text = lnEditCustomWatermark->text();
    // New needs a non-empty name not yet in the list, predefined texts included; Save only needs
    // the switch on; Delete needs the typed name to be a custom entry.
    const bool canCreate = !text.isEmpty() && exactItem(watermarkTextBox, text) < 0;
    const bool canSave = chkButWatermark->isChecked();
    const bool canDelete = customWatermarks.contains(text);
    butNewCustomWatermark->setEnabled(canCreate);
    butSaveCustomWatermark->setEnabled(canSave);
    butDeleteCustomWatermark->setEnabled(canDelete);

    // Tab moves from the name through the buttons that can act.
    if (canSave && canCreate && !canDelete) {
        setTabOrder(lnEditCustomWatermark, butNewCustomWatermark);
        setTabOrder(butNewCustomWatermark, butSaveCustomWatermark);
        setTabOrder(butSaveCustomWatermark, chkBxWFlg);
    } else if (canSave && canDelete && !canCreate) {
        setTabOrder(lnEditCustomWatermark, butDeleteCustomWatermark);
        setTabOrder(butDeleteCustomWatermark, butSaveCustomWatermark);
        setTabOrder(butSaveCustomWatermark, chkBxWFlg);
    } else if (canCreate && !canSave && !canDelete) {
        setTabOrder(lnEditCustomWatermark, butNewCustomWatermark);
        setTabOrder(butNewCustomWatermark, chkBxWFlg);
    } else {
        setTabOrder(lnEditCustomWatermark, chkBxWFlg);
    }
}

void WatermarkTab::handleCustomWatermarkTextEdit()
{
    updateCustomWatermarkButtons();
}

void WatermarkTab::handleWatermarkSelection(const QString& selection)
{
    const QString current = watermarkTextBox->currentText();
    // The field shows the name only while a custom entry is selected; a printer text clears it.
    if (customWatermarks.contains(current) && !isPredefinedWatermark(current))
        lnEditCustomWatermark->setText(selection);
    else
        lnEditCustomWatermark->clear();

    const auto entry = customWatermarks.constFind(selection);
    // A text with no remembered attributes gets the starting positions; font, style and fill start
    // at their first item and repeat goes off.
    if (entry == customWatermarks.cend()) {
        if (option(fontKeyword))
            selectStartingItem(cmbBxWFnt, fontKeyword, 0);
        if (option(sizeKeyword))
            selectStartingItem(cmbBxWsze, sizeKeyword, startingSize);
        if (option(angleKeyword))
            selectStartingItem(cmbBxWang, angleKeyword, startingAngle);
        if (option(styleKeyword))
            selectStartingItem(cmbBxWtrans, styleKeyword, 0);
        if (option(fillKeyword))
            selectStartingItem(cmbBxWtyp, fillKeyword, 0);
        if (option(repeatKeyword))
            chkBxWFlg->setChecked(false);
        kOption* color = option(colorKeyword);
        // A colour list with a single choice (the added Black) simply takes its first item.
        if (color && color->choiceCount() > 1)
            selectStartingItem(cmbBxClr, colorKeyword, startingColor);
        else
            cmbBxClr->setCurrentIndex(0);
    } else {
        const CustomWatermarkStore::Attributes& attributes = entry.value();
        if (option(fontKeyword))
            cmbBxWFnt->setCurrentIndex(attributes.value(fontKey, 0));
        if (option(sizeKeyword))
            cmbBxWsze->setCurrentIndex(attributes.value(sizeKey, 0));
        if (option(angleKeyword))
            cmbBxWang->setCurrentIndex(attributes.value(angleKey, 0));
        if (option(styleKeyword))
            cmbBxWtrans->setCurrentIndex(attributes.value(styleKey, 0));
        if (option(fillKeyword))
            cmbBxWtyp->setCurrentIndex(attributes.value(fillKey, 0));
        // Colour indexes only mean something on the full colour list.
        cmbBxClr->setCurrentIndex(attributes.contains(colorKey) && cmbBxClr->count() == 4
                                      ? attributes.value(colorKey)
                                      : 0);
        if (option(repeatKeyword))
            chkBxWFlg->setChecked(attributes.value(repeatKey, 0) != 0);
    }
    // The field and the selection both changed, so New, Save and Delete are re-evaluated.
    updateCustomWatermarkButtons();
}

void WatermarkTab::resetWatermarkAttributes()
{
    // Clearing the field fires textChanged, which updates the buttons.
    lnEditCustomWatermark->clear();
    chkBxWFlg->setChecked(false);
    watermarkTextBox->setCurrentIndex(0);
    cmbBxWFnt->setCurrentIndex(0);
    selectStartingItem(cmbBxWsze, sizeKeyword, startingSize);
    selectStartingItem(cmbBxClr, colorKeyword, startingColor);
    selectStartingItem(cmbBxWang, angleKeyword, startingAngle);
    cmbBxWtrans->setCurrentIndex(0);
    cmbBxWtyp->setCurrentIndex(0);
}

void WatermarkTab::toggleWatermarkSection(bool checked)
{
    // Switching off returns every attribute to its starting position, so switching on again starts
    // there.
    if (!checked)
        resetWatermarkAttributes();
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (set)
        set->markOptionChoice(enableKeyword,
                              checked ? QStringLiteral("True") : QStringLiteral("False"));

    // A list whose option the printer lacks stays disabled either way.
    auto enableFor = [checked](const QString& keyword, QWidget* label, QWidget* input) {
        const bool on = checked && option(keyword);
        label->setEnabled(on);
        input->setEnabled(on);
    };
    enableFor(textKeyword, lblWtxt, watermarkTextBox);
    enableFor(fontKeyword, lblWFnt, cmbBxWFnt);
    enableFor(sizeKeyword, lblWSze, cmbBxWsze);

    if (option(colorModelKeyword)) {
        enableFor(colorKeyword, lblWClr, cmbBxClr);
    } else {
        // A printer without colour prints its watermark in black.
        lblWClr->setEnabled(false);
        cmbBxClr->setEnabled(false);
        cmbBxClr->setCurrentIndex(exactItem(cmbBxClr, tr("Black")));
    }

    if (checked) {
        updateCustomWatermarkButtons();
        // On, the selected text's attributes are applied again and the buttons follow the switch.
        handleWatermarkSelection(watermarkTextBox->currentText());
    } else {
        watermarkTextBox->setCurrentIndex(0);
    }

    enableFor(angleKeyword, lblWang, cmbBxWang);
    enableFor(styleKeyword, lblWtrans, cmbBxWtrans);
    enableFor(fillKeyword, lblWtyp, cmbBxWtyp);
    lblCustomWatermark->setEnabled(checked && option(textKeyword));
    lnEditCustomWatermark->setEnabled(checked && option(textKeyword));
    chkBxWFlg->setEnabled(checked && option(repeatKeyword));
}

void WatermarkTab::forcedChange(QWidget* widget)
{
    if (widget != chkButWatermark && widget != chkButSuperWatermark && widget != watermarkTextBox)
        return;
    // What a click runs, with the moved widgets marked in the model here
    // rather than each starting a constraint pass of its own inside this one
    // (the pass runs again after a forced change anyway).
    const bool wasBlocked = lnEditCustomWatermark->signalsBlocked();
    blockOptionSignals(true);
    if (widget == chkButWatermark)
        toggleWatermarkSection(chkButWatermark->isChecked());
    else if (widget == chkButSuperWatermark)
        toggleSuperWatermark(chkButSuperWatermark->isChecked());
    else
        handleWatermarkSelection(watermarkTextBox->currentText());
    markAllOptions();
    if (!wasBlocked)
        blockOptionSignals(false);
}

void WatermarkTab::toggleSuperWatermark(bool checked)
{
    // Off puts the list back on its first item; nothing happens without the option.
    if (option(superKeyword) && !checked)
        cmbBxSuperWatermark->setCurrentIndex(0);
}

// ---------------------------------------------------------------------------
// The custom watermark list

void WatermarkTab::createNewCustomWatermark()
{
    const QString newName = lnEditCustomWatermark->text();
    if (!CustomWatermarkStore::isStorableName(newName))
        return;
    // An existing name's attributes are replaced by the current ones.
    customWatermarks.insert(newName, currentAttributes());
    rebuildCustomWatermarkEntries();
    updateCustomWatermarkButtons();
    // Selecting the new entry runs handleWatermarkSelection(), which puts the name back in the
    // field.
    watermarkTextBox->setCurrentIndex(exactItem(watermarkTextBox, newName));
}

void WatermarkTab::editCustomWatermark()
{
    const QString typed = lnEditCustomWatermark->text();
    const QString selected = watermarkTextBox->currentText();
    // Save renames: the typed name replaces the selected entry, an empty field keeps the selected
    // name. Trace: "Memo" selected, "Memo 2" typed gives one entry "Memo 2" with the current
    // attributes and no "Memo".
    const QString newName = typed.isEmpty() ? selected : typed;
    if (!CustomWatermarkStore::isStorableName(newName))
        return;
    const CustomWatermarkStore::Attributes attributes = currentAttributes();
    // Removing first means a save under the same name keeps one entry, with the new attributes.
    customWatermarks.remove(selected);
    customWatermarks.insert(newName, attributes);
    rebuildCustomWatermarkEntries();
    updateCustomWatermarkButtons();
    watermarkTextBox->setCurrentIndex(exactItem(watermarkTextBox, newName));
}

void WatermarkTab::deleteCustomWatermark()
{
    customWatermarks.remove(lnEditCustomWatermark->text());
    rebuildCustomWatermarkEntries();
    updateCustomWatermarkButtons();
    // The list returns to its first item after a delete.
    watermarkTextBox->setCurrentIndex(0);
}

void WatermarkTab::rebuildCustomWatermarkEntries()
{
    // The custom part starts at the separator (an item without text).
    for (int i = 1; i < watermarkTextBox->count(); ++i) {
        if (watermarkTextBox->itemText(i).isEmpty()) {
            while (watermarkTextBox->count() > i)
                watermarkTextBox->removeItem(watermarkTextBox->count() - 1);
            break;
        }
    }

    QStringList names;
    for (auto it = customWatermarks.cbegin(); it != customWatermarks.cend(); ++it) {
        // A custom name equal to a printer text stays in the map but is not listed twice.
        if (!isPredefinedWatermark(it.key()))
            names.append(it.key());
    }
    // Plain QString order compares code units, so "Zeta" sorts before "alpha".
    std::sort(names.begin(), names.end());
    if (!names.isEmpty()) {
        // The separator only appears when at least one custom name follows it.
        watermarkTextBox->insertSeparator(watermarkTextBox->count());
        for (const QString& custom : qAsConst(names))
            watermarkTextBox->addItem(custom);
    }

    if (!option(textKeyword))
        return;
    // A stored selection comes first; the PPD's custom default is used only when nothing is stored
    // for either the selection or the text option.
    const QString selected = storedValue(setKey);
    if (!selected.isEmpty()) {
        // A selection whose watermark is gone keeps the printer's text.
        const int index = exactItem(watermarkTextBox, selected);
        if (index >= 0)
            watermarkTextBox->setCurrentIndex(index);
        return;
    }
    const QString fromDefault = nameFromPpdDefault();
    if (!fromDefault.isEmpty() && storedValue(textKeyword).isEmpty()) {
        const int index = exactItem(watermarkTextBox, fromDefault);
        if (index >= 0)
            watermarkTextBox->setCurrentIndex(index);
    }
}

void WatermarkTab::loadCustomWatermarks()
{
    // A printer without watermark texts has no custom ones either.
    if (!option(textKeyword))
        return;
    // Read only into an empty map; refresh() clears it first, so every refresh reads the store for
    // the printer now selected.
    if (customWatermarks.isEmpty()) {
        const QStringList records = storedValues(storeKey);
        // With no records at all, a storable custom name from the PPD default becomes the first
        // entry.
        if (records.isEmpty()) {
            const QString fromDefault = nameFromPpdDefault();
            if (CustomWatermarkStore::isStorableName(fromDefault)) {
                // The PPD's own custom text, with the PPD's default attributes.
                CustomWatermarkStore::Attributes attributes;
                const QList<QPair<QString, QPair<QString, QComboBox*>>> lists{
                    {fontKeyword, {fontKey, cmbBxWFnt}},     {sizeKeyword, {sizeKey, cmbBxWsze}},
                    {colorKeyword, {colorKey, cmbBxClr}},    {angleKeyword, {angleKey, cmbBxWang}},
                    {styleKeyword, {styleKey, cmbBxWtrans}}, {fillKeyword, {fillKey, cmbBxWtyp}}};
                for (const auto& list : lists) {
                    kOption* listOption = option(list.first);
                    if (!listOption)
                        continue;
                    OptionChoice* defaultChoice = listOption->defaultChoice();
                    // -1 when the default's text is not in the list or there is no default.
                    attributes.insert(
                        list.second.first,
                        defaultChoice ? exactItem(list.second.second, defaultChoice->text()) : -1);
                }
                kOption* repeat = option(repeatKeyword);
                attributes.insert(
                    repeatKey,
                    repeat && repeat->defaultChoiceKeyword() == QLatin1String("False") ? 0 : 1);
                customWatermarks.insert(fromDefault, attributes);
            }
        } else {
            customWatermarks = CustomWatermarkStore::readRecords(records);
            // A name that reached the file by other means than the field and
            // that libcups cannot keep could never be applied.
            for (auto it = customWatermarks.begin(); it != customWatermarks.end();) {
                // The iterator returned by erase keeps the walk valid while entries are removed.
                if (isApplicableName(it.key()))
                    ++it;
                else
                    it = customWatermarks.erase(it);
            }
        }
    }
    rebuildCustomWatermarkEntries();
    updateCustomWatermarkButtons();
}

// ---------------------------------------------------------------------------
// Loading

void WatermarkTab::prepareRefresh()
{
    // The model keeps ColorModel Gray against the red, green and blue
    // watermark from the moment the set is built. Here only the super
    // watermark's off choice is looked up: its list never shows it.
    chkButSuperWatermark->setOffValue(cmbBxSuperWatermark, superWatermarkOffText());
}

void WatermarkTab::loadSuperWatermark()
{
    if (!option(superKeyword)) {
        chkButSuperWatermark->setChecked(false);
        chkButSuperWatermark->setEnabled(false);
        return;
    }
    chkButSuperWatermark->setEnabled(true);
    const QString stored = storedValue(superKeyword);
    // Anything stored that holds neither string, empty included, leaves the switch off.
    chkButSuperWatermark->setChecked(stored.contains(QLatin1String("UF")) ||
                                     stored.contains(QLatin1String("SF")));
}

void WatermarkTab::addBlackColorItem()
{
    kOption* color = option(colorKeyword);
    // Black is added only when the printer has the watermark switch and its colour list is missing
    // or has a single choice.
    if (option(enableKeyword) && (!color || color->choiceCount() == 1))
        cmbBxClr->addItem(tr("Black"));
}

void WatermarkTab::removeCustomTextItem()
{
    // The PPD's own "Custom" item is dropped; custom names come from the map instead.
    const int index = exactItem(watermarkTextBox, tr("Custom"));
    if (index >= 0)
        watermarkTextBox->removeItem(index);
}

void WatermarkTab::refresh()
{
    // With signals blocked, loading values does not run the click reactions; the steps that must
    // happen are called by hand below.
    blockOptionSignals(true);
    prepareRefresh();
    customConstraints.clear();
    loadSuperWatermark();
    setTabName();
    // A caption of an option this printer lacks shows the tab's own text,
    // not the last printer's option text.
    resetCaptions();
    updateOptionLabels();
    loadOptions();
    lnEditCustomWatermark->clear();
    showNameInputMessage(false);
    // Cleared so loadCustomWatermarks() reads the records of this printer rather than keeping the
    // last one's.
    customWatermarks.clear();
    removeCustomTextItem();
    addBlackColorItem();
    loadCustomWatermarks();
    // Applies the attributes of whatever loadCustomWatermarks() selected, before markAllOptions()
    // and the enabled states.
    handleWatermarkSelection(watermarkTextBox->currentText());
    markAllOptions();
    toggleWatermarkSection(chkButWatermark->isChecked());
    blockOptionSignals(false);
}

// ---------------------------------------------------------------------------
// Collecting

QHash<QString, QString> WatermarkTab::collectValues()
{
    collectedValues.clear();
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        kOption* bound = option(it.key());
        if (!bound)
            continue;
        QString value;
        // A switched-off super watermark always sends None when the option has it, whatever its
        // list shows.
        if (it.key() == superKeyword && !chkButSuperWatermark->isChecked() &&
            bound->choiceByKeyword(noneKeyword))
            value = noneKeyword; // switched off, whatever the list shows
        else
            value = widgetValue(it.value(), bound);
        // An empty value leaves its keyword out of the result.
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }

    const QString current = watermarkTextBox->currentText();
    if (option(textKeyword) && customWatermarks.contains(current) &&
        !isPredefinedWatermark(current))
        collectedValues.insert(textKeyword, quotedWatermarkText(current));
    return collectedValues;
}

QMultiHash<QString, QString> WatermarkTab::extraSettings()
{
    QMultiHash<QString, QString> settings;
    if (!option(textKeyword))
        return settings;

    // The selected text keeps the attributes it is applied with. A name typed
    // but never created with New renames nothing.
    if (chkButWatermark->isChecked()) {
        // Remembers the attributes the selected custom text is applied with; predefined or
        // unstorable texts add nothing.
        const QString selected = watermarkTextBox->currentText();
        if (CustomWatermarkStore::isStorableName(selected))
            customWatermarks.insert(selected, currentAttributes());
    }

    const QStringList records = CustomWatermarkStore::records(customWatermarks);
    // Values of a key come out in the order they went in.
    for (const QString& record : records)
        settings.insert(storeKey, record);
    const QString current = watermarkTextBox->currentText();
    // Only a custom name is written as the selection; a printer text writes no such key.
    if (customWatermarks.contains(current))
        settings.insert(setKey, current);
    return settings;
}
