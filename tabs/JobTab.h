#pragma once

#include "ui/Tab.h"

#include "tabs/AccountIdList.h"

#include <QHash>

class ComboBoxEx;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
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
// The account ID list, with its two dialogs, is an AccountIdList of the tab.
class JobTab : public Tab
{
    Q_OBJECT

public:
    explicit JobTab(QWidget* parent, Building building = BuildNow);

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
    QHash<QString, QString> committedAccountIds() const { return accountIdList->ids(); }
    QDialog* accountIdListDialog() const { return accountIdList->listDialogWindow(); }
    QDialog* accountIdDialog() const { return accountIdList->idDialogWindow(); }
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

protected:
    void build() override;

private:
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
    // The error mark of the accounting and login sections: on with a
    // message, off without one.
    void markAccounting(const QString& message);
    void markLogin(const QString& message);
    void selectText(QComboBox* box, const QString& text);

    AccountIdList* accountIdList = nullptr;

    // Whether each section's input was found invalid by its last check
    // (its caption then carries the error mark).
    bool storageInvalid = false;
    bool emailInvalid = false;
    bool loginInvalid = false;
    bool accountingInvalid = false;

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
};
