/*
 * Keeps the accessible names of a button group's buttons in step with the current printer's
 * choices. addButton stores each button's translated and English texts on the group. match
 * chooses, per button, the text the option knows, and it tries the choice keywords that
 * matchColourModes or a tab set before it tries any text.
 */
#include "tabs/ChoiceButtonNames.h"

#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"
#include "model/kOption.h"
#include "ui/SolButtonGroup.h"

#include <QPushButton>
#include <QStringList>
#include <QVariant>

QPushButton* ChoiceButtonNames::addButton(SolButtonGroup* group, const QString& text,
                                          const QString& sourceText, const QString& iconPath)
{
    QPushButton* button = group->addButton(text, iconPath);
    // The new button is the last one, at count() - 1; its texts are stored translated first,
    // English second.
    group->setButtonTexts(group->count() - 1, QStringList{text, sourceText});
    return button;
}

void ChoiceButtonNames::match(SolButtonGroup* group, kOption* option)
{
    if (!group)
        return;
    bool renamed = false;
    for (int i = 0; i < group->count(); ++i) {
        QPushButton* button = group->button(i);
        const QStringList candidates = group->buttonTexts(i);
        // Buttons with no stored texts, not added through addButton, are skipped.
        if (candidates.isEmpty())
            continue;
        QString name = candidates.constFirst();
        // A choice the button knows by its keyword is shown in the panel's
        // own words; the texts decide only for buttons without one.
        bool known = false;
        if (option) {
            for (const QString& keyword : group->buttonKeywords(i))
                known = known || option->choiceByKeyword(keyword);
        }
        if (option && !known) {
            // The translated text is tried before the English one: when the option lacks the
            // translated text but has the English, the button takes the English; when it has
            // neither, the translated name stays.
            for (const QString& candidate : candidates) {
                if (option->choiceByText(candidate)) {
                    name = candidate;
                    break;
                }
            }
        }
        if (button->accessibleName() != name) {
            button->setAccessibleName(name);
            // The caption is rebuilt only when a checked button's name changed, since it shows
            // that name.
            renamed = renamed || button->isChecked();
        }
    }
    if (renamed)
        group->constructLabel();
}

void ChoiceButtonNames::matchColourModes(SolButtonGroup* group, const kOption* colorModel,
                                         int colourButton, int greyButton)
{
    if (!group)
        return;
    const OptionChoice* colour = ChoiceMeaning::colourChoice(colorModel);
    const OptionChoice* grey = ChoiceMeaning::greyChoice(colorModel);
    group->setButtonKeywords(colourButton,
                             colour ? QStringList{colour->keyword()}
                                    : QStringList{QStringLiteral("CMYK"), QStringLiteral("RGB")});
    group->setButtonKeywords(greyButton, grey ? QStringList{grey->keyword()}
                                              : QStringList{QStringLiteral("Gray")});
}
