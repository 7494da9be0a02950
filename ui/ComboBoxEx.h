#pragma once

#include <QComboBox>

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
    static QString keywordAt(const QComboBox* box, int index);
    static bool hasKeyword(const QComboBox* box, int index);
    static int findKeyword(const QComboBox* box, const QString& keyword);

    // The width the popup gets when it opens.
    int popupWidth() const;
    void showPopup() override;
};
