#pragma once

#include <QComboBox>

class OptionChoice;

// A combo box whose popup is as wide as its widest entry, and never narrower
// than the box itself.
//
// An item that stands for a printer choice carries the choice's keyword as
// its data (KeywordRole); the item text is only what the user reads. The
// static helpers work on any QComboBox, so a tab can use them on boxes it
// fills itself.
class ComboBoxEx : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int KeywordRole = Qt::UserRole;

    // Usually constructed without a parent: the tab's layout adopts it.
    explicit ComboBoxEx(QWidget* parent = nullptr);

    // Appends an item that shows `text` and stands for the choice `keyword`.
    void addChoiceItem(const QString& text, const QString& keyword);
    // The keyword of the current item; empty when it carries none.
    QString currentKeyword() const;
    // The first item that carries `keyword` (exact), -1 when none does.
    int findKeyword(const QString& keyword) const;

    static void addChoiceItem(QComboBox* box, const QString& text, const QString& keyword);
    // Appends an item for a printer's choice, in choiceText()'s words.
    static void addChoiceItem(QComboBox* box, const OptionChoice* choice);
    // What an item for `choice` reads: the panel's own word, in the user's
    // language like the captions around it, where the panel knows the choice
    // by its keyword (the option's off or on choice, as ChoiceMeaning finds
    // them); the printer's text for every other choice.
    static QString choiceText(const OptionChoice* choice);
    static QString keywordAt(const QComboBox* box, int index);
    static bool hasKeyword(const QComboBox* box, int index);
    static int findKeyword(const QComboBox* box, const QString& keyword);

    // The width at which the box shows each of its items whole.
    int itemsWidth() const;
    // The width the popup gets when it opens.
    int popupWidth() const;
    void showPopup() override;
};
