/*
 * Binds a SolButtonGroup to an option through its Tab. load() shows the tab's stored choice, or
 * else the option's default. value() and chosenChoice() read back the choice of the checked
 * button. followConstraints() is the default constraint pass: it disables forbidden buttons, moves
 * a forbidden mark, and reports any move through forcedChangeSilently().
 */
#include "ui/ButtonGroupBinding.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"
#include "ui/SolButtonGroup.h"
#include "ui/Tab.h"

#include <QPushButton>

ButtonGroupBinding::ButtonGroupBinding(SolButtonGroup* group) : OptionBinding(group) {}

SolButtonGroup* ButtonGroupBinding::group() const
{
    // The base keeps the group passed to the constructor as its widget, so the cast returns that
    // group.
    return static_cast<SolButtonGroup*>(widget());
}

void ButtonGroupBinding::connectTo(Tab& tab)
{
    tab.connectButtonGroup(group());
}

void ButtonGroupBinding::load(Tab& tab, kOption* option)
{
    SolButtonGroup* buttons = group();
    // Runs before the null check, so the buttons are matched to choices even when there is no
    // option to show.
    tab.matchButtonChoices(buttons, option);
    if (!option) {
        buttons->setGroupEnabled(false);
        return;
    }
    buttons->setGroupEnabled(true);
    // A choice the tab stored for the option wins over the option's default; when neither exists
    // the group is disabled.
    OptionChoice* choice = tab.storedChoice(option);
    if (!choice)
        choice = option->defaultChoice();
    if (!choice) {
        buttons->setGroupEnabled(false);
        return;
    }
    // The keyword match comes first; when no button's keyword matches, the button is found by the
    // choice's text.
    if (!buttons->selectChoiceKeyword(choice->keyword()))
        buttons->selectButton(choice->text());
}

OptionChoice* ButtonGroupBinding::chosenChoice(kOption* option, int value) const
{
    // The group's checked button decides the choice, not the passed value.
    Q_UNUSED(value);
    return Tab::choiceOfButton(group(), group()->checkedIndex(), option);
}

bool ButtonGroupBinding::enable(Tab& tab, kOption* option)
{
    return tab.enableOptionsForButtonGroup(group(), option);
}

QString ButtonGroupBinding::value(kOption* option) const
{
    OptionChoice* choice = Tab::choiceOfButton(group(), group()->checkedIndex(), option);
    return choice ? choice->keyword() : QString();
}

bool ButtonGroupBinding::followConstraints(Tab& tab, SolButtonGroup* button_group, kOption* option)
{
    if (!button_group || !option)
        return false;
    const int buttonCount = button_group->count();
    const OptionChoice* markedBefore = option->markedChoice();
    const int checkedBefore = button_group->checkedIndex();
    button_group->setGroupEnabled(true);
    int firstFree = -1;
    int blockedCount = 0;
    bool markedBlocked = false;

    // Buttons that stand for no choice stay disabled (see matchButtonChoices).
    for (int i = 0; i < buttonCount; ++i) {
        OptionChoice* choice = Tab::choiceOfButton(button_group, i, option);
        if (!choice)
            continue;
        const bool constrained = choice->isConstrained();
        button_group->enableButton(i, !constrained);
        Tab::setReasonToolTip(button_group->button(i),
                              constrained ? Tab::constraintToolTip(choice) : QString());
        if (!constrained && firstFree == -1)
            firstFree = i;
        if (constrained)
            ++blockedCount;
        // Compares with the mark as it was before this loop, since the mark is changed only after
        // the loop ends.
        if (constrained && choice == option->markedChoice())
            markedBlocked = true;
    }

    // Example: choices A (marked, forbidden), B and C free gives firstFree 1, so B is marked and
    // its button checked; with no free button the mark is dropped.
    if (markedBlocked) {
        if (firstFree == -1) {
            option->markChoice(nullptr); // withdraws the impossible mark's effects
        } else {
            option->markChoice(Tab::choiceOfButton(button_group, firstFree, option));
            button_group->setButton(firstFree);
        }
    }

    const int n = option->choiceCount();
    if (n > 0 && blockedCount == n) {
        // Nothing can be chosen: the group shows and marks the first choice.
        button_group->setGroupEnabled(false);
        button_group->setCaptionColor(button_group->normalLabelColor());
        OptionChoice* first = option->choices().constFirst();
        if (option->markedChoice() != first)
            option->markChoice(first);
        if (!button_group->selectChoiceKeyword(first->keyword()))
            button_group->selectButton(first->text());
    } else if (blockedCount == n - 1) {
        button_group->setGroupEnabled(false);
        button_group->setCaptionColor(button_group->normalLabelColor());
    } else {
        button_group->setGroupEnabled(true);
    }

    // Only a move counts: a group that shows and marks the same choice as
    // before has settled, even when that choice is forbidden.
    const bool changed =
        option->markedChoice() != markedBefore || button_group->checkedIndex() != checkedBefore;
    if (changed)
        tab.forcedChangeSilently(button_group);
    return changed;
}
