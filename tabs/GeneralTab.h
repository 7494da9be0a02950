#pragma once

#include "ui/Tab.h"

class ComboBoxEx;
class QComboBox;
class QLabel;
class SolButtonGroup;
class kOption;

// The "Basic" tab: media size, media type, paper source and output
// destination as combo boxes, and collation, duplex and colour mode as rows of
// image buttons.
//
// Its own rules: the "Custom" page size is never offered; a printer without
// colour shows black & white and one without duplex shows "Off", both in a
// disabled group; the chosen page size is also reported under the page
// keywords that belong to it (PageRegion, ImageableArea, PaperDimension,
// MediaSize).
//
// `parent` is the main dialog: besides the constraint passes it receives the
// colour group's clicks in its slot toggleColorMode() and the media type's
// changes in its slot togglePublishingFronAndBackLabel().
class GeneralTab : public Tab
{
    Q_OBJECT

public:
    explicit GeneralTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void addComboItems(QComboBox* box, kOption* option) override;
    void createWidgets() override;
    void prepareRefresh() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    void clearConstraintMarks() override;

    // The option captions from the model, then the tab's fixed captions.
    virtual void updateCaptions();

    // The colour mode buttons, which the main dialog keeps in step with the
    // Imaging tab's.
    SolButtonGroup* colorModeGroup() const { return butGroupColorModelGeneral; }

public slots:
    bool enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option) override;

protected:
    void build() override;

private:
    // A printer without colour (or with one colour mode only) and one without
    // duplex show a fixed state in a disabled group.
    void applyColorRule();
    void applyDuplexRule();
    void showSingleColorMode();
    void layoutWidgets();

    QLabel* lblPageSize = nullptr;
    ComboBoxEx* cmbBxPageSize = nullptr;
    QLabel* lblMediaType = nullptr;
    ComboBoxEx* cmbBxMediaType = nullptr;
    QLabel* lblInputSlot = nullptr;
    ComboBoxEx* cmbBxInputSlot = nullptr;
    QLabel* lblOutputBin = nullptr;
    ComboBoxEx* cmbBxOutputBin = nullptr;
    SolButtonGroup* butGroupCol = nullptr;
    SolButtonGroup* butGroupDuplex = nullptr;
    SolButtonGroup* butGroupColorModelGeneral = nullptr;
};
