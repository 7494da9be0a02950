/*
 * Runs the black-and-white adjustment window: a Custom check box enables two slider-and-edit
 * pairs, brightness and contrast, which the sender-aware slots setLineEditText and setSliderValue
 * keep in step. The confirmed values live in savedValues, and the Custom choice is marked on the
 * current printer option set. applySavedState copies both into the widgets, and exec and reject
 * call it, so each opening and each cancel shows the last confirmed state. loadStoredSettings and
 * resetStates refill the saved state, and collectSettings turns the slider positions into the five
 * written settings.
 */
#include "tabs/monoDialog.h"

#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpacerItem>
#include <QtMath>

namespace {
// Keyword of the Custom option, whose choice is marked "True" or "False". The two keys below name
// the values in savedValues; with an "f" in front, they name the precise values that
// storedPosition reads and collectSettings writes.
const QString adjustKeyword = QStringLiteral("Madj");
const QString brightnessKey = QStringLiteral("Malt");
const QString contrastKey = QStringLiteral("Mact");

// The slider shows tenths of the written value.
const int sliderScale = 10;

// Text that does not parse as an integer reads as 0, including the empty text and a lone "-", both
// of which the validator lets through.
int readInteger(const QLineEdit* edit)
{
    bool ok = false;
    const int value = edit->text().toInt(&ok);
    return ok ? value : 0;
}

// A stored precise value in slider units, to the nearest unit.
int storedPosition(const QString& key)
{
    // Reads the setting named "f" plus the key, e.g. "fMalt". A stored "-5.7" becomes
    // qRound(-57.0) = -57 and "0.23" becomes 2, while a missing or non-numeric value gives 0.
    bool ok = false;
    const double value = UserSettings::storedValue(QLatin1Char('f') + key).toDouble(&ok);
    return ok ? qRound(value * sliderScale) : 0;
}

void markChoice(const QString& keyword, const QString& choiceKeyword)
{
    // Without a current option set the choice is dropped silently.
    if (PrinterOptionSet* set = PrinterOptionSet::currentOptionSet())
        set->markOptionChoice(keyword, choiceKeyword);
}
} // namespace

monoDialog::monoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Adjustment Settings"));
    // Keeps the title and close button and removes the context-help and minimise/maximise buttons.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    chkBxCustom = new QCheckBox(tr("Custom"), this);
    lblBrightness = new QLabel(tr("Brightness") + QLatin1Char(':'), this);
    lblContrast = new QLabel(tr("Contrast") + QLatin1Char(':'), this);
    // One validator serves both edits: an optional minus, then an optional 0 to 100 without
    // leading zeros. So "-100", "57" and "" are accepted, while "007" and "101" are not.
    const auto* validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("-?([0-9]|[1-9][0-9]|100)?")), this);
    for (QLineEdit** edit : {&lnEditBrightness, &lnEditContrast}) {
        *edit = new QLineEdit(QStringLiteral("0"), this);
        (*edit)->setValidator(validator);
        (*edit)->setMaxLength(6);
        (*edit)->setMaximumWidth(45);
        (*edit)->setAlignment(Qt::AlignCenter);
    }
    // Object names are the look-up keys; readers hear the captions.
    lnEditBrightness->setObjectName(QStringLiteral("lnEditMalt"));
    lnEditContrast->setObjectName(QStringLiteral("lnEditMact"));
    SpokenName::link(lblBrightness, lnEditBrightness);
    SpokenName::link(lblContrast, lnEditContrast);
    // Both sliders run from -100 to 100, the range the edits allow, so a value typed in an edit
    // always fits its slider.
    for (QSlider** slider : {&sldBrightness, &sldContrast}) {
        *slider = new QSlider(Qt::Horizontal, this);
        (*slider)->setRange(-100, 100);
        (*slider)->setFixedWidth(250);
    }
    // The sliders have no caption of their own, so each takes the spoken name of its label.
    sldBrightness->setAccessibleName(SpokenName::of(lblBrightness));
    sldContrast->setAccessibleName(SpokenName::of(lblContrast));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(chkBxCustom, 0, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblBrightness, 1, 0, Qt::AlignLeft);
    grid->addWidget(lnEditBrightness, 1, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(sldBrightness, 2, 0, 1, 2);
    grid->addWidget(lblContrast, 3, 0, Qt::AlignLeft);
    grid->addWidget(lnEditContrast, 3, 1, 1, 3, Qt::AlignCenter);
    grid->addWidget(sldContrast, 4, 0, 1, 2);
    grid->addItem(new QSpacerItem(25, 25), 5, 1);
    grid->addWidget(buttonBox, 6, 1, 2, 1, Qt::AlignBottom);

    connect(chkBxCustom, &QCheckBox::toggled, this, &monoDialog::toggleAdjustment);
    connect(sldBrightness, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(sldContrast, &QSlider::valueChanged, this, &monoDialog::setLineEditText);
    connect(lnEditBrightness, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    connect(lnEditContrast, &QLineEdit::textChanged, this, &monoDialog::setSliderValue);
    // Connected before QDialog::accept, so on OK the shown values are saved before the dialog
    // closes; Qt calls slots in connection order.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &monoDialog::saveSettings);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &monoDialog::reject);

    // Starts with the adjustment widgets disabled and at zero until applySavedState sets the real
    // state.
    toggleAdjustment(false);
}

// Only the two sliders are blocked; the edits keep emitting textChanged.
void monoDialog::blockDialogSignals(bool on)
{
    sldBrightness->blockSignals(on);
    sldContrast->blockSignals(on);
}

void monoDialog::setLineEditText(int value)
{
    // Finds the partner edit from the emitting slider. A direct call, where sender() is null,
    // matches neither and does nothing.
    QLineEdit* edit = sender() == sldContrast     ? lnEditContrast
                      : sender() == sldBrightness ? lnEditBrightness
                                                  : nullptr;
    if (!edit)
        return;
    // Setting the text fires the edit's textChanged and so setSliderValue, which writes the same
    // value back into the slider; the block keeps that from echoing as another valueChanged.
    blockDialogSignals(true);
    edit->setText(QString::number(value));
    blockDialogSignals(false);
}

void monoDialog::setSliderValue()
{
    QSlider* slider = sender() == lnEditContrast     ? sldContrast
                      : sender() == lnEditBrightness ? sldBrightness
                                                     : nullptr;
    if (!slider)
        return;
    // Without the block, the slider's valueChanged would rewrite the edit the user is typing in.
    // For example, with the slider at 5, clearing the edit moves the slider to 0 but leaves the
    // edit empty instead of forcing "0".
    blockDialogSignals(true);
    slider->setValue(readInteger(qobject_cast<QLineEdit*>(sender())));
    blockDialogSignals(false);
}

void monoDialog::toggleAdjustment(bool enabled)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(lblBrightness), static_cast<QWidget*>(lblContrast),
          static_cast<QWidget*>(lnEditBrightness), static_cast<QWidget*>(lnEditContrast),
          static_cast<QWidget*>(sldBrightness), static_cast<QWidget*>(sldContrast)})
        widget->setEnabled(enabled);
    // Enabling keeps the current values; only disabling resets both pairs to 0, so an unchecked
    // Custom never shows non-zero values.
    if (enabled)
        return;
    lnEditBrightness->setText(QStringLiteral("0"));
    lnEditContrast->setText(QStringLiteral("0"));
    sldBrightness->setValue(0);
    sldContrast->setValue(0);
}

