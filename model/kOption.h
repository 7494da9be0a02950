#pragma once

#include "model/OptionChoice.h"

#include <QList>
#include <QString>

// One printer option: a PPD option or one of the panel's own feature
// switches. Owns its choices. Marking a choice keeps the constraint state of
// every related choice current.
class kOption
{
public:
    kOption(); // the empty record: keyword and text "KNULL"
    kOption(const QString& keyword, const QString& text);
    ~kOption();
    kOption(const kOption&) = delete;
    kOption& operator=(const kOption&) = delete;

    bool isValid() const;
    QString keyword() const { return m_keyword; }
    QString text() const { return m_text; }
    QList<OptionChoice*> choices() const { return m_choices; }
    int choiceCount() const { return m_choices.size(); }

    OptionChoice* addChoice(const QString& choiceKeyword, const QString& choiceText);
    bool hasChoice(const QString& choiceKeyword) const;
    OptionChoice* choiceByKeyword(const QString& choiceKeyword) const;
    OptionChoice* choiceByText(const QString& choiceText) const;

    // Withdraws the constraints of the marked choice, then marks `choice` and
    // applies its constraints. A null choice or one of another option only
    // withdraws: the previous choice stays marked.
    void markChoice(OptionChoice* choice);
    OptionChoice* markedChoice() const { return m_markedChoice; }

    void setDefaultChoice(OptionChoice* choice);
    OptionChoice* defaultChoice() const { return m_defaultChoice; }
    // The default choice's keyword, or the option keyword followed by "NULL".
    QString defaultChoiceKeyword() const;

    void setFromPpd(bool fromPpd) { m_fromPpd = fromPpd; }
    bool isFromPpd() const { return m_fromPpd; }
    void setLevel(int level) { m_level = level; }
    int level() const { return m_level; }

private:
    bool m_fromPpd = false;
    QString m_keyword;
    QString m_text;
    QList<OptionChoice*> m_choices;
    OptionChoice* m_markedChoice = nullptr;
    OptionChoice* m_defaultChoice = nullptr;
    int m_level = 99;
};
