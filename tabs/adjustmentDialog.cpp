/*
 * A modal colour adjustment dialog that keeps each value as a slider/line-edit pair, one pair per
 * key of valueKeys(), with the pairs found by key through the sliders and lineEdits hashes. Slots
 * keep each pair in step, make the master hue and the single hues exclude each other, and switch
 * the HSL and colour balance modes. savedValues and savedHueIndex hold the saved state:
 * applySavedState() shows it on the widgets, saveSettings() takes it from them, and
 * loadStoredSettings() and resetStates() replace it. The current PrinterOptionSet is read for the
 * printer's option texts and choices, and marked by OK, a reset or a load. collectSettings() turns
 * the slider positions into the written settings.
 */
#include "tabs/adjustmentDialog.h"

#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "ui/ComboBoxEx.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QtMath>

namespace {
const QString masterKey = QStringLiteral("CaHueMaster");
const QString adjustKeyword = QStringLiteral("Cadj");
const QString colorSpaceKeyword = QStringLiteral("CaColorSpace");
const QString hueIndexKey = QStringLiteral("HueIndex");

// The six single hues, then saturation, lightness and contrast: with the
// master hue these are the ten values of the HSL mode.
const QStringList singleHueKeys = {QStringLiteral("CaHr"), QStringLiteral("CaHy"),
                                   QStringLiteral("CaHg"), QStringLiteral("CaHc"),
                                   QStringLiteral("CaHb"), QStringLiteral("CaHm")};
// The caption list in createWidgets() and the row layout in layoutWidgets() go by position in this
// list, so its order must stay: master first, then the six single hues, then the three other
// values.
const QStringList hslKeys = {masterKey,
                             QStringLiteral("CaHr"),
                             QStringLiteral("CaHy"),
                             QStringLiteral("CaHg"),
                             QStringLiteral("CaHc"),
                             QStringLiteral("CaHb"),
                             QStringLiteral("CaHm"),
                             QStringLiteral("Cast"),
                             QStringLiteral("Cabt"),
                             QStringLiteral("Cact")};
const QStringList balanceKeys = {QStringLiteral("CaCR"), QStringLiteral("CaMG"),
                                 QStringLiteral("CaYB")};

// Whole degrees from -180 to 180; an empty field or a lone "-" also passes, so typing can start
// from nothing or from a sign.
const QString masterPattern = QStringLiteral("-?(([0-9]|[0-9][0-9]|1[0-7][0-9])?)|180|-180");
// An optional sign, an optional single digit and up to two decimals, or exactly 10 or -10: values
// from -10 to 10 at the slider's 0.01 resolution, with partial entries such as "-" or "." accepted
// while typing.
const QString valuePattern = QStringLiteral("-?([0-9])?(\\.([0-9]|[0-9][0-9]))?|10|-10");

const int lineEditWidth = 45;
const int sliderWidth = 250;

// printf's %g with six significant digits.
QString formatG(double value)
{
    // For example 2.35 gives "2.35" and 1.0 gives "1", so a whole value shows without decimals.
    return QString::number(value, 'g', 6);
}

// A line edit's number; a partial entry such as "-" reads as 0.
double readNumber(const QLineEdit* edit)
{
    bool ok = false;
    const double value = edit->text().toDouble(&ok);
    // An empty field also reads as 0, so the slider goes to the middle while the field is being
    // cleared.
    return ok ? value : 0.0;
}

kOption* currentOption(const QString& keyword)
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // Null when there is no current option set or the printer lacks the keyword; every caller
    // skips such an option.
    return set ? set->option(keyword) : nullptr;
}

void markChoice(const QString& keyword, const QString& choiceKeyword)
{
    if (PrinterOptionSet* set = PrinterOptionSet::currentOptionSet())
        set->markOptionChoice(keyword, choiceKeyword);
}

QString markedOrDefaultKeyword(kOption* option)
{
    if (option->markedChoice())
        return option->markedChoice()->keyword();
    // Empty when the option has neither a marked nor a default choice, which matches neither mode
    // in applySavedState().
    return option->defaultChoice() ? option->defaultChoice()->keyword() : QString();
}
} // namespace

const QStringList& adjustmentDialog::valueKeys()
{
    // Built once: the ten HSL keys, then the three balance keys. savedValues and both loops of
    // collectSettings() follow this order.
    static const QStringList keys = hslKeys + balanceKeys;
    return keys;
}

