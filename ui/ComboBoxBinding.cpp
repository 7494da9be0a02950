/*
 * Binds a ComboBoxEx to an option. The tab fills the box, and each item maps to a choice through
 * Tab::choiceOfItem() and Tab::itemOfChoice(). The chosen choice and value() both come from the
 * current index, never from the signal's value. followConstraints() greys out the forbidden items.
 * If the current item is forbidden, it moves the box with its signals blocked, marks the new item
 * and reports the forced change.
 */
#include "ui/ComboBoxBinding.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"
#include "ui/ComboBoxEx.h"
#include "ui/Tab.h"

ComboBoxBinding::ComboBoxBinding(ComboBoxEx* box) : OptionBinding(box) {}

ComboBoxEx* ComboBoxBinding::box() const
{
    return static_cast<ComboBoxEx*>(widget());
}

void ComboBoxBinding::connectTo(Tab& tab)
{
    tab.connectComboBox(box());
}

void ComboBoxBinding::load(Tab& tab, kOption* option)
{
    tab.fillComboBox(box(), option);
}

OptionChoice* ComboBoxBinding::chosenChoice(kOption* option, int value) const
{
    Q_UNUSED(value);
    // The signal's value is ignored, so the current index alone decides the choice.
    return Tab::choiceOfItem(box(), box()->currentIndex(), option);
}

int ComboBoxBinding::currentValue() const
{
    return box()->currentIndex();
}

bool ComboBoxBinding::enable(Tab& tab, kOption* option)
{
    return tab.enableOptionsForComboBox(box(), option);
}

QString ComboBoxBinding::value(kOption* option) const
{
    OptionChoice* choice = Tab::choiceOfItem(box(), box()->currentIndex(), option);
    return choice ? choice->keyword() : QString();
}

void ComboBoxBinding::selectStoredChoice(Tab& tab, QComboBox* combo, kOption* option)
{
    // A negative index means no item holds that choice. If the default choice has none either,
    // setCurrentIndex(-1) clears the selection.
    int index = Tab::itemOfChoice(combo, tab.storedChoice(option));
    if (index < 0)
        index = Tab::itemOfChoice(combo, option->defaultChoice());
    combo->setCurrentIndex(index);
}

bool ComboBoxBinding::followConstraints(Tab& tab, ComboBoxEx* combo_box, kOption* option)
{
    // A box switched off (by its check button, say) is left alone.
    if (!combo_box || !option || !combo_box->isEnabledTo(&tab))
        return false;

    int firstFree = -1;
    bool currentBlocked = false;
    // The free item is picked in the option's choice order, not item order. Example: choice A is
    // free at item 2 and choice B is free at item 0, so firstFree is 2.
    for (OptionChoice* choice : option->choices()) {
        const int index = Tab::itemOfChoice(combo_box, choice);
        if (index < 0)
            continue;
        const bool constrained = choice->isConstrained();
        // The else keeps a forbidden current item from ever becoming firstFree. A free current
        // item can still be picked.
        if (index == combo_box->currentIndex() && constrained)
            currentBlocked = true;
        else if (!constrained && firstFree == -1)
            firstFree = index;
        // Free items are updated too, so an item forbidden in an earlier pass is cleared again.
        tab.setComboItemConstrained(combo_box, index, constrained,
                                    constrained ? Tab::constraintToolTip(choice) : QString());
    }
    if (!currentBlocked)
        return false;

    // Blocking stops setCurrentIndex from firing the box's own change connection; the move is
    // marked explicitly below.
    const bool wasBlocked = combo_box->blockSignals(true);
    bool changed = false;
    if (firstFree >= 0) {
        combo_box->setCurrentIndex(firstFree);
        tab.markOptionFromWidget(firstFree, combo_box);
        changed = true;
    } else {
        // Nothing is free: show the first entry and leave the model as it is.
        combo_box->setCurrentIndex(0);
    }
    if (changed)
        tab.forcedChange(combo_box);
    // forcedChange() runs while the signals are still blocked; the earlier blocking state comes
    // back only afterwards.
    combo_box->blockSignals(wasBlocked);
    return changed;
}
