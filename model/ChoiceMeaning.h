#pragma once

#include <QString>
#include <QStringList>

class kOption;
class OptionChoice;

// What a printer's choice stands for, told from its keyword alone. PPDs from
// different authors list choices in any order and word them in any language,
// so position and display text never decide; the keyword does, compared
// without regard to case.
class ChoiceMeaning
{
public:
    enum class Colour
    {
        Unknown,
        Colour,
        Grey
    };

    // True for keywords that switch a feature off: None, Off, False, No,
    // Disabled, Disable, NoFold, NoStaple, NoPunch, NoHole and their like.
    static bool isOffKeyword(const QString& keyword);
    // True for keywords that switch a feature on without saying how:
    // On, True, Yes, Enabled, Enable.
    static bool isOnKeyword(const QString& keyword);

    // The option's off choice: the first choice whose keyword is an off
    // keyword, preferring None, then Off, then False. Null when it has none.
    static OptionChoice* offChoice(const kOption* option);
    // The keyword of the option's off choice, or `fallback` when it has none.
    static QString offKeyword(const kOption* option, const QString& fallback = QString());
    // True when `choice` is its option's off choice.
    static bool isOff(const OptionChoice* choice);

    // The option's bare "on" choice (On, True, Yes...), null when it has none.
    static OptionChoice* onChoice(const kOption* option);

    // Colour or grey, for a colour-model (or colour-mode) keyword.
    static Colour colourOf(const QString& keyword);
    static bool isColour(const QString& keyword) { return colourOf(keyword) == Colour::Colour; }
    static bool isGrey(const QString& keyword) { return colourOf(keyword) == Colour::Grey; }
    // The option's first colour and first grey choice (null when none).
    static OptionChoice* colourChoice(const kOption* option);
    static OptionChoice* greyChoice(const kOption* option);

    // The number a level keyword carries ("Level3" -> 3, "Toner5" -> 5,
    // "3" -> 3), or -1 when it carries none.
    static int levelOf(const QString& keyword);
    // The option's choice of level `level`, null when none carries it.
    static OptionChoice* choiceOfLevel(const kOption* option, int level);
    // The levels the option offers, ascending, without its off and on choices.
    static QList<int> levels(const kOption* option);
};
