#pragma once

#include <QTabBar>

// The entries of the side tab strip: the style sheet paints the background,
// this bar paints every entry's icon and text itself, upright and left
// aligned, so that all texts start at the same position. While the bar has
// the keyboard focus, the chosen entry carries a frame.
class SolTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit SolTabBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The strip stands upright: Up and Down move between the entries as Left
    // and Right do, passing over the tabs the queue does not offer.
    void keyPressEvent(QKeyEvent* event) override;
};
