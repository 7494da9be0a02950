#include "model/ConstraintReason.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"

#include <QCoreApplication>
#include <QStringList>

QString ConstraintReason::choiceText(const OptionChoice* choice)
{
    // A switch whose choices are the bare words "True" and "False" reads as
    // on or off.
    if (choice->text() == QLatin1String("True") && choice->keyword() == QLatin1String("True"))
        return QCoreApplication::translate("Tab", "On");
    if (choice->text() == QLatin1String("False") && choice->keyword() == QLatin1String("False"))
        return QCoreApplication::translate("Tab", "Off");
    return choice->text();
}

QString ConstraintReason::of(const OptionChoice* choice)
{
    if (!choice)
        return QString();
    QStringList lines;
    for (const OptionChoicePair& pair : choice->activeConflicts()) {
        if (pair.option && pair.choice)
            lines.append(QCoreApplication::translate("Tab", "Not available with %1: %2")
                             .arg(pair.option->text(), choiceText(pair.choice)));
    }
    for (const ConstraintGroup& group : choice->activeConditionGroups()) {
        // Every pair but the last is a condition; the last is this choice.
        if (group.size() < 2 || !group.at(0).option || !group.at(0).choice)
            continue;
        QString line = QCoreApplication::translate("Tab", "Not available with %1: %2")
                           .arg(group.at(0).option->text(), choiceText(group.at(0).choice));
        for (int i = 1; i < group.size() - 1; ++i) {
            if (group.at(i).option && group.at(i).choice)
                line += QCoreApplication::translate("Tab", " and %1: %2")
                            .arg(group.at(i).option->text(), choiceText(group.at(i).choice));
        }
        lines.append(line);
    }
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}
