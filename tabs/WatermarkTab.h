#pragma once

#include "model/CustomWatermarkStore.h"
#include "ui/Tab.h"

class ComboBoxEx;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SolCheckBoxButton;

// The "Watermark" tab: the printer's watermark (switch, text, font, size,
// colour, angle, style, fill, repeat) and its super watermark, plus the
// printer's list of custom watermarks.
//
// A custom watermark is a named set of attribute selections (item indexes of
// the attribute lists); its name goes to the printer as the watermark text.
// The list is kept in memory while the window is open: New, Save and Delete
// change only the list and the text box, and the list reaches the printer's
// settings file ("CustomWatermarkStore", one record per watermark, and
// "CustomWatermarkSet", the selected one) when the settings are applied or
// saved as a profile. Entries may also carry the name of a predefined text:
// they remember the attributes last used with it.
class WatermarkTab : public Tab
{
    Q_OBJECT

public:
    explicit WatermarkTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    void prepareRefresh() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    QMultiHash<QString, QString> extraSettings() override;
    void retranslateUi() override;
    void forcedChange(QWidget* widget) override;

    // A text the printer offers itself (a predefined watermark), as opposed
    // to the name of a custom watermark.
    bool isPredefinedWatermark(const QString& text) const;
    // The custom watermarks now in memory.
    const CustomWatermarkStore::Watermarks& customWatermarkList() const { return customWatermarks; }
    // The value the printer gets as the watermark text for a custom name: the
    // name in double quotes, with a backslash before each character that
    // CUPS option parsing or the printer's filter would otherwise take as
    // special, so the printer receives the name as typed. The user's
    // defaults file of libcups takes "#" for the start of a comment unless a
    // backslash stands before it: the name's first "#" is stored with one,
    // which the file's reader removes again.
    static QString quotedWatermarkText(const QString& name);
    // Whether libcups can keep `name` as an option value: no tab, vertical
    // tab, form feed or other control character, which would split or end
    // the option in the user's defaults file.
    static bool isApplicableName(const QString& name);
    // The message shown while the name field refused a keystroke; empty when
    // there is none.
    QString nameInputMessage() const;

public slots:
    void toggleWatermarkSection(bool checked);
    void toggleSuperWatermark(bool checked);
    void handleCustomWatermarkTextEdit();
    void createNewCustomWatermark();
    void deleteCustomWatermark();
    void handleWatermarkSelection(const QString& selection);
    void editCustomWatermark();

protected:
    void build() override;

private:
    void updateCustomWatermarkButtons();
    void resetWatermarkAttributes();
    void loadSuperWatermark();
    void addBlackColorItem();
    void removeCustomTextItem();
    void rebuildCustomWatermarkEntries();
    void loadCustomWatermarks();

    // The attribute selections the widgets show now.
    CustomWatermarkStore::Attributes currentAttributes() const;
    // Puts a list at its starting item (or, when the list is shorter, at the
    // option's default choice).
    void selectStartingItem(QComboBox* box, const QString& keyword, int index);
    // The display text of the super watermark's "off" choice.
    QString superWatermarkOffText() const;
    void layoutWidgets();
    // The tab's own caption texts; the options' texts replace them where the
    // printer has the option.
    void resetCaptions();
    // Shows or takes back the message of a refused keystroke in the name field.
    void showNameInputMessage(bool show);

    CustomWatermarkStore::Watermarks customWatermarks;

    QLabel* lblWatermark = nullptr;
    SolCheckBoxButton* chkButWatermark = nullptr;
    QLabel* lblWtxt = nullptr;
    ComboBoxEx* watermarkTextBox = nullptr;
    QLabel* lblWFnt = nullptr;
    ComboBoxEx* cmbBxWFnt = nullptr;
    QLabel* lblWSze = nullptr;
    ComboBoxEx* cmbBxWsze = nullptr;
    QLabel* lblWClr = nullptr;
    ComboBoxEx* cmbBxClr = nullptr;
    QLabel* lblWang = nullptr;
    ComboBoxEx* cmbBxWang = nullptr;
    QLabel* lblWtrans = nullptr;
    ComboBoxEx* cmbBxWtrans = nullptr;
    QLabel* lblWtyp = nullptr;
    ComboBoxEx* cmbBxWtyp = nullptr;
    QLabel* lblCustomWatermark = nullptr;
    QLabel* lblCustomWatermarkMessage = nullptr;
    QLineEdit* lnEditCustomWatermark = nullptr;
    QCheckBox* chkBxWFlg = nullptr;
    QPushButton* butNewCustomWatermark = nullptr;
    QPushButton* butSaveCustomWatermark = nullptr;
    QPushButton* butDeleteCustomWatermark = nullptr;
    SolCheckBoxButton* chkButSuperWatermark = nullptr;
    QLabel* lblSuperWatermark = nullptr;
    ComboBoxEx* cmbBxSuperWatermark = nullptr;
};
