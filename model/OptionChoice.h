#pragma once

#include <QList>
#include <QString>

class kOption;
class OptionChoice;

// A reference to one choice of one option. Two pairs are equal when both
// references are equal; the pair owns nothing.
struct OptionChoicePair
{
    kOption* option = nullptr;
    OptionChoice* choice = nullptr;

    bool operator==(const OptionChoicePair& other) const
    {
        return option == other.option && choice == other.choice;
    }
    bool operator!=(const OptionChoicePair& other) const { return !(*this == other); }
};

// A three-way constraint: every pair but the last is a condition, the last
// pair is the target that the conditions forbid together.
using ConstraintGroup = QList<OptionChoicePair>;

// One choice of a kOption, with the bookkeeping of the constraint network:
// the choices it conflicts with, the marked choices that currently forbid it,
// and the three-way groups it takes part in.
class OptionChoice
{
public:
    OptionChoice(kOption* option, const QString& keyword, const QString& text);
    OptionChoice(const OptionChoice&) = delete;
    OptionChoice& operator=(const OptionChoice&) = delete;

    QString keyword() const { return m_keyword; }
    QString text() const { return m_text; }
    kOption* option() const { return m_option; }

    // Two-way constraints; duplicates are ignored.
    void addConflict(kOption* option, OptionChoice* choice);
    QList<OptionChoicePair> conflicts() const { return m_conflicts; }
    const QList<OptionChoicePair>& activeConflicts() const { return m_activeConflicts; }

    // Three-way constraints; duplicates are ignored.
    void addConditionGroup(const ConstraintGroup& group);
    const QList<ConstraintGroup>& conditionGroups() const { return m_conditionGroups; }
    const QList<ConstraintGroup>& activeConditionGroups() const { return m_activeConditionGroups; }

    // Called by kOption::markChoice and by the set-wide reset only.
    void applyConstraints();
    void withdrawConstraints();

    bool isConstrained() const;

    // Drops every reference to the choices of `option` from this choice's
    // lists; used before that option is deleted while this choice lives on.
    void forgetOption(const kOption* option);

private:
    QString m_keyword;
    QString m_text;
    kOption* m_option;
    QList<OptionChoicePair> m_conflicts;
    QList<OptionChoicePair> m_activeConflicts;
    QList<ConstraintGroup> m_conditionGroups;
    QList<ConstraintGroup> m_activeConditionGroups;
};