adjustmentDialog::adjustmentDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));
    createWidgets();
    layoutWidgets();
    connectWidgets();

    // Thirteen zero values, so savedValues is complete before any printer has been loaded.
    for (const QString& key : valueKeys())
        savedValues.append({key, 0.0});
    // Until a printer's hues are listed, no hue row is shown.
    showHueRow(QString());
    radHSL->setChecked(true);
    grpLevels->hide();
    // Everything but the Custom switch stays disabled until applySavedState() finds the printer's
    // switch set.
    radHSL->setEnabled(false);
    radColorBalance->setEnabled(false);
    grpHue->setEnabled(false);
    grpLevels->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Widgets

void adjustmentDialog::createWidgets()
{
    chkBxCustom = new QCheckBox(tr("Custom"), this);
    lblPicture = new QLabel(this);
    lblPicture->setPixmap(QPixmap(QStringLiteral(":/icons/adjustment")));
    radHSL = new QRadioButton(tr("HSL(hue, saturation and lightness)"), this);
    radColorBalance = new QRadioButton(tr("Color balance"), this);
    grpHue = new QGroupBox(tr("Hue Adjustment"), this);
    grpLevels = new QGroupBox(tr("Color levels") + QLatin1Char(':'), this);
    lblModify = new QLabel(tr("Modify") + QLatin1Char(':'), grpHue);
    cmbBxHue = new ComboBoxEx(grpHue);

    const QStringList captions = {tr("Master"),    tr("Red"),     tr("Yellow"),  tr("Green"),
                                  tr("Cyan"),      tr("Blue"),    tr("Magenta"), tr("Saturation"),
                                  tr("Lightness"), tr("Contrast")};
    // Both validators are owned by the dialog and shared by every line edit of their kind.
    const auto* masterValidator =
        new QRegularExpressionValidator(QRegularExpression(masterPattern), this);
    const auto* valueValidator =
        new QRegularExpressionValidator(QRegularExpression(valuePattern), this);

    for (const QString& key : valueKeys()) {
        const bool master = key == masterKey;
        const bool balance = balanceKeys.contains(key);
        QWidget* owner = balance ? static_cast<QWidget*>(grpLevels) : grpHue;

        auto* slider = new QSlider(Qt::Horizontal, owner);
        // The master hue moves in whole degrees (-180 to 180); the other values move in
        // hundredths, -1000 to 1000 for a shown range of -10 to 10.
        slider->setRange(master ? -180 : -10 * sliderScale, master ? 180 : 10 * sliderScale);
        slider->setFixedWidth(sliderWidth);
        // Object names are the look-up keys; readers hear the captions.
        slider->setObjectName(QStringLiteral("slider") + key);
        sliders.insert(key, slider);

        auto* edit = new QLineEdit(QStringLiteral("0"), owner);
        edit->setValidator(master ? masterValidator : valueValidator);
        edit->setMaxLength(master ? 7 : 6);
        edit->setMaximumWidth(lineEditWidth);
        edit->setAlignment(Qt::AlignCenter);
        edit->setObjectName(QStringLiteral("lnEdit") + key);
        lineEdits.insert(key, edit);

        if (!balance) {
            // The caption is picked by the key's position in hslKeys, which lines up with the
            // captions list above.
            auto* caption =
                new QLabel(captions.at(hslKeys.indexOf(key)) + QLatin1Char(':'), grpHue);
            hueLabels.insert(key, caption);
            SpokenName::link(caption, edit);
            slider->setAccessibleName(SpokenName::of(caption));
        }
    }
    const QStringList levelTexts = {tr("Cyan"),  tr("Red"),    tr("Magenta"),
                                    tr("Green"), tr("Yellow"), tr("Blue")};
    for (const QString& text : levelTexts)
        levelCaptions.append(new QLabel(text, grpLevels));
    // A level lies between two colours: it is spoken by both.
    for (int i = 0; i < balanceKeys.size(); ++i) {
        // levelTexts holds the two ends of each balance key in turn: entries 2i and 2i+1 belong to
        // balanceKeys[i], for example "Cyan / Red" for the first.
        const QString spoken =
            QStringLiteral("%1 / %2").arg(levelTexts.at(2 * i), levelTexts.at(2 * i + 1));
        sliders.value(balanceKeys.at(i))->setAccessibleName(spoken);
        lineEdits.value(balanceKeys.at(i))->setAccessibleName(spoken);
    }

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
}

