#pragma once

#include <QString>

class QPushButton;
class SolButtonGroup;
class kOption;

// Names the buttons of a tab's button group after the choices of the
// current printer.
//
// A button stands for the choice whose display text equals the button's name.
// The buttons carry the texts of the user's language, and so do PPDs that
// translate their choices; a PPD that translates only its option names keeps
// the English choice texts, which would leave every button without a choice.
// Each button therefore remembers its English text too and takes whichever of
// the two the option has.
class ChoiceButtonNames
{
public:
    // Adds a button named `text` (the translation of `sourceText`).
    static QPushButton* addButton(SolButtonGroup* group, const QString& text,
                                  const QString& sourceText, const QString& iconPath);

    // Renames every button added through addButton: the translated text when
    // `option` has a choice with that text, else the English text when it has
    // that one, else the translated text. A null option restores the
    // translated names. The caption follows the checked button's new name.
    static void match(SolButtonGroup* group, kOption* option);

    // Points the colour and the grey button of a colour-mode group at this
    // printer's colour and grey choices, whatever their keywords (CMYK, KCMY,
    // RGB... and Gray, Mono, K...); without such a choice, at CMYK or RGB
    // and at Gray.
    static void matchColourModes(SolButtonGroup* group, const kOption* colorModel, int colourButton,
                                 int greyButton);
};
