#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTableWidgetItem>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The Job tab's account ID list: ID -> description, kept by the user for
// choosing an accounting ID. It is edited in two dialogs (the list, and one
// ID with its description) on a working copy that becomes the list only when
// the list dialog is confirmed; Cancel drops the working copy.
class AccountIdList : public QObject
{
    Q_OBJECT

public:
    // The dialogs are made as children of `owner` (the Job tab), which owns
    // the list too.
    explicit AccountIdList(QWidget* owner);

    // Sorts account IDs of digits only by length, then by character.
    class IdItem : public QTableWidgetItem
    {
    public:
        using QTableWidgetItem::QTableWidgetItem;
        bool operator<(const QTableWidgetItem& other) const override;
    };

    // The committed list.
    const QHash<QString, QString>& ids() const { return committedIds; }
    void setIds(const QHash<QString, QString>& ids);
    QDialog* listDialogWindow() const { return listDialog; }
    QDialog* idDialogWindow() const { return idDialog; }
    void retranslateUi();

public slots:
    // Opens the list dialog on a fresh working copy of the committed list.
    void showListDialog();

signals:
    // The list dialog was confirmed: the working copy is the list now.
    void committed();
    // An ID was deleted from the working copy.
    void idDeleted();

private slots:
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
    QHash<QString, QString> committedIds;
    QHash<QString, QString> pendingIds;
    bool newAccountIdMode = false;
    QString editedAccountId;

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
