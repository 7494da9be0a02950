/*
 * Binds a SolCheckBoxButton to an option keyed "True" and "False". Its change signal carries an
 * int and goes straight to the tab's markOption slot. chosenChoice() ignores that value and reads
 * the button's own state. followConstraints() is the tab's default constraint step. Unlike the
 * check box step, a missing choice counts as free, so nothing is disabled just because one state
 * is absent. After a forced move, the button's state is marked first, then the dependents it
 * switches, and only then is the tab told of the change.
 */
#include "ui/CheckButtonBinding.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/Tab.h"

namespace {
const QString trueKeyword = QStringLiteral("True");
const QString falseKeyword = QStringLiteral("False");

void setCheckedSilently(SolCheckBoxButton* button, bool checked)
{
    // The inner check box still switches the dependents; only the button's
    // own signals stay quiet.
    const bool wasBlocked = button->blockSignals(true);
    button->setChecked(checked);
    button->blockSignals(wasBlocked);
}
} // namespace

CheckButtonBinding::CheckButtonBinding(SolCheckBoxButton* button) : OptionBinding(button) {}

SolCheckBoxButton* CheckButtonBinding::button() const
{
    return static_cast<SolCheckBoxButton*>(widget());
}

void CheckButtonBinding::connectTo(Tab& tab)
{
    // Qt::UniqueConnection makes a repeated connectTo() add no second connection.
    QObject::connect(button(), SIGNAL(toggled(int)), &tab, SLOT(markOption(int)),
                     Qt::UniqueConnection);
    // This is connected after markOption, and Qt calls slots in connection order, so the mark
    // happens before the pass is requested.
    tab.requestPassOn(button(), SIGNAL(toggled(int)));
}

void CheckButtonBinding::load(Tab& tab, kOption* option)
{
    if (!option)
        return;
    OptionChoice* choice = tab.storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    button()->setChecked(choice && choice->keyword() == trueKeyword);
}

OptionChoice* CheckButtonBinding::chosenChoice(kOption* option, int value) const
{
    Q_UNUSED(value);
    // The choice comes from the button's current state, whatever int the toggled signal carried.
    return option->choiceByKeyword(button()->isChecked() ? trueKeyword : falseKeyword);
}

int CheckButtonBinding::currentValue() const
{
    return button()->isChecked() ? 1 : 0;
}

bool CheckButtonBinding::enable(Tab& tab, kOption* option)
{
    return tab.enableOptionsForCheckBoxButton(button(), option);
}

QString CheckButtonBinding::value(kOption* option) const
{
    Q_UNUSED(option);
    return button()->isChecked() ? trueKeyword : falseKeyword;
}

bool CheckButtonBinding::followConstraints(Tab& tab, SolCheckBoxButton* checkbox_button,
                                           kOption* option)
{
    if (!checkbox_button || !option)
        return false;
    OptionChoice* on = option->choiceByKeyword(trueKeyword);
    OptionChoice* off = option->choiceByKeyword(falseKeyword);
    if (!on && !off)
        return false;

    bool changed = false;
    // A forbidden "True" takes precedence: the button is forced off even when "False" is forbidden
    // too.
    if (on && on->isConstrained()) {
        changed = checkbox_button->isChecked();
        setCheckedSilently(checkbox_button, false);
        checkbox_button->setEnabled(false);
        Tab::setReasonToolTip(checkbox_button, Tab::constraintToolTip(on));
    } else if (!off || !off->isConstrained()) {
        checkbox_button->setEnabled(true);
        Tab::setReasonToolTip(checkbox_button, QString());
    } else {
        changed = !checkbox_button->isChecked();
        setCheckedSilently(checkbox_button, true);
        checkbox_button->setEnabled(false);
        Tab::setReasonToolTip(checkbox_button, Tab::constraintToolTip(off));
    }
    if (changed) {
        // The button's state is what gets marked, so it is set first; its
        // dependents take their "off" choices or their own again.
        tab.markOptionFromWidget(checkbox_button->isChecked() ? 1 : 0, checkbox_button);
        // Only buttons the tab has registered in checkBoxButtons get their dependents' constraints
        // marked.
        if (tab.checkBoxButtons.contains(checkbox_button))
            tab.CheckBoxMarkConstraintsWithSender(checkbox_button);
        tab.forcedChangeSilently(checkbox_button);
    }
    return changed;
}
