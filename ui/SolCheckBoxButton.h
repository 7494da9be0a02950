#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QIcon;
class QPushButton;

// A large picture with a check box that switches a feature on or off,
// together with the widgets that depend on it (a staple position box for the
// staple switch, say). A dependent combo box never offers its "off" choice:
// the check box alone expresses it. The off choice is known by its keyword
// (the keyword the combo box item carries); the tab finds it in the printer's
// options and sets it with setOffKeyword().
class SolCheckBoxButton : public QFrame
{
    Q_OBJECT

public:
    // The caption is not displayed: tabs show captions in labels of their own.
    SolCheckBoxButton(QWidget* parent, const QString& caption, const QIcon& icon);

    // `offValue` is "no_default" for a dependent that has no off choice (a
    // caption, say); any other value says that the dependent has one. The
    // text is only a hint until the tab sets the off keyword: a box whose
    // items carry no keywords loses the item with exactly that text.
    void addDependent(QWidget* widget, const QString& offValue);
    // For widgets that depend on the button only for some printers.
    void removeDependent(QWidget* widget);
    bool hasDependent(QWidget* widget) const { return m_dependents.contains(widget); }
    QList<QWidget*> dependents() const { return m_dependents; }
    QString offValueFor(QWidget* widget) const;
    // Changes the off value of a registered dependent (a printer whose PPD
    // words its "off" choice otherwise); ignored for other widgets.
    void setOffValue(QWidget* widget, const QString& offValue);
    // Whether the dependent was registered with an off choice.
    bool hasOffChoice(QWidget* widget) const;
    // The keyword of the dependent's off choice in the current printer's
    // options: empty when the printer has none. Until it is set, the off
    // choice is known by its text only.
    void setOffKeyword(QWidget* widget, const QString& keyword);
    QString offKeywordFor(QWidget* widget) const;
    bool offKeywordKnown(QWidget* widget) const;

    bool isChecked() const;
    void setChecked(bool checked);
    QString caption() const { return m_caption; }
    QCheckBox* checkBoxWidget() const { return checkBox; }
    QPushButton* imageButtonWidget() const { return imageButton; }

    // After a tab loaded its widgets: removes the off choice from dependent
    // combo boxes, switches the button off when one of them is empty, and
    // disables the dependents of an unchecked button.
    void refreshDependents();

signals:
    // Around the two toggled() signals of one change: what listeners do in
    // between (dependents reset, marks) belongs to that one change.
    void changeStarting();
    void toggled(bool state);
    void toggled(int state);
    void changeFinished();

private slots:
    void emit_toggled();
    void set_enabled(bool toggle);

private:
    QPushButton* imageButton;
    QCheckBox* checkBox;
    QList<QWidget*> m_dependents;
    QStringList offValues;
    QStringList offKeywords;
    QList<bool> offKeyed;
    QString m_caption;
};
