#pragma once

#include "ui/Tab.h"

class QCheckBox;
class SolButtonGroup;

// The "Layout" tab: booklet printing as a row of image buttons (off, left
// edge binding, right edge binding) and booklet folding as a check box. It is
// in the strip only for printers that offer at least one of the two.
class BookletTab : public Tab
{
    Q_OBJECT

public:
    explicit BookletTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void prepareRefresh() override;

protected:
    void build() override;

private:
    SolButtonGroup* butGroupSVBooklet = nullptr;
    QCheckBox* chkBxFold = nullptr;
};
