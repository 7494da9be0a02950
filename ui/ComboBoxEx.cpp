#include "ui/ComboBoxEx.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

ComboBoxEx::ComboBoxEx(QWidget* parent) : QComboBox(parent) {}

int ComboBoxEx::popupWidth() const
{
    const QFontMetrics metrics(font());
    int contentWidth = 0;
    for (int i = 0; i < count(); ++i) {
        int itemWidth = metrics.horizontalAdvance(itemText(i));
        if (!itemIcon(i).isNull())
            itemWidth += iconSize().width();
        contentWidth = qMax(contentWidth, itemWidth);
    }

    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(contentWidth, metrics.height());
    int width = style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
    if (count() > 10)
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, &option, this);
    return qMax(width, this->width());
}

void ComboBoxEx::showPopup()
{
    view()->window()->setFixedWidth(popupWidth());
    QComboBox::showPopup();
}
