#pragma once

#include "ui/OptionBinding.h"

class SolButtonGroup;

// A bound button group (SolButtonGroup): each button stands for the choice
// its keyword names, else the choice that carries its name.
class ButtonGroupBinding : public OptionBinding
{
public:
    explicit ButtonGroupBinding(SolButtonGroup* group);

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override { return 0; }
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;

    // What Tab::enableOptionsForButtonGroup() does by default: disables the
    // forbidden buttons with their reasons, moves a forbidden marked choice
    // to the first free one, and disables the whole group when at most one
    // choice is left. True when the group moved or marked another choice.
    static bool followConstraints(Tab& tab, SolButtonGroup* group, kOption* option);

private:
    SolButtonGroup* group() const;
};
