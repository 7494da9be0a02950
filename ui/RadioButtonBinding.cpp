/*
 * Binds a QRadioButton to an option keyed "True" and "False". Only connecting and choosing a
 * choice do any work. Loading, constraints and value reporting are left as no-ops.
 */
#include "ui/RadioButtonBinding.h"

#include "model/kOption.h"
#include "ui/Tab.h"

#include <QRadioButton>

RadioButtonBinding::RadioButtonBinding(QRadioButton* radio) : OptionBinding(radio) {}

QRadioButton* RadioButtonBinding::radio() const
{
    return static_cast<QRadioButton*>(widget());
}

void RadioButtonBinding::connectTo(Tab& tab)
{
    // This uses the bool overload of markOption, unlike the int one the check button uses.
    QObject::connect(radio(), SIGNAL(toggled(bool)), &tab, SLOT(markOption(bool)),
                     Qt::UniqueConnection);
    tab.requestPassOn(radio(), SIGNAL(toggled(bool)));
}

void RadioButtonBinding::load(Tab& tab, kOption* option)
{
    // The tab loads radio buttons itself, so this does nothing.
    Q_UNUSED(tab);
    Q_UNUSED(option);
}

OptionChoice* RadioButtonBinding::chosenChoice(kOption* option, int value) const
{
    // The toggled(bool) value arrives as 0 or 1.
    return option->choiceByKeyword(value != 0 ? QStringLiteral("True") : QStringLiteral("False"));
}

int RadioButtonBinding::currentValue() const
{
    return radio()->isChecked() ? 1 : 0;
}

bool RadioButtonBinding::enable(Tab& tab, kOption* option)
{
    Q_UNUSED(tab);
    Q_UNUSED(option);
    // The constraints never move a radio button, so no change is ever reported.
    return false;
}

QString RadioButtonBinding::value(kOption* option) const
{
    Q_UNUSED(option);
    // The tab reports this button's value itself.
    return QString();
}
