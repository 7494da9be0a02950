#include "ui/SolTabBar.h"

#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QPen>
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

        QRect textRect = rect;
        textRect.setTop(rect.top() + 3);
        textRect.setBottom(rect.bottom() - 3);
        textRect.setLeft(rect.left() + option.iconSize.width() + 17);
        // A title too long for the entry (some languages' words are) is set
        // smaller until it fits, rather than cut off.
        QFont font(QStringLiteral("Arial"), 12);
        while (font.pointSize() > 8 &&
               QFontMetrics(font).horizontalAdvance(text) > textRect.width() - 4)
            font.setPointSize(font.pointSize() - 1);
        painter.setFont(font);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);

        // The keyboard focus: a frame inside the chosen entry.
        // Shown once the keyboard moved the focus, as the style does for
        // other controls.
        if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange) &&
            i == currentIndex() && rect.width() > 6 && rect.height() > 6) {
            painter.save();
            painter.setPen(QPen(Qt::white, 2, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(3, 3, -3, -3));
            painter.restore();
        }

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

void SolTabBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        for (int i = currentIndex() + step; i >= 0 && i < count(); i += step) {
            if (isTabEnabled(i) && isTabVisible(i)) {
                setCurrentIndex(i);
                break;
            }
        }
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}
