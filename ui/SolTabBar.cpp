#include "ui/SolTabBar.h"

#include <QIcon>
#include <QStyleOptionTab>
#include <QStylePainter>

SolTabBar::SolTabBar(QWidget* parent) : QTabBar(parent) {}

void SolTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QIcon icon = option.icon;
        const QString text = option.text;
        const QRect rect = option.rect;

        // Only the background from the style sheet.
        QStyleOptionTab background(option);
        background.icon = QIcon();
        background.text.clear();
        painter.drawControl(QStyle::CE_TabBarTab, background);

        QColor penColor = Qt::black;
        if (!isTabEnabled(i))
            penColor = QColor(0, 0, 0, 0);
        else if (i == currentIndex())
            penColor = Qt::white;
        painter.setPen(penColor);
        painter.setFont(QFont(QStringLiteral("Arial"), 12));

        QRect textRect = rect;
        textRect.setTop(rect.top() + 3);
        textRect.setBottom(rect.bottom() - 3);
        textRect.setLeft(rect.left() + option.iconSize.width() + 17);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);

        // The icon at the bar's icon size, whatever size its drawing has.
        QRect iconRect = textRect;
        iconRect.setLeft(rect.left() + 7);
        const QRect iconArea = QStyle::alignedRect(
            layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, option.iconSize, iconRect);
        // Clipped to the entry: a hidden (zero-size) entry shows nothing.
        painter.save();
        painter.setClipRect(rect);
        icon.paint(&painter, iconArea, Qt::AlignLeft | Qt::AlignVCenter, QIcon::Normal, QIcon::On);
        painter.restore();
    }
}
