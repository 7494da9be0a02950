/*
 * Shows a picture button and a check box as one on/off switch, and enables or disables the widgets
 * registered as its dependents. Each dependent has an entry at the same index in four parallel
 * lists: its widget, its off value, its off keyword, and whether that keyword was set. Every
 * change of the check box, whether from a click on the picture or from setChecked(), runs through
 * its toggled signal. That signal first sets the dependents' enabled state, then emits the change
 * signals. refreshDependents() is meant to run once a tab has filled its combo boxes.
 */
#include "ui/SolCheckBoxButton.h"

#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>

SolCheckBoxButton::SolCheckBoxButton(QWidget* parent, const QString& caption, const QIcon& icon)
    : QFrame(parent), imageButton(new QPushButton(this)), checkBox(new QCheckBox(this)),
      m_caption(caption)
{
    imageButton->setIcon(icon);
    imageButton->setIconSize(QSize(50, 50));
    imageButton->setStyleSheet(QStringLiteral("border: none; outline: none;"));
    // The check box is the keyboard's way to the switch; the picture is for
    // the mouse. Both carry the caption for screen readers, and the check box
    // shows a clear frame while it has the focus.
    imageButton->setFocusPolicy(Qt::NoFocus);
    imageButton->setAccessibleName(caption);
    checkBox->setAccessibleName(caption);
    checkBox->setFocusPolicy(Qt::TabFocus);
    checkBox->setStyleSheet(
        QStringLiteral("QCheckBox{ margin: 0px; border: 2px solid transparent; border-radius: 3px }"
                       " QCheckBox:focus{ border: 2px solid palette(highlight) }"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both widgets share cell 0,0, so the check box sits over the picture's bottom-left corner.
    grid->addWidget(imageButton, 0, 0, Qt::AlignBottom);
    grid->addWidget(checkBox, 0, 0, Qt::AlignBottom | Qt::AlignLeft);
    setMinimumSize(50, 50);

    // The picture only toggles the check box, so a mouse click and the keyboard reach the
    // listeners by the same path.
    connect(imageButton, &QPushButton::clicked, checkBox, &QCheckBox::toggle);
    // Dependents follow first, then the listeners hear of it.
    connect(checkBox, &QCheckBox::toggled, this, &SolCheckBoxButton::set_enabled);
    connect(checkBox, &QCheckBox::toggled, this, &SolCheckBoxButton::emit_toggled);
}

// All four lists grow together. A widget added twice gets a second entry, but every lookup by
// indexOf finds only the first.
void SolCheckBoxButton::addDependent(QWidget* widget, const QString& offValue)
{
    m_dependents.append(widget);
    offValues.append(offValue);
    offKeywords.append(QString());
    offKeyed.append(false);
}

// Removing at one index in all four lists keeps them aligned; an unregistered widget leaves them
// unchanged.
void SolCheckBoxButton::removeDependent(QWidget* widget)
{
    const int index = m_dependents.indexOf(widget);
    if (index < 0)
        return;
    m_dependents.removeAt(index);
    offValues.removeAt(index);
    offKeywords.removeAt(index);
    offKeyed.removeAt(index);
}

QString SolCheckBoxButton::offValueFor(QWidget* widget) const
{
    const int index = m_dependents.indexOf(widget);
    return index < 0 ? QString() : offValues.at(index);
}

void SolCheckBoxButton::setOffValue(QWidget* widget, const QString& offValue)
{
    const int index = m_dependents.indexOf(widget);
    if (index >= 0)
        offValues[index] = offValue;
}

bool SolCheckBoxButton::hasOffChoice(QWidget* widget) const
{
    const int index = m_dependents.indexOf(widget);
    return index >= 0 && offValues.at(index) != QLatin1String("no_default");
}

void SolCheckBoxButton::setOffKeyword(QWidget* widget, const QString& keyword)
{
    const int index = m_dependents.indexOf(widget);
    if (index < 0)
        return;
    offKeywords[index] = keyword;
    // The flag is set even for an empty keyword, so from then on refreshDependents() looks for the
    // off choice by keyword instead of by text.
    offKeyed[index] = true;
}

QString SolCheckBoxButton::offKeywordFor(QWidget* widget) const
{
    const int index = m_dependents.indexOf(widget);
    return index < 0 ? QString() : offKeywords.at(index);
}

bool SolCheckBoxButton::offKeywordKnown(QWidget* widget) const
{
    const int index = m_dependents.indexOf(widget);
    return index >= 0 && offKeyed.at(index);
}

bool SolCheckBoxButton::isChecked() const
{
    return checkBox->isChecked();
}

void SolCheckBoxButton::setChecked(bool checked)
{
    checkBox->setChecked(checked);
}

// Listeners always see the signals in this order: changeStarting, the bool state, the same state
// as 1 or 0, then changeFinished.
void SolCheckBoxButton::emit_toggled()
{
    const bool state = checkBox->isChecked();
    emit changeStarting();
    emit toggled(state);
    emit toggled(state ? 1 : 0);
    emit changeFinished();
}

void SolCheckBoxButton::set_enabled(bool toggle)
{
    for (QWidget* dependent : qAsConst(m_dependents))
        dependent->setEnabled(toggle);
}

void SolCheckBoxButton::refreshDependents()
{
    bool allFilled = true;
    for (int i = 0; i < m_dependents.size(); ++i) {
        auto* combo = qobject_cast<ComboBoxEx*>(m_dependents.at(i));
        if (!combo)
            continue;
        // A combo box with no items makes the whole switch unusable, as the block below shows.
        if (combo->count() == 0)
            allFilled = false;
        if (offValues.at(i) != QLatin1String("no_default")) {
            int offIndex = -1;
            // Suppose the off value is "None" and no keyword was set: an item whose text is
            // exactly "None", matching case, is removed.
            if (offKeyed.at(i))
                offIndex = ComboBoxEx::findKeyword(combo, offKeywords.at(i));
            else
                offIndex =
                    combo->findText(offValues.at(i), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (offIndex >= 0)
                combo->removeItem(offIndex);
        }
    }

    bool state = checkBox->isChecked();
    // A frame without dependents is never disabled here, even though allFilled stays true for it
    // anyway.
    if (!m_dependents.isEmpty() && !allFilled) {
        setEnabled(false);
        state = false;
    }
    // setChecked() emits toggled only when the state changes, so an already unchecked box would
    // not disable its dependents. The next line does that directly.
    checkBox->setChecked(state);
    if (!state)
        set_enabled(false);
}
