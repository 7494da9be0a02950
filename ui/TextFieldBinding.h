#pragma once

#include "ui/OptionBinding.h"

// A bound line edit or spin box (or any widget of no other kind): its value
// is free text or a number, not a choice. The tab stores it among its own
// settings; marking, constraints and collecting pass it by, and it is
// connected and loaded by the tab itself.
class TextFieldBinding : public OptionBinding
{
public:
    explicit TextFieldBinding(QWidget* field) : OptionBinding(field) {}

    void connectTo(Tab& tab) override;
    void load(Tab& tab, kOption* option) override;
    bool carriesChoice() const override { return false; }
    OptionChoice* chosenChoice(kOption* option, int value) const override;
    int currentValue() const override { return 0; }
    bool enable(Tab& tab, kOption* option) override;
    QString value(kOption* option) const override;
};
