#pragma once

#include "ui/Tab.h"

class ComboBoxEx;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SolButtonGroup;
class adjustmentDialog;
class kOption;
class monoDialog;

// The "Imaging" tab: print quality (trapping, gloss mode, CIE optimization,
// halftone screen, resolution), toner saving with its level, colour or black
// and white, the two adjustment windows, colour reproduction and conversion,
// smoothing, grays with black toner and moire prevention.
//
// Its own rules: toner saving (Tnlt) is a pair of Off/On buttons plus, for a
// printer with five saving levels, a level list; the buttons are not bound
// generically, the tab marks the level itself. A print-management policy that
// forbids switching toner saving off disables the buttons on "On". A printer
// without colour shows black & white in a disabled group. The adjustment
// windows belong to the colour mode shown: switching the mode resets the
// other mode's adjustments. Their settings are written only for a printer
// whose filter takes PostScript (never for a raster or PDF filter).
//
// The main dialog (by default the parent) receives, besides the constraint
// passes, the colour group's clicks in its slot toggleColorMode().
class ImagingTab : public Tab
{
    Q_OBJECT

public:
    explicit ImagingTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    void prepareRefresh() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    void clearConstraintMarks() override;
    void retranslateUi() override;
    // A constraint forced the colour mode: as for a click, the other mode's
    // adjustments go.
    void forcedChange(QWidget* widget) override;

    // The colour mode buttons, which the main dialog keeps in step with the
    // Basic tab's.
    SolButtonGroup* colorModeGroup() const { return butGroupColorModel; }
    SolButtonGroup* tonerLiteGroup() const { return butGroupTnlt; }
    ComboBoxEx* tonerLiteLevels() const { return cmbBxTnlt; }
    QPushButton* adjustmentButton() const { return butAdjustment; }
    adjustmentDialog* colorAdjustment() const { return adjustment; }
    monoDialog* monoAdjustment() const { return mono; }

public slots:
    void tonerliteButtonToggled();
    void tonerliteComboBoxChanged();
    void showAdjustmentDialog();
    // A non-zero selection resets the colour adjustments, zero the monochrome
    // ones; without an argument the colour group's checked button decides.
    void clearDialogSettings(int selection);
    void clearDialogSettings();
    bool enableOptions() override;
    bool enableOptionsForButtonGroup(SolButtonGroup* button_group, kOption* option) override;

protected:
    void build() override;

private:
    void layoutWidgets();
    void updateAdjustmentAvailability();
    // Why the adjustment windows are not offered on a raster queue.
    static QString adjustmentNotTakenText();
    void loadTonerLite();
    void loadResolution();
    void loadColorModel();
    void showSingleColorMode();
    // Marks the level the list shows (toner saving on, five levels).
    void markShownLevel();

    QLabel* iconTrapping = nullptr;
    QLabel* lblPrintQuality = nullptr;
    QLabel* lblTrap = nullptr;
    ComboBoxEx* cmbBxTrap = nullptr;
    QCheckBox* chkBxSVGlossMode = nullptr;
    QLabel* lblCIE = nullptr;
    ComboBoxEx* cmbBxCIE = nullptr;
    QLabel* lblSVSCREENMODE = nullptr;
    ComboBoxEx* cmbBxSVSCREENMODE = nullptr;
    QLabel* lblResolution = nullptr;
    ComboBoxEx* cmbBxResolution = nullptr;
    SolButtonGroup* butGroupTnlt = nullptr;
    ComboBoxEx* cmbBxTnlt = nullptr;
    // The level list's own caption.
    QLabel* lblTnltLevel = nullptr;
    SolButtonGroup* butGroupColorModel = nullptr;
    QLabel* lblAdjustment = nullptr;
    QPushButton* butAdjustment = nullptr;
    QLabel* lblCrep = nullptr;
    ComboBoxEx* cmbBxCrep = nullptr;
    QLabel* lblRCM = nullptr;
    ComboBoxEx* cmbBxRCM = nullptr;
    QCheckBox* chkBxSmoothing = nullptr;
    QCheckBox* chkBxGBTn = nullptr;
    QCheckBox* chkBxKMoirePrevention = nullptr;

    adjustmentDialog* adjustment = nullptr;
    monoDialog* mono = nullptr;
};
