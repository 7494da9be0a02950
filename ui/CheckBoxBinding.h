#pragma once

#include "ui/OptionBinding.h"

class QCheckBox;

// A bound check box: it stands for the choice "True" while checked and
// "False" otherwise, in whatever order the PPD lists them.
class CheckBoxBinding : public OptionBinding
{
public:
    explicit CheckBoxBinding(QCheckBox* box);

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override;
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;

    // What Tab::enableOptionsForCheckBox() does by default: a box whose
    // checked choice is forbidden is unchecked and disabled, one whose
    // unchecked choice alone is forbidden is checked and disabled, each with
    // the reason as its tool tip; a box with one state only shows it,
    // disabled. True when the box had to change.
    static bool followConstraints(Tab& tab, QCheckBox* box, kOption* option);

private:
    QCheckBox* box() const;
};
