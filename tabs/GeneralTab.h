#pragma once

#include "ui/Tab.h"

// The "Basic" tab: media size, media type, source and destination, and the
// collate, duplex and colour button rows.
class GeneralTab : public Tab
{
    Q_OBJECT

public:
    explicit GeneralTab(QWidget* parent);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
};
