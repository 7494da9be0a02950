#pragma once

#include "ui/Tab.h"

class ComboBoxEx;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SolCheckBoxButton;

// The "Publishing" tab: covers, page inserts and transparency interleaving.
//
// Each feature is switched on with a large check button bound to one of the
// panel's own switches (cCovBut, cInsBut, cIntBut); the sides printed onto
// are check boxes bound to further switches, and the paper sources are the
// PPD's CvrM, BackCvrM, Pmed and Tmed. The page insert feature also takes a
// list of pages, checked on every keystroke; Apply stays disabled while it
// is missing or wrong. Interleaving excludes covers and page inserts.
//
// Besides the option values the tab reports the Vr... keys and Pins as
// further settings and reads them back when it loads.
class PublishingTab : public Tab
{
    Q_OBJECT

public:
    explicit PublishingTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QMultiHash<QString, QString> extraSettings() override;
    void clearConstraintMarks() override;
    void updateCustomConstraints() override;
    bool hasConstraint() override;
    void markCustomConstraints() override;
    void retranslateUi() override;
    // The printer has no publishing features: every feature goes off and the
    // page list is forgotten, quietly.
    void resetUnavailable() override;
    // A constraint switched a feature on or off: the tab reacts as to a click.
    void forcedChange(QWidget* widget) override;

    // The settings' encodings of the widget states.
    QString coverModeValue() const;
    QString coverRadioState() const;
    QString pageInsertPrintOntoValue() const;

    // The page list of the last successful check ("3,5,6"), and whether the
    // last check failed.
    QString pages() const { return pagesText; }
    bool pagesAreInvalid() const { return pagesInvalid; }
    // The page list message shown now; empty when there is none.
    QString pageListMessage() const;

    SolCheckBoxButton* coverButton() const { return chkButCvr; }
    SolCheckBoxButton* pageInsertButton() const { return chkButPins; }
    SolCheckBoxButton* interleaveButton() const { return chkButTint; }
    QRadioButton* frontCoverOnly() const { return rdButCvrFront; }
    QRadioButton* frontAndBackCovers() const { return rdButCvrFrontBack; }
    ComboBoxEx* frontCoverSource() const { return cmbBxCvrM; }
    ComboBoxEx* backCoverSource() const { return cmbBxBackCvrM; }
    ComboBoxEx* pageInsertSource() const { return cmbBxPMed; }
    ComboBoxEx* backingSource() const { return cmbBxTMed; }
    QLabel* frontCoverCaption() const { return lblCvrFront; }
    QLabel* backCoverCaption() const { return lblCvrBack; }
    QLabel* coverModeCaption() const { return lblCvrMode; }
    QLabel* pageInsertCaption() const { return lblPins; }
    QLabel* interleaveCaption() const { return lblTint; }
    QLineEdit* pageList() const { return lnEditPinsPage; }
    // The choice keywords of the cover sources shown now; null when the
    // printer has no such option.
    QString frontCoverSourceKeyword() const;
    QString backCoverSourceKeyword() const;

public slots:
    void checkPageInsertInputText();
    void BlockAllSignals(bool block);
    void coverRadioButtonSelectionChanged();
    void coverModeToggled(bool toggleState);
    void pageInsertToggled(bool toggleState);
    void interleaveToggled(bool toggleState);

protected:
    void build() override;

private:
    void translateTexts();
    void layOut();
    void connectFeatureWidgets();
    void updateBackCoverRow();
    void loadCoverMode();
    void loadPageInsert();
    void loadInterleave();
    void showPageListMessage(const QString& message);

    QLabel* lblCvrMode = nullptr;
    SolCheckBoxButton* chkButCvr = nullptr;
    QRadioButton* rdButCvrFront = nullptr;
    QRadioButton* rdButCvrFrontBack = nullptr;
    QLabel* lblCvrPrintOnto = nullptr;
    QLabel* lblCvrFront = nullptr;
    QCheckBox* chkBxCvrFrontOut = nullptr;
    QCheckBox* chkBxCvrFrontIn = nullptr;
    QLabel* lblCvrBack = nullptr;
    QCheckBox* chkBxCvrBackOut = nullptr;
    QCheckBox* chkBxCvrBackIn = nullptr;
    QLabel* lblCvrM = nullptr;
    ComboBoxEx* cmbBxCvrM = nullptr;
    QLabel* lblBackCvrM = nullptr;
    ComboBoxEx* cmbBxBackCvrM = nullptr;

    QLabel* lblPins = nullptr;
    SolCheckBoxButton* chkButPins = nullptr;
    QCheckBox* chkBxPinsPrintOntoFront = nullptr;
    QCheckBox* chkBxPinsPrintOntoBack = nullptr;
    QLabel* lblPinsPage = nullptr;
    QLineEdit* lnEditPinsPage = nullptr;
    QLabel* lblPinsMessage = nullptr;
    QLabel* lblPMed = nullptr;
    ComboBoxEx* cmbBxPMed = nullptr;

    QLabel* lblTint = nullptr;
    SolCheckBoxButton* chkButTint = nullptr;
    QCheckBox* chkBxTintPrintOnto = nullptr;
    QLabel* lblTMed = nullptr;
    ComboBoxEx* cmbBxTMed = nullptr;

    QString pagesText;
    bool pagesInvalid = false;
};
