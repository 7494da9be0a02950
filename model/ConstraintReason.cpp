/*
 * Turns a choice's active conflicts into the lines that explain why it is blocked. of() first goes
 * through the single conflicting pairs, then the condition groups, and names each blocking choice
 * through choiceText(). choiceText() shows the bare True/False switch choices as the translated
 * On/Off. All wording goes through tabText() under the "Tab" context.
 */
#include "model/ConstraintReason.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"

#include <QCoreApplication>
#include <QStringList>

// The texts belong to the tab framework's catalogue entries: the window
// asked for them first, and one wording serves both.
static QString tabText(const char* source)
{
    return QCoreApplication::translate("Tab", source);
}

// Both the text and the keyword must be the bare word, so a choice that shows "True" but has
// another keyword keeps its own text.
QString ConstraintReason::choiceText(const OptionChoice* choice)
{
    if (!choice)
        return QString();
    if (choice->text() == QLatin1String("True") && choice->keyword() == QLatin1String("True"))
        return tabText(QT_TRANSLATE_NOOP("Tab", "On"));
    if (choice->text() == QLatin1String("False") && choice->keyword() == QLatin1String("False"))
        return tabText(QT_TRANSLATE_NOOP("Tab", "Off"));
    return choice->text();
}

QString ConstraintReason::of(const OptionChoice* choice)
{
    if (!choice)
        return QString();
    QStringList lines;
    // Pairs with a null option or choice are skipped, so no line ever has an empty placeholder.
    for (const OptionChoicePair& pair : choice->activeConflicts()) {
        if (pair.option && pair.choice)
            lines.append(tabText(QT_TRANSLATE_NOOP("Tab", "Not available with %1: %2"))
                             .arg(pair.option->text(), choiceText(pair.choice)));
    }
    for (const ConstraintGroup& group : choice->activeConditionGroups()) {
        // Every pair but the last is a condition; the last is this choice.
        if (group.size() < 2 || !group.at(0).option || !group.at(0).choice)
            continue;
        QString line = tabText(QT_TRANSLATE_NOOP("Tab", "Not available with %1: %2"))
                           .arg(group.at(0).option->text(), choiceText(group.at(0).choice));
        // Stops before the last pair, which is the choice itself. For example, a group of three
        // pairs gives one line that names pair 0 and then adds " and " pair 1.
        for (int i = 1; i < group.size() - 1; ++i) {
            if (group.at(i).option && group.at(i).choice)
                line += tabText(QT_TRANSLATE_NOOP("Tab", " and %1: %2"))
                            .arg(group.at(i).option->text(), choiceText(group.at(i).choice));
        }
        lines.append(line);
    }
    // A direct conflict and a group can give the same wording. Each line then shows once, in the
    // order it was first seen.
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}
