#include "ui/SolButtonGroup.h"

#include "ui/CaptionMark.h"
#include "ui/IconCache.h"
#include "ui/SpokenName.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const char* const iconPathProperty = "solIconPath";
const QColor greyCaption(QStringLiteral("#9f9e9e"));
} // namespace

SolButtonGroup::SolButtonGroup(QWidget* parent, const QString& title)
    : QFrame(parent), gridLayout(new QGridLayout(this)), group(new QButtonGroup(this)),
      m_title(title), label(new QLabel(title, this))
{
    gridLayout->setSpacing(3);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    group->setExclusive(true);

    // The title may hold a choice text from a PPD once a button is checked;
    // the caption is always plain text.
    label->setTextFormat(Qt::PlainText);
    gridLayout->addWidget(label, 0, 0, 1, 4, Qt::AlignLeft);

    m_normalLabelColor =
        (parent ? parent->palette() : QApplication::palette()).color(QPalette::WindowText);

    setStyleSheet(QStringLiteral("QPushButton{ border: none; outline: none; }") +
                  focusFrameStyle());
    setFocusPolicy(Qt::StrongFocus);
    // Screen readers name the row by its title; the choices by their texts.
    setAccessibleName(SpokenName::ofText(title));

    // The pictures and the caption follow the click before anyone hears of it.
    connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            qOverload<QAbstractButton*>(&SolButtonGroup::setButton), Qt::UniqueConnection);
    connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &SolButtonGroup::emit_buttonClicked);
}

QPushButton* SolButtonGroup::addButton(const QString& choiceText, const QString& iconPath)
{
    auto* pushButton = new QPushButton(this);
    pushButton->setAccessibleName(choiceText);
    pushButton->setIconSize(QSize(50, 50));
    pushButton->setCheckable(true);
    // One choice of several: screen readers present the buttons as radio
    // buttons (the group keeps them exclusive either way).
    pushButton->setAutoExclusive(true);
    pushButton->setFocusPolicy(Qt::StrongFocus);
    pushButton->installEventFilter(this);
    buttons.append(pushButton);
    iconPaths.append(iconPath);
    keywords.append(QStringList());
    texts.append(QStringList{choiceText});
    choiceKeywords.append(QString());
    setButtonIcon(buttons.size() - 1, iconPath);
    group->addButton(pushButton);
    // Screen readers switch a button on with its toggle action, which is no
    // click: once the toggle is over, a button that is on but not yet shown
    // as the choice is taken as clicked.
    connect(
        pushButton, &QPushButton::toggled, this,
        [this, pushButton](bool on) {
            if (on && pushButton->isChecked() && buttons.indexOf(pushButton) != shownIndex) {
                setButton(pushButton);
                emit_buttonClicked(pushButton);
            }
        },
        Qt::QueuedConnection);
    gridLayout->addWidget(pushButton, 1, buttonCount, Qt::AlignLeft);
    ++buttonCount;
    updateTabStop();
    return pushButton;
}

QString SolButtonGroup::focusFrameStyle()
{
    // The flat buttons keep a transparent frame, so the one with the keyboard
    // focus can show it without moving its picture. The chosen picture has a
    // blue frame of its own: the focus frame is dotted in the text colour, so
    // the two never look alike.
    return QStringLiteral(" QPushButton{ border: 2px solid transparent; border-radius: 4px; }"
                          " QPushButton:focus{ border: 2px dotted palette(window-text); }");
}

void SolButtonGroup::updateTabStop()
{
    // The Tab key stops once in the group, at the chosen button, or at the
    // first one that can be picked while the chosen one cannot. A click does
    // not take the focus, so the focus frame appears only for the keyboard.
    QPushButton* stop = nullptr;
    QAbstractButton* checked = group->checkedButton();
    if (checked && checked->isEnabled())
        stop = qobject_cast<QPushButton*>(checked);
    for (int i = 0; !stop && i < buttons.size(); ++i) {
        if (buttons.at(i)->isEnabled())
            stop = buttons.at(i);
    }
    for (QPushButton* pushButton : qAsConst(buttons))
        pushButton->setFocusPolicy(pushButton == stop ? Qt::TabFocus : Qt::NoFocus);
    // Focus given to the group goes to that button; a group with nothing to
    // pick is passed over.
    setFocusProxy(stop);
    setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
}

bool SolButtonGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const int index = buttons.indexOf(qobject_cast<QPushButton*>(watched));
    const int key = static_cast<QKeyEvent*>(event)->key();
    int step = 0;
    if (key == Qt::Key_Right || key == Qt::Key_Down)
        step = 1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        step = -1;
    if (index < 0 || step == 0)
        return QFrame::eventFilter(watched, event);
    if (layoutDirection() == Qt::RightToLeft && (key == Qt::Key_Left || key == Qt::Key_Right))
        step = -step;

    // The arrow keys move the focus to the next choice that can be picked;
    // Space picks it. Choices hidden or disabled by a conflict are passed over.
    for (int i = index + step; i >= 0 && i < buttons.size(); i += step) {
        QPushButton* next = buttons.at(i);
        if (next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void SolButtonGroup::setButtonIcon(int index, const QString& path)
{
    QPushButton* pushButton = buttons.at(index);
    pushButton->setIcon(IconCache::icon(path));
    pushButton->setProperty(iconPathProperty, path);
}

void SolButtonGroup::selectButton(const QString& choiceText)
{
    bool matched = false;
    shownIndex = -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i)->accessibleName() == choiceText) {
            setButtonIcon(i, iconPaths.at(i) + QStringLiteral("-selected"));
            buttons.at(i)->setChecked(true);
            shownIndex = i;
            matched = true;
        } else {
            setButtonIcon(i, iconPaths.at(i));
        }
    }
    if (!matched && !buttons.isEmpty()) {
        setButtonIcon(0, iconPaths.at(0) + QStringLiteral("-selected"));
        buttons.at(0)->setChecked(true);
        shownIndex = 0;
    }

    updateTabStop();
    if (group->checkedButton()) {
        constructLabel();
    } else {
        label->setTextFormat(Qt::PlainText);
        label->setText(m_title);
    }
}

