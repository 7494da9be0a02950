/*
 * Adds keyword-carrying items and popup sizing to QComboBox. The choice's keyword is stored as
 * item data under KeywordRole, and the visible text is kept separate. The static helpers accept
 * any QComboBox, and the member versions forward to them with this. showPopup() widens the popup
 * window before Qt shows it, so long entries are not cut off.
 */
#include "ui/ComboBoxEx.h"

#include "model/ChoiceMeaning.h"
#include "model/OptionChoice.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

ComboBoxEx::ComboBoxEx(QWidget* parent) : QComboBox(parent) {}

void ComboBoxEx::addChoiceItem(const QString& text, const QString& keyword)
{
    addChoiceItem(this, text, keyword);
}

QString ComboBoxEx::currentKeyword() const
{
    return keywordAt(this, currentIndex());
}

int ComboBoxEx::findKeyword(const QString& keyword) const
{
    return findKeyword(this, keyword);
}

void ComboBoxEx::addChoiceItem(QComboBox* box, const QString& text, const QString& keyword)
{
    if (box)
        box->addItem(text, keyword);
}

void ComboBoxEx::addChoiceItem(QComboBox* box, const OptionChoice* choice)
{
    if (box && choice)
        box->addItem(choiceText(choice), choice->keyword());
}

QString ComboBoxEx::choiceText(const OptionChoice* choice)
{
    if (!choice)
        return QString();
    // PPDs word these in English, or not at all, whatever the window's
    // language; the keyword alone says what they mean. Only the option's one
    // off and one on choice take the words, so no two items read alike.
    if (ChoiceMeaning::isOff(choice))
        return tr("Off");
    if (ChoiceMeaning::onChoice(choice->option()) == choice)
        return tr("On");
    return choice->text();
}

QString ComboBoxEx::keywordAt(const QComboBox* box, int index)
{
    // An index of -1, meaning no current item, gives an empty keyword.
    if (!box || index < 0 || index >= box->count())
        return QString();
    return box->itemData(index, KeywordRole).toString();
}

bool ComboBoxEx::hasKeyword(const QComboBox* box, int index)
{
    // An item added by its text alone carries no data, so it counts as having no keyword.
    return !keywordAt(box, index).isEmpty();
}

int ComboBoxEx::findKeyword(const QComboBox* box, const QString& keyword)
{
    // An empty keyword matches nothing, rather than matching the first item that has no keyword.
    if (!box || keyword.isEmpty())
        return -1;
    for (int i = 0; i < box->count(); ++i) {
        // With duplicate keywords, the lowest index wins.
        if (keywordAt(box, i) == keyword)
            return i;
    }
    return -1;
}

int ComboBoxEx::itemsWidth() const
{
    const QFontMetrics metrics(font());
    int contentWidth = 0;
    for (int i = 0; i < count(); ++i) {
        int itemWidth = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            itemWidth += iconSize().width() + 4;
        contentWidth = qMax(contentWidth, itemWidth);
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(contentWidth, metrics.height());
    // The style adds its own frame, arrow and padding around the widest item.
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}

int ComboBoxEx::popupWidth() const
{
    int width = itemsWidth();
    // Ten matches QComboBox's default maxVisibleItems; past that the popup scrolls, so room is
    // added for the scroll bar.
    if (count() > 10) {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    }
    return qMax(width, this->width());
}

void ComboBoxEx::showPopup()
{
    // The width is set on the popup's window each time, before QComboBox::showPopup() lays it out.
    view()->window()->setFixedWidth(popupWidth());
    QComboBox::showPopup();
}
