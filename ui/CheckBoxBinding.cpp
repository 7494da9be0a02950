/*
 * Binds a QCheckBox to an option whose choices are keyed "True" and "False". Connecting, and
 * following the constraints through enable(), go through the tab's virtual members. load(),
 * currentValue() and value() read or set the box directly. followConstraints() is the default the
 * tab calls back into: it sets the box with its signals blocked, then marks the model itself, and
 * only then reports the forced change.
 */
#include "ui/CheckBoxBinding.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"
#include "ui/Tab.h"

#include <QCheckBox>

namespace {
const QString trueKeyword = QStringLiteral("True");
const QString falseKeyword = QStringLiteral("False");

// Sets a check box without telling anyone: the caller marks the model itself.
void setCheckedSilently(QCheckBox* box, bool checked)
{
    // blockSignals returns the previous state, so restoring it keeps a block the caller had
    // already set in place.
    const bool wasBlocked = box->blockSignals(true);
    box->setChecked(checked);
    box->blockSignals(wasBlocked);
}
} // namespace

CheckBoxBinding::CheckBoxBinding(QCheckBox* box) : OptionBinding(box) {}

QCheckBox* CheckBoxBinding::box() const
{
    // The cast holds because forWidget() makes this binding only for a QCheckBox.
    return static_cast<QCheckBox*>(widget());
}

void CheckBoxBinding::connectTo(Tab& tab)
{
    tab.connectCheckBox(box());
}

void CheckBoxBinding::load(Tab& tab, kOption* option)
{
    if (!option)
        return;
    OptionChoice* choice = tab.storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    // Any keyword but "True", or no choice at all, leaves the box unchecked.
    box()->setChecked(choice && choice->keyword() == trueKeyword);
}

OptionChoice* CheckBoxBinding::chosenChoice(kOption* option, int value) const
{
    // Any nonzero signal value counts as checked: 1 gives "True", 0 gives "False". The result is
    // null when the option has no choice with that keyword.
    return option->choiceByKeyword(value != 0 ? trueKeyword : falseKeyword);
}

int CheckBoxBinding::currentValue() const
{
    return box()->isChecked() ? 1 : 0;
}

bool CheckBoxBinding::enable(Tab& tab, kOption* option)
{
    return tab.enableOptionsForCheckBox(box(), option);
}

QString CheckBoxBinding::value(kOption* option) const
{
    Q_UNUSED(option);
    return box()->isChecked() ? trueKeyword : falseKeyword;
}

bool CheckBoxBinding::followConstraints(Tab& tab, QCheckBox* check_box, kOption* option)
{
    // The box stands for the choices "True" and "False", whatever their order.
    if (!check_box || !option)
        return false;
    OptionChoice* checked = option->choiceByKeyword(trueKeyword);
    OptionChoice* unchecked = option->choiceByKeyword(falseKeyword);
    // With neither keyword present, the box is left exactly as it is and nothing is reported.
    if (!checked && !unchecked)
        return false;

    bool changed = false;
    if (!checked || !unchecked) {
        // One state only: the box shows it and cannot be switched.
        changed = check_box->isChecked() != (checked != nullptr);
        setCheckedSilently(check_box, checked != nullptr);
        if (changed)
            tab.markOptionFromWidget(checked ? 1 : 0, check_box);
        check_box->setEnabled(false);
        Tab::setReasonToolTip(check_box, Tab::noSuchSettingToolTip());
    } else if (checked->isConstrained()) {
        changed = check_box->isChecked();
        setCheckedSilently(check_box, false);
        if (changed)
            tab.markOptionFromWidget(0, check_box);
        check_box->setEnabled(false);
        Tab::setReasonToolTip(check_box, Tab::constraintToolTip(checked));
    } else if (!unchecked->isConstrained()) {
        check_box->setEnabled(true);
        Tab::setReasonToolTip(check_box, QString());
    } else {
        changed = !check_box->isChecked();
        setCheckedSilently(check_box, true);
        if (changed)
            tab.markOptionFromWidget(1, check_box);
        check_box->setEnabled(false);
        Tab::setReasonToolTip(check_box, Tab::constraintToolTip(unchecked));
    }
    // The tab hears of a forced change only when the box really moved.
    if (changed)
        tab.forcedChangeSilently(check_box);
    return changed;
}