void adjustmentDialog::layoutWidgets()
{
    auto* hue = new QGridLayout(grpHue);
    hue->addWidget(lblModify, 0, 0, 1, 2, Qt::AlignLeft);
    hue->addWidget(cmbBxHue, 1, 0, 1, 2, Qt::AlignLeft);
    for (int i = 0; i < hslKeys.size(); ++i) {
        const QString& key = hslKeys.at(i);
        // The seven hue rows share one place: only the chosen hue is shown.
        const int row = i < 7 ? 2 : 2 + 2 * (i - 6);
        hue->addWidget(hueLabels.value(key), row, 0, Qt::AlignLeft);
        hue->addWidget(lineEdits.value(key), row, 1, 1, 3, Qt::AlignCenter);
        hue->addWidget(sliders.value(key), row + 1, 0, 1, 2);
    }
    hue->setRowStretch(9, 1);

    auto* levels = new QGridLayout(grpLevels);
    for (int i = 0; i < balanceKeys.size(); ++i) {
        const QString& key = balanceKeys.at(i);
        levels->addWidget(levelCaptions.at(2 * i), 2 * i, 0, Qt::AlignLeft);
        levels->addWidget(lineEdits.value(key), 2 * i, 1, Qt::AlignCenter);
        levels->addWidget(levelCaptions.at(2 * i + 1), 2 * i, 2, Qt::AlignRight);
        levels->addWidget(sliders.value(key), 2 * i + 1, 0, 1, 3);
    }

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(chkBxCustom, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblPicture, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(radHSL, 1, 1, Qt::AlignLeft);
    grid->addWidget(radColorBalance, 2, 1, Qt::AlignLeft);
    grid->addWidget(grpHue, 3, 1);
    // Both groups share one cell; the chosen mode shows one and hides the other.
    grid->addWidget(grpLevels, 3, 1);
    grid->addWidget(buttonBox, 4, 1);
}

void adjustmentDialog::connectWidgets()
{
    for (QRadioButton* radio : {radHSL, radColorBalance}) {
        const bool hsl = radio == radHSL;
        // The toggled flag is dropped by show and hide: any toggle of the HSL button shows the hue
        // group, and any toggle of the other button shows the levels group.
        connect(radio, &QRadioButton::toggled, grpHue, hsl ? &QWidget::show : &QWidget::hide);
        connect(radio, &QRadioButton::toggled, grpLevels, hsl ? &QWidget::hide : &QWidget::show);
        connect(radio, &QRadioButton::toggled, this, &adjustmentDialog::markCaColorSpace);
        // A toggle of the HSL button zeroes the colour balance values, and a toggle of the other
        // button zeroes the HSL values.
        connect(radio, &QRadioButton::toggled, this,
                hsl ? &adjustmentDialog::clearColorBalanceSettings
                    : &adjustmentDialog::clearHSLSettings);
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(radHSL), static_cast<QWidget*>(grpHue),
          static_cast<QWidget*>(radColorBalance), static_cast<QWidget*>(grpLevels)})
        connect(chkBxCustom, &QCheckBox::toggled, widget, &QWidget::setEnabled);
    // Turning Custom off also brings every value back to zero and the mode back to HSL, through
    // markCaColorSpace().
    connect(chkBxCustom, &QCheckBox::toggled, this, &adjustmentDialog::markCaColorSpace);
    connect(cmbBxHue, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
            &adjustmentDialog::hueSelectedChanged);

    for (const QString& key : valueKeys()) {
        QSlider* slider = sliders.value(key);
        QLineEdit* edit = lineEdits.value(key);
        connect(slider, &QSlider::valueChanged, this, &adjustmentDialog::setLineEditText);
        // These pairing slots are connected before the exclusion slots below, so by the time an
        // exclusion slot runs, the slider already holds the value just typed.
        connect(edit, &QLineEdit::textChanged, this, &adjustmentDialog::setSliderValue);
        if (key == masterKey) {
            connect(slider, &QSlider::valueChanged, this,
                    &adjustmentDialog::clearOtherSliderValues);
            connect(edit, &QLineEdit::textChanged, this, &adjustmentDialog::clearOtherSliderValues);
        } else if (singleHueKeys.contains(key)) {
            connect(slider, &QSlider::valueChanged, this,
                    &adjustmentDialog::clearMasterSliderValue);
            connect(edit, &QLineEdit::textChanged, this, &adjustmentDialog::clearMasterSliderValue);
        }
    }

    connect(buttonBox, &QDialogButtonBox::accepted, this, &adjustmentDialog::saveSettings);
    // saveSettings() is connected first, so the saved state is taken before accept() closes the
    // dialog.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel runs this class's reject(), which restores the saved state.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &adjustmentDialog::reject);
}

