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
// the check box alone expresses it.
class SolCheckBoxButton : public QFrame
{
    Q_OBJECT

public:
    // The caption is not displayed: tabs show captions in labels of their own.
    SolCheckBoxButton(QWidget* parent, const QString& caption, const QIcon& icon);

    // `offValue` is the display text of the dependent's choice that means
    // "off", or "no_default" when there is none.
    void addDependent(QWidget* widget, const QString& offValue);
    // For widgets that depend on the button only for some printers.
    void removeDependent(QWidget* widget);
    bool hasDependent(QWidget* widget) const { return m_dependents.contains(widget); }
    QList<QWidget*> dependents() const { return m_dependents; }
    QString offValueFor(QWidget* widget) const;
    // Changes the off value of a registered dependent (a printer whose PPD
    // words its "off" choice otherwise); ignored for other widgets.
    void setOffValue(QWidget* widget, const QString& offValue);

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
    void toggled(bool state);
    void toggled(int state);

private slots:
    void emit_toggled();
    void set_enabled(bool toggle);

private:
    QPushButton* imageButton;
    QCheckBox* checkBox;
    QList<QWidget*> m_dependents;
    QStringList offValues;
    QString m_caption;
};
