/*
 * Implements the option record: the "KNULL" empty record, ownership and lookup of choices, and the
 * marked and default choice. Choices come only from addChoice, which stores them in m_choices for
 * deletion in the destructor. markChoice and setDefaultChoice accept only pointers from that list.
 * Lookups are linear and return the first match, so a later choice with the same keyword or text
 * is never found.
 */
#include "model/kOption.h"

kOption::kOption() : m_keyword(QStringLiteral("KNULL")), m_text(QStringLiteral("KNULL")) {}

kOption::kOption(const QString& keyword, const QString& text) : m_keyword(keyword), m_text(text) {}

kOption::~kOption()
{
    // Deletes every choice made by addChoice; pointers from choices(), markedChoice() or
    // defaultChoice() dangle afterwards.
    qDeleteAll(m_choices);
}

bool kOption::isValid() const
{
    // Only both fields equal to "KNULL" make an invalid option; kOption("KNULL", "x") counts as
    // valid.
    return !(m_keyword == QLatin1String("KNULL") && m_text == QLatin1String("KNULL"));
}

OptionChoice* kOption::addChoice(const QString& choiceKeyword, const QString& choiceText)
{
    auto* choice = new OptionChoice(this, choiceKeyword, choiceText);
    m_choices.append(choice);
    return choice;
}

bool kOption::hasChoice(const QString& choiceKeyword) const
{
    return choiceByKeyword(choiceKeyword) != nullptr;
}

OptionChoice* kOption::choiceByKeyword(const QString& choiceKeyword) const
{
    for (OptionChoice* choice : m_choices) {
        if (choice->keyword() == choiceKeyword)
            return choice;
    }
    return nullptr;
}

OptionChoice* kOption::choiceByText(const QString& choiceText) const
{
    for (OptionChoice* choice : m_choices) {
        if (choice->text() == choiceText)
            return choice;
    }
    return nullptr;
}

void kOption::markChoice(OptionChoice* choice)
{
    if (m_markedChoice)
        m_markedChoice->withdrawConstraints();
    // A null choice or one of another option only withdraws: the previous
    // choice stays marked so that widgets can lift an impossible selection.
    if (choice && m_choices.contains(choice)) {
        m_markedChoice = choice;
        choice->applyConstraints();
    }
}

void kOption::setDefaultChoice(OptionChoice* choice)
{
    // A null pointer or a foreign choice is ignored and the previous default stays.
    if (choice && m_choices.contains(choice))
        m_defaultChoice = choice;
}

QString kOption::defaultChoiceKeyword() const
{
    if (m_defaultChoice)
        return m_defaultChoice->keyword();
    // Example: option "Duplex" without a default gives "DuplexNULL".
    return m_keyword + QStringLiteral("NULL");
}
