#pragma once

#include "ui/OptionBinding.h"

class QRadioButton;

// A bound radio button: it stands for the choice "True" while checked and
// "False" otherwise. Its tab loads it and reports its value itself; the
// constraints leave it alone.
class RadioButtonBinding : public OptionBinding
{
public:
    explicit RadioButtonBinding(QRadioButton* radio);

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override;
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;

private:
    QRadioButton* radio() const;
};
