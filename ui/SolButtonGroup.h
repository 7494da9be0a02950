#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QPushButton;

// A captioned row of exclusive image buttons, one per choice of an option.
// Each button carries its choice's display text as its accessible name; the
// caption reads the title, a blank and the checked choice. The chosen button
// shows the "-selected" variant of its picture. From the keyboard the group
// is one Tab stop: the arrow keys move between the choices that can be
// picked, Space picks the focused one.
class SolButtonGroup : public QFrame
{
    Q_OBJECT

public:
    SolButtonGroup(QWidget* parent, const QString& title);

    // Appends a checkable image button for the choice `choiceText`.
    QPushButton* addButton(const QString& choiceText, const QString& iconPath);

    // Checks the button named `choiceText` (the first one when none has that
    // name), switches the pictures and rewrites the caption. Emits nothing.
    void selectButton(const QString& choiceText);
    QString checkedName() const;
    int checkedIndex() const;
    QStringList buttonNames() const;
    QPushButton* button(int index) const;
    // The choice keyword a button stands for when no choice of the option
    // has the button's text ("None" for a duplex "Off" button, say); empty
    // when the button has none.
    void setButtonKeyword(int index, const QString& keyword);
    QString buttonKeyword(int index) const;
    // Several keywords, tried in order ("CMYK", then "RGB", say).
    void setButtonKeywords(int index, const QStringList& keywords);
    QStringList buttonKeywords(int index) const;
    // The choice texts a button may stand for, tried in order: the text it
    // was added with, unless a tab gives others (its English text, say).
    void setButtonTexts(int index, const QStringList& texts);
    QStringList buttonTexts(int index) const;
    // The keyword of the choice a button stands for with the current
    // printer (found when the tab loads the group); empty when it stands for
    // none. Choices are matched by these keywords, not by the names.
    void setChoiceKeyword(int index, const QString& keyword);
    QString choiceKeyword(int index) const;
    QString checkedKeyword() const;
    // The first button that stands for the choice `keyword`, -1 when none.
    int indexOfChoiceKeyword(const QString& keyword) const;
    // Checks the button that stands for `keyword` as selectButton() does;
    // false (and nothing changed) when no button stands for it.
    bool selectChoiceKeyword(const QString& keyword);
    // Gives a button another name (the text of its choice); the caption
    // follows when the button is the checked one.
    void renameButton(int index, const QString& name);
    int count() const { return buttons.size(); }
    // The picture a button shows at the moment (its path, with "-selected"
    // for the chosen one).
    QString currentIconPath(int index) const;

    QString title() const { return m_title; }
    QLabel* caption() const { return label; }
    QColor normalLabelColor() const { return m_normalLabelColor; }
    // Paints the caption in `color` whatever the enabled state.
    void setCaptionColor(const QColor& color);

    // The error mark on the caption, with a tool tip (validation) or without.
    void markConstraint(const QString& toolTip);
    void clearConstraint();
    void setConstraintMark(bool on);
    bool hasConstraintMark() const;

    // The style sheet rules that show which button has the keyboard focus;
    // tabs that restyle the buttons append them to their own rules.
    static QString focusFrameStyle();

public slots:
    virtual void setGroupEnabled(bool on);
    virtual void setButton(int button_index);
    virtual void setButton(QAbstractButton* button);
    void enableButton(QAbstractButton* button, bool enabled);
    void enableButton(int index, bool enabled);
    void constructLabel();

signals:
    void buttonClicked(int index);
    void buttonClicked(QAbstractButton* button);

private slots:
    void emit_buttonClicked(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setButtonIcon(int index, const QString& path);
    // Only one button of the group takes the focus from the Tab key.
    void updateTabStop();

    QGridLayout* gridLayout;
    QButtonGroup* group;
    QList<QPushButton*> buttons;
    QStringList iconPaths;
    QList<QStringList> keywords;
    QList<QStringList> texts;
    QStringList choiceKeywords;
    QString m_title;
    QLabel* label;
    int buttonCount = 0;
    // The button shown as the choice (its "-selected" picture), -1 for none.
    int shownIndex = -1;
    QColor m_normalLabelColor;
};
