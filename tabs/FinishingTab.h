#pragma once

#include "ui/Tab.h"

class ComboBoxEx;
class QFrame;
class QGridLayout;
class QLabel;
class SolButtonGroup;
class SolCheckBoxButton;

// The "Finishing" tab: stapling, hole punching, the four folds (tri-fold,
// Z-fold, bi-fold and engineering fold) with their settings, job separation
// and rotation of the output by 180 degrees.
//
// Most widgets are bound generically. The folds are the tab's own: the PPD
// has one fold option (FldA, one choice per fold type), which the tab shows
// as four switches, each bound to the panel's fold switch of its type
// (cTriFld, cTriFldZ, cBiFld, cEngrFld). markFold() writes the switches into
// FldA and the fold settings; collectValues() reports FldA from them.
//
// A switch that is off reports its dependent settings' off choices (None,
// Off, False... as the PPD keys them): the printer does not staple, punch or
// fold.
class FinishingTab : public Tab
{
    Q_OBJECT

public:
    // Created by the main dialog, which is its parent too.
    explicit FinishingTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void prepareRefresh() override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    void clearConstraintMarks() override;
    bool hasConstraint() override;
    void resetUnavailable() override;
    // A switch that a constraint turned off (or on) gets the reaction of a
    // click: the fold marks, the reset of its settings.
    void forcedChange(QWidget* widget) override;

    // The fold, staple and punch reactions; called once by the constructor.
    virtual void connectFinishingSignals();

    // ---- For the main dialog and tests -------------------------------------
    QLabel* triFoldCaption() const { return lblTriFld; }
    QLabel* zFoldCaption() const { return lblTriFldZ; }
    QLabel* biFoldCaption() const { return lblBiFld; }
    QLabel* engineeringFoldCaption() const { return lblHalfZFld; }
    QLabel* biFoldPrintSideCaption() const { return cmbBxLblBiFld; }
    QLabel* biFoldSheetsCaption() const { return lblBiFldSheets; }
    QLabel* punchCaption() const { return lblHolePunch; }
    QLabel* stapleMethodCaption() const { return lblScnt; }
    QFrame* engineeringFoldSeparator() const { return engrFoldSeparator; }
    QGridLayout* leftGrid() const { return foldGrid; }

public slots:
    void markFold();
    void checkFoldConstraints();
    void toggleStaple(bool toggled);
    void togglePunch(bool toggled);
    void toggleTriFold(bool toggled);
    void toggleBiFold(bool toggled);
    void hideZFold();
    void hideBiFoldPrintSide();

protected:
    void build() override;

private:
    void loadFold();
    void loadStaple();
    void loadPunch();
    void loadRotate();
    void loadSeparation();
    // Writes the switches' states as the widgets show them into the model,
    // folds last.
    void markSwitches();
    void layoutWidgets();
    SolCheckBoxButton* newSwitch(const QString& caption, const QString& iconPath,
                                 const QString& accessibleName);
    // Whether the user's stored choice for `keyword` switches the feature
    // on: any choice of the printer's but its off choice.
    bool storedChoiceIsOn(const QString& keyword) const;

    QList<SolCheckBoxButton*> foldButtons() const;

    SolButtonGroup* butGroupSep = nullptr;
    QLabel* lblTriFld = nullptr;
    SolCheckBoxButton* chkButTriFld = nullptr;
    QLabel* lblFldB = nullptr;
    ComboBoxEx* cmbBxFldB = nullptr;
    QLabel* lblFldC = nullptr;
    ComboBoxEx* cmbBxFldC = nullptr;
    QLabel* lblFldD = nullptr;
    ComboBoxEx* cmbBxFldD = nullptr;
    QLabel* lblTriFldZ = nullptr;
    SolCheckBoxButton* chkButTriFldZ = nullptr;
    QLabel* lblHalfZFld = nullptr;
    SolCheckBoxButton* chkButHalfZFld = nullptr;
    QLabel* lblBiFld = nullptr;
    SolCheckBoxButton* chkButBiFld = nullptr;
    QLabel* cmbBxLblBiFld = nullptr;
    ComboBoxEx* cmbBxBiFld = nullptr;
    // The bi-fold "Number of sheets" caption (its accessible name is the
    // tri-fold print side caption's too).
    QLabel* lblBiFldSheets = nullptr;
    ComboBoxEx* cmbBxFldA = nullptr;
    QLabel* lblHolePunch = nullptr;
    QLabel* lblPnch = nullptr;
    SolCheckBoxButton* chkButPnch = nullptr;
    ComboBoxEx* cmbBxPnch = nullptr;
    QLabel* lblStaple = nullptr;
    QLabel* lblStpl = nullptr;
    SolCheckBoxButton* chkButStpl = nullptr;
    ComboBoxEx* cmbBxStpl = nullptr;
    QLabel* lblScnt = nullptr;
    ComboBoxEx* cmbBxScnt = nullptr;
    SolButtonGroup* butGroupRot = nullptr;
    QFrame* engrFoldSeparator = nullptr;
    QGridLayout* foldGrid = nullptr;
};
