/*
 * Gives a free-text or number field the binding interface with no effect: connecting and loading
 * do nothing, and it returns no choice, false and an empty value.
 */
#include "ui/TextFieldBinding.h"

void TextFieldBinding::connectTo(Tab& tab)
{
    Q_UNUSED(tab);
}

void TextFieldBinding::load(Tab& tab, kOption* option)
{
    Q_UNUSED(tab);
    Q_UNUSED(option);
}

// Returns null for every value, since the field holds text or a number rather than one of the
// option's choices.
OptionChoice* TextFieldBinding::chosenChoice(kOption* option, int value) const
{
    Q_UNUSED(option);
    Q_UNUSED(value);
    return nullptr;
}

bool TextFieldBinding::enable(Tab& tab, kOption* option)
{
    Q_UNUSED(tab);
    Q_UNUSED(option);
    return false;
}

QString TextFieldBinding::value(kOption* option) const
{
    Q_UNUSED(option);
    return QString();
}
