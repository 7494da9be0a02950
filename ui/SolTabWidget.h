#pragma once

#include <QTabWidget>

class SolTabBar;

// The main window's tab container: a vertical strip of grey entries on the
// left (the selected one blue), unavailable (disabled) entries taking no
// space, and the empty rest of the strip painted in the same grey.
class SolTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit SolTabWidget(QWidget* parent = nullptr);

    SolTabBar* solTabBar() const;
    // The strip's colours, sizes and style sheets. The main window calls it
    // once, after it set the tab position (West) and the icon size.
    void applyTabStripLook();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The last available entry that was current.
    int lastEnabledIndex = -1;
};
