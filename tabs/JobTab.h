#pragma once

#include "ui/Tab.h"

#include <QHash>
#include <QTableWidgetItem>

class ComboBoxEx;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class SolCheckBoxButton;

// The "Job" tab: job storage (proof and hold, private print with an access
// code, custom boxes with number and password), job accounting (an ID typed
// in or one chosen from the user's account ID list), user login, the job
// name with its overwrite rule, and e-mail notification.
//
// Most of its state is text typed by the user: the tab validates it itself,
// marks invalid sections and blocks OK and Apply while any is marked, and
// stores the text as extra settings. Access codes, box passwords and the
// login go through the credential cipher.
//
// The account ID list is edited in two dialogs of the tab on a working copy
// that becomes the tab's list only when the list dialog is confirmed.
class JobTab : public Tab
{
    Q_OBJECT

public:
    explicit JobTab(QWidget* parent);
    JobTab(QObject* dialog, QWidget* parent);

    // Sorts account IDs of digits only by length, then by character.
    class CustomAccountIdItem : public QTableWidgetItem
    {
    public:
        using QTableWidgetItem::QTableWidgetItem;
        bool operator<(const QTableWidgetItem& other) const override;
    };

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;
    QMultiHash<QString, QString> extraSettings() override;
    void clearConstraintMarks() override;
    void updateCustomConstraints() override;
    bool hasConstraint() override;
    void retranslateUi() override;
    void markCustomConstraints() override;
    void forcedChange(QWidget* widget) override;
    // A printer without any job feature: nothing typed for another queue or
    // profile stays in the tab, and the tab reports no settings.
    void resetUnavailable() override;

    // The committed account ID list: ID -> description.
    QHash<QString, QString> committedAccountIds() const { return accountIds; }
    QDialog* accountIdListDialog() const { return listDialog; }
    QDialog* accountIdDialog() const { return idDialog; }
    ComboBoxEx* storageComboBox() const { return cmbBxSVCollate1; }
    QLabel* emailErrorLabel() const { return lblEmailError; }

protected slots:
    void verifyJobStorage();
    void verifyJobEmail();
    void verifyjobName();
    void verifySpecificJobAccountID();
    void verifyUserLogin();
    void verifyJobStoragePasswordLineEdit();
    void enableCustomJobNameSettings(int choice);
    // Shows the inputs of the storage item whose choice keyword is `choice`.
    void toggleJobSettingsInput(QString choice);
    void toggleJobSettingsCheckBox(bool toggled);
    void toggleUserLogin();
    void jobEMailNotificationToggle(bool checked);
    void selectJobAccount();

    // The account ID list dialogs.
    void showCustomAccountIDDialog();
    void loadCustomIDTable();
    void checkCustomIDButtonStates();
    void showNewCustomAccountIDDialog();
    void editCustomAccountID();
    void customAccountIDDoubleClicked(int row, int column);
    void createNewCustomAccountID();
    void deleteCustomAccountID();
    void saveTempAccountIDs();

private:
    void construct();
    void createAccountIdDialogs();
    void layOut();
    void connectOwnWidgetsFirst();
    void connectOwnWidgetsLast();
    void passConstraints();
    void refreshStorageChoices();
    // The keyword of the storage item shown now (JobStorage, Custom1...).
    QString storageChoice() const;
    void removeStorageItem(const QString& keyword);
    // Adds the storage item of `keyword` when the list lacks it, worded as
    // the printer's PPD words that choice, else with `ownText`.
    void addStorageItem(const QString& keyword, const QString& ownText);
    void enableJobSections();
    void loadJobSettings();
    void loadJobAccounting();
    void loadUserLogin();
    // `choice`: the keyword of the storage item shown.
    void syncStorageInputs(const QString& choice);
    void refillAccountIdCombo();
    void fillFixedCombos();
    QString emailFormatMessage() const;
    bool customJobNameMissing() const;
    bool storageInputIncomplete() const;
    bool accountingInputIncomplete() const;
    void selectText(QComboBox* box, const QString& text);

    QHash<QString, QString> accountIds;
    QHash<QString, QString> pendingAccountIds;
    bool newAccountIdMode = false;
    QString editedAccountId;

    QLabel* lblSVCollate1 = nullptr;
    SolCheckBoxButton* chkButSVCollate1 = nullptr;
    ComboBoxEx* cmbBxSVCollate1 = nullptr;
    QLabel* lblAccesCodeLabel = nullptr;
    QLineEdit* lnEditJobStorage = nullptr;
    QLabel* lblBoxNumber = nullptr;
    QLineEdit* lnEditBoxNumber = nullptr;
    QLabel* lblBoxPassword = nullptr;
    QLineEdit* lnEditBoxPassword = nullptr;

    QLabel* lblVrManagment = nullptr;
    QLabel* lblAccountID = nullptr;
    SolCheckBoxButton* chkButVrManagment = nullptr;
    ComboBoxEx* cmbBxVrManagment = nullptr;
    QLineEdit* lnEditAccountID = nullptr;
    ComboBoxEx* cmbBxAccountID = nullptr;
    QPushButton* butAccountID = nullptr;

    QLabel* lblUserLogin = nullptr;
    SolCheckBoxButton* chkButUserLogin = nullptr;
    QLabel* lblLoginUserName = nullptr;
    QLineEdit* lnEditLoginUserName = nullptr;
    QLabel* lblLoginPassword = nullptr;
    QLineEdit* lnEditLoginPassword = nullptr;

    QLabel* lblJobName = nullptr;
    QLabel* lblCustomJobName = nullptr;
    QLabel* iconJobName = nullptr;
    ComboBoxEx* cmbBxJobName = nullptr;
    QLineEdit* lnEditJobName = nullptr;
    QLabel* lblOverwrite = nullptr;
    ComboBoxEx* cmbBxOverwrite = nullptr;

    QLabel* lblJobEmail = nullptr;
    SolCheckBoxButton* chkButJobEmail = nullptr;
    QLineEdit* lnEditJobEmail = nullptr;
    QLabel* lblEmailError = nullptr;

    QDialog* listDialog = nullptr;
    QTableWidget* tblCustomAccountID = nullptr;
    QPushButton* butNewCustomAccountID = nullptr;
    QPushButton* butEditCustomAccountID = nullptr;
    QPushButton* butDeleteCustomAccountID = nullptr;
    QDialogButtonBox* butBoxCustomAccountID = nullptr;
    QDialog* idDialog = nullptr;
    QLabel* lblAccountIdCaption = nullptr;
    QLineEdit* lnEditCustomAccountID = nullptr;
    QLabel* lblDescriptionCaption = nullptr;
    QLineEdit* lnEditCustomDescription = nullptr;
    QDialogButtonBox* butBoxAccountIdDialog = nullptr;
};
