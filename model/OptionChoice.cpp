#include "model/OptionChoice.h"

#include "model/kOption.h"

#include <algorithm>

OptionChoice::OptionChoice(kOption* option, const QString& keyword, const QString& text)
    : m_keyword(keyword), m_text(text), m_option(option)
{
}

void OptionChoice::addConflict(kOption* option, OptionChoice* choice)
{
    const OptionChoicePair pair{option, choice};
    if (!m_conflicts.contains(pair))
        m_conflicts.append(pair);
}

void OptionChoice::addConditionGroup(const ConstraintGroup& group)
{
    if (!m_conditionGroups.contains(group))
        m_conditionGroups.append(group);
}

// A condition holds when its option's marked choice has the condition's
// choice keyword. The keyword is compared, not the record, so a condition is
// met by any choice of that name.
static bool conditionHolds(const OptionChoicePair& condition)
{
    const OptionChoice* marked = condition.option->markedChoice();
    return marked && marked->keyword() == condition.choice->keyword();
}

void OptionChoice::applyConstraints()
{
    const OptionChoicePair self{m_option, this};
    for (const OptionChoicePair& conflict : qAsConst(m_conflicts)) {
        // A marked choice only forbids choices of options of the same or a
        // weaker level (numerically greater or equal).
        if (conflict.option->level() >= m_option->level()) {
            QList<OptionChoicePair>& active = conflict.choice->m_activeConflicts;
            if (!active.contains(self))
                active.append(self);
        }
    }

    for (const ConstraintGroup& group : qAsConst(m_conditionGroups)) {
        if (group.isEmpty())
            continue;
        const OptionChoicePair& target = group.last();
        for (const OptionChoicePair& member : group) {
            if (member == target) {
                QList<ConstraintGroup>& active = target.choice->m_activeConditionGroups;
                if (!active.contains(group))
                    active.append(group);
                break;
            }
            if (!conditionHolds(member))
                break;
        }
    }
}

void OptionChoice::withdrawConstraints()
{
    const OptionChoicePair self{m_option, this};
    for (const OptionChoicePair& conflict : qAsConst(m_conflicts))
        conflict.choice->m_activeConflicts.removeOne(self);

    for (const ConstraintGroup& group : qAsConst(m_conditionGroups)) {
        if (group.isEmpty())
            continue;
        // The target stays forbidden while the conditions hold, whatever the
        // target's own option marks; only a condition member lifts the group.
        OptionChoice* target = group.last().choice;
        if (target != this)
            target->m_activeConditionGroups.removeOne(group);
    }
}

bool OptionChoice::isConstrained() const
{
    return !m_activeConflicts.isEmpty() || !m_activeConditionGroups.isEmpty();
}

void OptionChoice::forgetOption(const kOption* option)
{
    auto refersTo = [option](const OptionChoicePair& pair) { return pair.option == option; };
    auto groupRefersTo = [&refersTo](const ConstraintGroup& group) {
        return std::any_of(group.cbegin(), group.cend(), refersTo);
    };
    m_conflicts.erase(std::remove_if(m_conflicts.begin(), m_conflicts.end(), refersTo),
                      m_conflicts.end());
    m_activeConflicts.erase(
        std::remove_if(m_activeConflicts.begin(), m_activeConflicts.end(), refersTo),
        m_activeConflicts.end());
    m_conditionGroups.erase(
        std::remove_if(m_conditionGroups.begin(), m_conditionGroups.end(), groupRefersTo),
        m_conditionGroups.end());
    m_activeConditionGroups.erase(std::remove_if(m_activeConditionGroups.begin(),
                                                 m_activeConditionGroups.end(), groupRefersTo),
                                  m_activeConditionGroups.end());
}