void monoDialog::applySavedState()
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // The check box is checked only when the option's marked choice is "True". Without an option
    // set or without the option, the check box keeps its current state.
    if (kOption* adjust = set ? set->option(adjustKeyword) : nullptr)
        chkBxCustom->setChecked(adjust->markedChoice() &&
                                adjust->markedChoice()->keyword() == QLatin1String("True"));
    // An empty saved state, as after resetStates, means both values are 0.
    if (savedValues.isEmpty()) {
        lnEditBrightness->setText(QStringLiteral("0"));
        lnEditContrast->setText(QStringLiteral("0"));
        sldBrightness->setValue(0);
        sldContrast->setValue(0);
    }
    for (const auto& saved : qAsConst(savedValues)) {
        // Any entry whose key is not contrastKey is taken as brightness.
        const bool contrast = saved.first == contrastKey;
        (contrast ? lnEditContrast : lnEditBrightness)->setText(QString::number(saved.second));
        (contrast ? sldContrast : sldBrightness)->setValue(saved.second);
    }
    // This call is needed even if setChecked emitted toggled, because toggled is not emitted when
    // the state is unchanged. It must also come after the values are set: with Custom off, it
    // overwrites them with 0.
    toggleAdjustment(chkBxCustom->isChecked());
}

int monoDialog::exec()
{
    // Shows the last confirmed state, not edits left over from an earlier opening.
    applySavedState();
    return QDialog::exec();
}

void monoDialog::reject()
{
    // Restores the saved state before closing, so collectSettings and the next exec see no
    // discarded edits.
    applySavedState();
    QDialog::reject();
}

void monoDialog::saveSettings()
{
    // Only the Custom choice goes to the option set; the two values are kept in savedValues for
    // the next applySavedState.
    markChoice(adjustKeyword,
               chkBxCustom->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    savedValues = {{brightnessKey, readInteger(lnEditBrightness)},
                   {contrastKey, readInteger(lnEditContrast)}};
}

void monoDialog::resetStates()
{
    // Marking "False" first makes applySavedState uncheck Custom and zero both pairs.
    markChoice(adjustKeyword, QStringLiteral("False"));
    savedValues.clear();
    applySavedState();
}

void monoDialog::loadStoredSettings()
{
    // A missing stored choice counts as "False".
    const QString adjust = UserSettings::storedValue(adjustKeyword);
    markChoice(adjustKeyword, adjust.isEmpty() ? QStringLiteral("False") : adjust);
    savedValues = {{brightnessKey, storedPosition(brightnessKey)},
                   {contrastKey, storedPosition(contrastKey)}};
    applySavedState();
}

QList<monoDialog::Setting> monoDialog::collectSettings() const
{
    // Reads the sliders, which setSliderValue keeps equal to the edits.
    const int brightness = sldBrightness->value();
    const int contrast = sldContrast->value();
    // Integer division truncates toward zero: a slider at 57 gives "5.0" and one at -57 gives
    // "-5.0".
    const auto whole = [](int value) {
        return QString::number(value / sliderScale) + QStringLiteral(".0");
    };
    // Keeps the tenth: 57 gives "5.7" and -57 gives "-5.7", while 50 gives "5" because the 'g'
    // format drops trailing zeros.
    const auto precise = [](int value) {
        return QString::number(static_cast<double>(value) / sliderScale, 'g', 6);
    };
    return {{adjustKeyword,
             chkBxCustom->isChecked() ? QStringLiteral("True") : QStringLiteral("False")},
            {brightnessKey, whole(brightness)},
            {contrastKey, whole(contrast)},
            {QLatin1Char('f') + brightnessKey, precise(brightness)},
            {QLatin1Char('f') + contrastKey, precise(contrast)}};
}
