#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSlider;

// The adjustment window of the Imaging tab for black-and-white printing: a
// "Custom" switch with brightness and contrast, each a slider with a line
// edit that follow each other.
//
// Like the colour adjustment window it keeps a saved state (the values last
// confirmed with OK, loaded from the printer's settings file or reset): it
// opens on the saved state, OK keeps the shown values, Cancel (or closing the
// window) discards the edits. collectSettings() reports what the widgets show.
class monoDialog : public QDialog
{
    Q_OBJECT

public:
    using Setting = QPair<QString, QString>;

    explicit monoDialog(QWidget* parent);

    void loadStoredSettings();
    void applySavedState();
    void blockDialogSignals(bool on);
    // The 5 settings written on Apply, read from the widgets.
    QList<Setting> collectSettings() const;

    // ---- For the tab and for tests ---------------------------------------
    QCheckBox* customCheckBox() const { return chkBxCustom; }
    QSlider* brightnessSlider() const { return sldBrightness; }
    QSlider* contrastSlider() const { return sldContrast; }
    QLineEdit* brightnessEdit() const { return lnEditBrightness; }
    QLineEdit* contrastEdit() const { return lnEditContrast; }
    QDialogButtonBox* buttons() const { return buttonBox; }
    QList<QPair<QString, int>> savedState() const { return savedValues; }

public slots:
    int exec() override;
    void saveSettings();
    void resetStates();
    void setLineEditText(int value);
    void setSliderValue();
    void toggleAdjustment(bool enabled);
    // Cancel and closing the window: the edits are discarded.
    void reject() override;

private:
    QCheckBox* chkBxCustom = nullptr;
    QLabel* lblBrightness = nullptr;
    QLabel* lblContrast = nullptr;
    QLineEdit* lnEditBrightness = nullptr;
    QLineEdit* lnEditContrast = nullptr;
    QSlider* sldBrightness = nullptr;
    QSlider* sldContrast = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    QList<QPair<QString, int>> savedValues;
};