// ---------------------------------------------------------------------------
// Slider and line edit pairing

void adjustmentDialog::blockDialogSignals(bool on)
{
    for (const QString& key : hslKeys) {
        // While this is on, a slider or line edit that is set does not run the slots that would
        // set its partner back, which would otherwise loop.
        sliders.value(key)->blockSignals(on);
        lineEdits.value(key)->blockSignals(on);
    }
    // The colour balance line edits stay live: they pass a typed value on.
    for (const QString& key : balanceKeys)
        sliders.value(key)->blockSignals(on);
    radHSL->blockSignals(on);
    radColorBalance->blockSignals(on);
}

QString adjustmentDialog::keyOfSlider(QObject* widget) const
{
    for (auto it = sliders.cbegin(); it != sliders.cend(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    // Empty when the widget is not one of the sliders, for example when the slot is called
    // directly and sender() is null; the slot then does nothing.
    return QString();
}

QString adjustmentDialog::keyOfLineEdit(QObject* widget) const
{
    for (auto it = lineEdits.cbegin(); it != lineEdits.cend(); ++it) {
        if (it.value() == widget)
            return it.key();
    }
    return QString();
}

int adjustmentDialog::sliderPosition(const QString& key, double displayValue) const
{
    // The nearest slider unit: '2.3' is 230, not the 229 that 2.3 * 100
    // truncates to.
    return key == masterKey ? qRound(displayValue) : qRound(displayValue * sliderScale);
}

QString adjustmentDialog::displayText(const QString& key, int sliderValue) const
{
    // The inverse of sliderPosition(): slider 235 shows "2.35" and master slider -40 shows "-40".
    return key == masterKey ? QString::number(sliderValue)
                            : formatG(static_cast<double>(sliderValue) / sliderScale);
}

void adjustmentDialog::setLineEditText(int value)
{
    const QString key = keyOfSlider(sender());
    if (key.isEmpty())
        return;
    blockDialogSignals(true);
    // For a balance key, the new text still reaches setSliderValue(), which sets the blocked
    // slider to the same position.
    lineEdits.value(key)->setText(displayText(key, value));
    blockDialogSignals(false);
}

void adjustmentDialog::setSliderValue()
{
    const QString key = keyOfLineEdit(sender());
    if (key.isEmpty())
        return;
    blockDialogSignals(true);
    // Typing "2.35" moves the slider to 235; typing "-" moves it to 0.
    sliders.value(key)->setValue(sliderPosition(key, readNumber(lineEdits.value(key))));
    blockDialogSignals(false);
}

void adjustmentDialog::setValueSilently(const QString& key, int sliderValue)
{
    QSlider* slider = sliders.value(key);
    QLineEdit* edit = lineEdits.value(key);
    const QSignalBlocker sliderBlocker(slider);
    const QSignalBlocker editBlocker(edit);
    slider->setValue(sliderValue);
    // The text is taken from the slider after setValue, so a value outside the range shows as
    // clamped: a master value of 250 shows as "180".
    edit->setText(displayText(key, slider->value()));
}

// ---------------------------------------------------------------------------
// The hue of all hues and the single hues exclude each other

void adjustmentDialog::clearOtherSliderValues()
{
    // A master hue at 0 leaves the single hues untouched, so clearing the master does not wipe
    // them.
    if (sliders.value(masterKey)->value() == 0)
        return;
    // Quietly: clearing one single hue must not clear the master hue again
    // because another single hue is still set.
    for (const QString& key : singleHueKeys)
        setValueSilently(key, 0);
}

void adjustmentDialog::clearMasterSliderValue()
{
    for (const QString& key : singleHueKeys) {
        if (sliders.value(key)->value() != 0) {
            // One nonzero single hue is enough to zero the master hue.
            setValueSilently(masterKey, 0);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Modes

void adjustmentDialog::clearHSLSettings()
{
    for (const QString& key : hslKeys)
        setValueSilently(key, 0);
    // The saved hue entry belongs to the saved state; only OK, a reload or a
    // reset change it.
    cmbBxHue->setCurrentIndex(cmbBxHue->count() > 0 ? 0 : -1);
}

void adjustmentDialog::clearColorBalanceSettings()
{
    for (const QString& key : balanceKeys)
        setValueSilently(key, 0);
}

void adjustmentDialog::markCaColorSpace()
{
    // With Custom on, a mode switch keeps the values; only turning Custom off zeroes them here.
    if (chkBxCustom->isChecked())
        return;
    clearHSLSettings();
    clearColorBalanceSettings();
    radHSL->setChecked(true);
}

void adjustmentDialog::showHueRow(const QString& key)
{
    // The first seven keys of hslKeys are the master and the six single hues; a key outside them,
    // or an empty one, hides all seven rows.
    for (int i = 0; i < 7; ++i) {
        const QString& rowKey = hslKeys.at(i);
        const bool shown = rowKey == key;
        hueLabels.value(rowKey)->setVisible(shown);
        lineEdits.value(rowKey)->setVisible(shown);
        sliders.value(rowKey)->setVisible(shown);
    }
}

void adjustmentDialog::hueSelectedChanged(const QString& hue)
{
    // Clearing the hue list reports an empty text, which is ignored.
    if (hue.isEmpty())
        return;
    // hueKeys maps a display text to its key; a text it does not know gives an empty key, which
    // hides every hue row.
    showHueRow(hueKeys.value(hue));
}

// ---------------------------------------------------------------------------
// Saved state

void adjustmentDialog::applySavedState()
{
    // The hue list is rebuilt from scratch below, from the options the current printer has.
    hueKeys.clear();
    cmbBxHue->clear();
    showHueRow(QString());

    if (kOption* adjust = currentOption(adjustKeyword)) {
        // Only a marked choice of "True" counts as on; a missing mark or any other choice leaves
        // Custom off.
        const bool custom =
            adjust->markedChoice() && adjust->markedChoice()->keyword() == QLatin1String("True");
        chkBxCustom->setChecked(custom);
        radHSL->setEnabled(custom);
        grpHue->setEnabled(custom);
        radColorBalance->setEnabled(custom);
        grpLevels->setEnabled(custom);
    }

    if (kOption* colorSpace = currentOption(colorSpaceKeyword)) {
        // A mode option with fewer than two choices keeps the own texts.
        const QList<OptionChoice*> choices = colorSpace->choices();
        if (choices.size() >= 2) {
            radHSL->setText(choices.at(0)->text());
            radColorBalance->setText(choices.at(1)->text());
        }
        const QString mode = markedOrDefaultKeyword(colorSpace);
        // Any other mode keyword, such as "-1" written while Custom is off, leaves the radio
        // buttons as they were.
        if (mode == QLatin1String("0")) {
            radHSL->setChecked(true);
            grpHue->show();
            grpLevels->hide();
        } else if (mode == QLatin1String("1")) {
            radColorBalance->setChecked(true);
            grpHue->hide();
            grpLevels->show();
        }
    }

    for (const auto& saved : qAsConst(savedValues)) {
        kOption* option = currentOption(saved.first);
        if (!option)
            continue;
        // The master and the six single hues fill the hue list, each under the printer's text for
        // its option.
        if (saved.first.contains(QLatin1String("CaH"))) {
            cmbBxHue->addItem(option->text());
            hueKeys.insert(option->text(), saved.first);
        }
        // Not quietly: the pairing and the hue exclusion follow.
        QSlider* slider = sliders.value(saved.first);
        // Because savedValues puts the master first, a saved single hue wins: with a saved master
        // of 30 and red of 2, the master is set to 30, then red to 200, which sets the master back
        // to 0.
        slider->setValue(sliderPosition(saved.first, saved.second));
        lineEdits.value(saved.first)->setText(displayText(saved.first, slider->value()));
    }

    // A stored entry the printer's hue list does not have shows the first.
    const int hue = savedHueIndex >= 0 && savedHueIndex < cmbBxHue->count() ? savedHueIndex : 0;
    cmbBxHue->setCurrentIndex(cmbBxHue->count() > 0 ? hue : -1);
    // Called directly so the chosen row is shown even when setting the index did not change it and
    // so emitted no signal.
    hueSelectedChanged(cmbBxHue->currentText());
}

int adjustmentDialog::exec()
{
    // Shows the saved state each time, so edits left from an earlier cancelled run are not shown.
    applySavedState();
    return QDialog::exec();
}

void adjustmentDialog::reject()
{
    applySavedState();
    QDialog::reject();
}

void adjustmentDialog::saveSettings()
{
    const bool custom = chkBxCustom->isChecked();
    markChoice(adjustKeyword, custom ? QStringLiteral("True") : QStringLiteral("False"));
    // With Custom off the mode is "-1", whichever radio button is checked.
    markChoice(colorSpaceKeyword, !custom               ? QStringLiteral("-1")
                                  : radHSL->isChecked() ? QStringLiteral("0")
                                                        : QStringLiteral("1"));
    savedValues.clear();
    for (const QString& key : valueKeys())
        savedValues.append({key, readNumber(lineEdits.value(key))});
    savedHueIndex = cmbBxHue->currentIndex();
}

void adjustmentDialog::resetStates()
{
    markChoice(adjustKeyword, QStringLiteral("False"));
    markChoice(colorSpaceKeyword, QStringLiteral("-1"));
    savedValues.clear();
    for (const QString& key : valueKeys())
        savedValues.append({key, 0.0});
    // Both marks are set first, so applySavedState() turns Custom off and leaves the mode as it
    // was.
    applySavedState();
}

void adjustmentDialog::loadStoredSettings()
{
    savedValues.clear();
    for (const QString& key : valueKeys()) {
        bool ok = false;
        // The precise values that collectSettings() writes under an "f" prefix; a missing or
        // unreadable one counts as 0.
        const double value = UserSettings::storedValue(QLatin1Char('f') + key).toDouble(&ok);
        savedValues.append({key, ok ? value : 0.0});
    }
    const QString adjust = UserSettings::storedValue(adjustKeyword);
    markChoice(adjustKeyword, adjust.isEmpty() ? QStringLiteral("False") : adjust);
    const QString colorSpace = UserSettings::storedValue(colorSpaceKeyword);
    markChoice(colorSpaceKeyword, colorSpace.isEmpty() ? QStringLiteral("-1") : colorSpace);
    // A missing or unreadable index reads as 0, the first hue.
    savedHueIndex = UserSettings::storedValue(hueIndexKey).toInt();
    applySavedState();
}

// ---------------------------------------------------------------------------
// Written settings

QList<adjustmentDialog::Setting> adjustmentDialog::collectSettings() const
{
    const bool custom = chkBxCustom->isChecked();
    const QString colorSpace = !custom               ? QStringLiteral("-1")
                               : radHSL->isChecked() ? QStringLiteral("0")
                                                     : QStringLiteral("1");
    QList<Setting> settings;
    settings.append({adjustKeyword, custom ? QStringLiteral("True") : QStringLiteral("False")});
    settings.append({colorSpaceKeyword, colorSpace});
    // The hue index is written only in HSL mode; any other mode writes 0.
    settings.append({hueIndexKey, colorSpace == QLatin1String("0")
                                      ? QString::number(cmbBxHue->currentIndex())
                                      : QStringLiteral("0")});

    // The PPD's choices: the master hue in steps of ten degrees, the other
    // values in whole units. Integer division truncates toward zero.
    for (const QString& key : valueKeys()) {
        const int value = sliders.value(key)->value();
        if (key == masterKey)
            settings.append({key, QString::number(value / 10) + QLatin1Char('0')});
        else
            settings.append({key, QString::number(value / sliderScale) + QStringLiteral(".0")});
    }
    // The precise values, for the settings file only.
    for (const QString& key : valueKeys()) {
        const int value = sliders.value(key)->value();
        // Slider 235 writes "2.35" under "fCaHr" for the red hue, and loadStoredSettings() reads
        // these back.
        settings.append({QLatin1Char('f') + key,
                         key == masterKey ? formatG(value)
                                          : formatG(static_cast<double>(value) / sliderScale)});
    }
    // Three switch settings and two of each of the thirteen values: 29 in all.
    return settings;
}
