#pragma once

#include <QComboBox>

// A combo box whose popup is as wide as its widest entry, and never narrower
// than the box itself.
class ComboBoxEx : public QComboBox
{
    Q_OBJECT

public:
    // Usually constructed without a parent: the tab's layout adopts it.
    explicit ComboBoxEx(QWidget* parent = nullptr);

    // The width the popup gets when it opens.
    int popupWidth() const;
    void showPopup() override;
};
