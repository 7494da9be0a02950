#pragma once

#include <QTabBar>

// The entries of the side tab strip: the style sheet paints the background,
// this bar paints every entry's icon and text itself, upright and left
// aligned, so that all texts start at the same position.
class SolTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit SolTabBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
