#pragma once

#include "ui/Tab.h"

// The "Layout" tab: booklet printing and booklet folding.
class BookletTab : public Tab
{
    Q_OBJECT

public:
    explicit BookletTab(QWidget* parent);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void prepareRefresh() override;
};