QString SolButtonGroup::checkedName() const
{
    QAbstractButton* checked = group->checkedButton();
    return checked ? checked->accessibleName() : QString();
}

int SolButtonGroup::checkedIndex() const
{
    QAbstractButton* checked = group->checkedButton();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i) == checked)
            return i;
    }
    return -1;
}

QStringList SolButtonGroup::buttonNames() const
{
    QStringList names;
    for (QPushButton* pushButton : buttons)
        names.append(pushButton->accessibleName());
    return names;
}

QPushButton* SolButtonGroup::button(int index) const
{
    return (index >= 0 && index < buttons.size()) ? buttons.at(index) : nullptr;
}

void SolButtonGroup::setButtonKeyword(int index, const QString& keyword)
{
    setButtonKeywords(index, keyword.isEmpty() ? QStringList() : QStringList{keyword});
}

QString SolButtonGroup::buttonKeyword(int index) const
{
    return keywords.value(index).value(0);
}

void SolButtonGroup::setButtonKeywords(int index, const QStringList& buttonKeywordList)
{
    if (index >= 0 && index < keywords.size())
        keywords[index] = buttonKeywordList;
}

QStringList SolButtonGroup::buttonKeywords(int index) const
{
    return keywords.value(index);
}

void SolButtonGroup::setButtonTexts(int index, const QStringList& buttonTextList)
{
    if (index >= 0 && index < texts.size() && !buttonTextList.isEmpty())
        texts[index] = buttonTextList;
}

QStringList SolButtonGroup::buttonTexts(int index) const
{
    return texts.value(index);
}

void SolButtonGroup::setChoiceKeyword(int index, const QString& keyword)
{
    if (index >= 0 && index < choiceKeywords.size())
        choiceKeywords[index] = keyword;
}

QString SolButtonGroup::choiceKeyword(int index) const
{
    return choiceKeywords.value(index);
}

QString SolButtonGroup::checkedKeyword() const
{
    return choiceKeyword(checkedIndex());
}

int SolButtonGroup::indexOfChoiceKeyword(const QString& keyword) const
{
    if (keyword.isEmpty())
        return -1;
    return choiceKeywords.indexOf(keyword);
}

bool SolButtonGroup::selectChoiceKeyword(const QString& keyword)
{
    const int index = indexOfChoiceKeyword(keyword);
    if (index < 0)
        return false;
    setButton(index);
    return true;
}

void SolButtonGroup::renameButton(int index, const QString& name)
{
    QPushButton* pushButton = button(index);
    if (!pushButton || pushButton->accessibleName() == name)
        return;
    pushButton->setAccessibleName(name);
    if (pushButton->isChecked())
        constructLabel();
}

QString SolButtonGroup::currentIconPath(int index) const
{
    QPushButton* pushButton = button(index);
    return pushButton ? pushButton->property(iconPathProperty).toString() : QString();
}

void SolButtonGroup::constructLabel()
{
    label->setTextFormat(Qt::PlainText);
    label->setText(m_title + QLatin1Char(' ') + checkedName());
}

void SolButtonGroup::setButton(int button_index)
{
    if (QPushButton* pushButton = button(button_index))
        selectButton(pushButton->accessibleName());
}

void SolButtonGroup::setButton(QAbstractButton* button)
{
    if (button)
        selectButton(button->accessibleName());
}

void SolButtonGroup::emit_buttonClicked(QAbstractButton* button)
{
    const int index = buttons.indexOf(qobject_cast<QPushButton*>(button));
    emit buttonClicked(button);
    emit buttonClicked(index);
}

void SolButtonGroup::enableButton(QAbstractButton* button, bool enabled)
{
    // A group that was switched off as a whole keeps its buttons as they are.
    if (testAttribute(Qt::WA_ForceDisabled) || !button)
        return;
    button->setEnabled(enabled);
    updateTabStop();
}

void SolButtonGroup::enableButton(int index, bool enabled)
{
    enableButton(button(index), enabled);
}

void SolButtonGroup::setGroupEnabled(bool on)
{
    setEnabled(on);
    setCaptionColor(on ? m_normalLabelColor : greyCaption);
    updateTabStop();
}

void SolButtonGroup::setCaptionColor(const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void SolButtonGroup::markConstraint(const QString& toolTip)
{
    CaptionMark::mark(label);
    label->setToolTip(toolTip);
    CaptionMark::setReason(label, toolTip);
    label->setStyleSheet(QStringLiteral(
        "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
}

void SolButtonGroup::clearConstraint()
{
    CaptionMark::clear(label);
    label->setToolTip(QString());
}

void SolButtonGroup::setConstraintMark(bool on)
{
    CaptionMark::clear(label);
    if (on)
        CaptionMark::mark(label);
}

bool SolButtonGroup::hasConstraintMark() const
{
    return CaptionMark::isMarked(label);
}
