#pragma once

#include "ui/OptionBinding.h"

class ComboBoxEx;
class QComboBox;

// A bound combo box (ComboBoxEx): each item carries the keyword of its
// choice; an item a tab added by its text alone stands for the choice with
// that text.
class ComboBoxBinding : public OptionBinding
{
public:
    explicit ComboBoxBinding(ComboBoxEx* box);

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override;
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;

    // Selects the item of the user's stored choice, else of the default
    // choice (no selection when neither has an item).
    static void selectStoredChoice(Tab& tab, QComboBox* box, kOption* option);
    // What Tab::enableOptionsForComboBox() does by default: greys out the
    // forbidden items with their reasons and, when the current item is
    // forbidden, moves the box to the first free one and marks it. True
    // when the box had to move.
    static bool followConstraints(Tab& tab, ComboBoxEx* box, kOption* option);

private:
    ComboBoxEx* box() const;
};
