#pragma once

#include "ui/OptionBinding.h"

class SolCheckBoxButton;

// A bound check button (SolCheckBoxButton): it stands for the choice "True"
// while checked and "False" otherwise. Its state, not the value its signal
// carried, decides the choice.
class CheckButtonBinding : public OptionBinding
{
public:
    explicit CheckButtonBinding(SolCheckBoxButton* button);

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override;
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;

    // What Tab::enableOptionsForCheckBoxButton() does by default: as for a
    // check box, with the choices found by keyword; a forced button marks
    // its state and, when it switches dependents, their choices too. True
    // when the button had to change.
    static bool followConstraints(Tab& tab, SolCheckBoxButton* button, kOption* option);

private:
    SolCheckBoxButton* button() const;
};
