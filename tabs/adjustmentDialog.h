#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ComboBoxEx;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

// The colour adjustment window of the Imaging tab, for full-colour printing.
//
// A "Custom" switch and, while it is on, one of two modes: HSL (a hue shift
// of all hues together or of one of six hues, plus saturation, lightness and
// contrast) or colour balance (cyan-red, magenta-green, yellow-blue). Every
// value has a slider and a line edit that follow each other; the hue of all
// hues and the single hues exclude each other.
//
// The dialog keeps a saved state: the values last confirmed with OK, loaded
// from the printer's settings file or reset. Opening it shows the saved
// state; OK marks the switches in the model and keeps the shown values as the
// new saved state; Cancel (or closing the window) discards the edits and goes
// back to the saved state. collectSettings() reports what the widgets show.
class adjustmentDialog : public QDialog
{
    Q_OBJECT

public:
    using Setting = QPair<QString, QString>;

    explicit adjustmentDialog(QWidget* parent);

    // The thirteen value keys, in the order they are saved and written.
    static const QStringList& valueKeys();

    // The saved state from the selected printer's settings file.
    void loadStoredSettings();
    // The widgets show the saved state.
    void applySavedState();
    void blockDialogSignals(bool on);
    // The 29 settings written on Apply, read from the widgets.
    QList<Setting> collectSettings() const;

    // ---- For the tab and for tests ---------------------------------------
    QSlider* slider(const QString& key) const { return sliders.value(key); }
    QLineEdit* lineEdit(const QString& key) const { return lineEdits.value(key); }
    QCheckBox* customCheckBox() const { return chkBxCustom; }
    QRadioButton* hslButton() const { return radHSL; }
    QRadioButton* colorBalanceButton() const { return radColorBalance; }
    QGroupBox* hueGroup() const { return grpHue; }
    QGroupBox* levelsGroup() const { return grpLevels; }
    ComboBoxEx* hueList() const { return cmbBxHue; }
    QDialogButtonBox* buttons() const { return buttonBox; }
    QList<QPair<QString, double>> savedState() const { return savedValues; }
    int savedHue() const { return savedHueIndex; }

public slots:
    // Shows the saved state, then runs the window modally.
    int exec() override;
    void saveSettings();
    // A neutral saved state: no adjustment.
    void resetStates();
    void hueSelectedChanged(const QString& hue);
    void setLineEditText(int value);
    void setSliderValue();
    void markCaColorSpace();
    void clearMasterSliderValue();
    void clearOtherSliderValues();
    void clearHSLSettings();
    void clearColorBalanceSettings();
    // Cancel and closing the window: the edits are discarded.
    void reject() override;

private:
    void createWidgets();
    void layoutWidgets();
    void connectWidgets();
    QString keyOfSlider(QObject* widget) const;
    QString keyOfLineEdit(QObject* widget) const;
    // Sets a value's slider and line edit without running the pairing slots.
    void setValueSilently(const QString& key, int sliderValue);
    int sliderPosition(const QString& key, double displayValue) const;
    QString displayText(const QString& key, int sliderValue) const;
    void showHueRow(const QString& key);

    QCheckBox* chkBxCustom = nullptr;
    QLabel* lblPicture = nullptr;
    QRadioButton* radHSL = nullptr;
    QRadioButton* radColorBalance = nullptr;
    QGroupBox* grpHue = nullptr;
    QGroupBox* grpLevels = nullptr;
    QLabel* lblModify = nullptr;
    ComboBoxEx* cmbBxHue = nullptr;
    QList<QLabel*> levelCaptions;
    QDialogButtonBox* buttonBox = nullptr;

    const int sliderScale = 100;
    QHash<QString, QSlider*> sliders;
    QHash<QString, QLineEdit*> lineEdits;
    QHash<QString, QLabel*> hueLabels;
    QHash<QString, QString> hueKeys;
    QList<QPair<QString, double>> savedValues;
    int savedHueIndex = 0;
};
