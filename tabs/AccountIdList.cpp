/*
 * Edits the account ID list in two dialogs: a list dialog, parented to the owner, with a sortable
 * ID and description table plus New, Edit and Delete, and its child dialog for one ID and its
 * description. showListDialog copies committedIds into pendingIds; New, Edit and Delete change
 * only pendingIds, and the table is rebuilt from it after each change. The list's OK copies
 * pendingIds back and emits committed, while its Cancel only hides. The ID dialog's new or edit
 * mode is recorded in newAccountIdMode and editedAccountId when it opens and read when its OK is
 * pressed.
 */
#include "tabs/AccountIdList.h"

#include "model/JobStoredValues.h"
#include "tabs/JobTab.h"
#include "ui/SpokenName.h"
#include "ui/Tab.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTableWidget>

namespace {
QLabel* newLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The length cap applies to typing and pasting alike; text past it is cut off.
QLineEdit* newLineEdit(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// QRegExpValidator refuses any edit whose result could not become a full match, e.g. a letter in
// the ID or a 32nd description character.
void setValidator(QLineEdit* edit, const QString& pattern)
{
    edit->setValidator(
        new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
}
} // namespace

bool AccountIdList::IdItem::operator<(const QTableWidgetItem& other) const
{
    // Both columns hold IdItems, so sorting by description goes through accountIdLess too.
    return JobStoredValues::accountIdLess(text(), other.text());
}

AccountIdList::AccountIdList(QWidget* owner) : QObject(owner)
{
    // The dialogs get a title bar without minimize, maximize or close buttons, so their button
    // boxes, not the title bar, close them.
    const Qt::WindowFlags reduced =
        (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
        ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    listDialog = new QDialog(owner, reduced);
    listDialog->setObjectName(QStringLiteral("accountIdListDialog"));
    listDialog->setWindowTitle(JobTab::tr("Account ID"));
    listDialog->setFixedSize(400, 200);
    // Window-modal: the owner's window is blocked while the list is open.
    listDialog->setWindowModality(Qt::WindowModal);

    tblCustomAccountID = new QTableWidget(0, 2, listDialog);
    tblCustomAccountID->setAccessibleName(JobTab::tr("Account ID"));
    tblCustomAccountID->setObjectName(QStringLiteral("tblCustomAccountID"));
    tblCustomAccountID->setHorizontalHeaderItem(0, new QTableWidgetItem(JobTab::tr("Account ID")));
    tblCustomAccountID->setHorizontalHeaderItem(1, new QTableWidgetItem(JobTab::tr("Description")));
    // Both columns share the table's width, so the headers show whole in
    // every language and the table never scrolls sideways.
    tblCustomAccountID->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCustomAccountID->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblCustomAccountID->verticalHeader()->hide();
    // One whole row is selected at a time and cells cannot be edited in place; changes go through
    // the ID dialog.
    tblCustomAccountID->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCustomAccountID->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCustomAccountID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell.
    tblCustomAccountID->setTabKeyNavigation(false);
    tblCustomAccountID->setStyleSheet(QStringLiteral(
        "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    // Starts sorted by ID, ascending; loadCustomIDTable keeps whatever column and order the user
    // picks later.
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(0, Qt::AscendingOrder);

    butNewCustomAccountID = new QPushButton(JobTab::tr("New"), listDialog);
    butNewCustomAccountID->setObjectName(QStringLiteral("butNewCustomAccountID"));
    butEditCustomAccountID = new QPushButton(JobTab::tr("Edit"), listDialog);
    butEditCustomAccountID->setObjectName(QStringLiteral("butEditCustomAccountID"));
    butDeleteCustomAccountID = new QPushButton(JobTab::tr("Delete"), listDialog);
    butDeleteCustomAccountID->setObjectName(QStringLiteral("butDeleteCustomAccountID"));
    butBoxCustomAccountID =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, listDialog);
    butBoxCustomAccountID->setObjectName(QStringLiteral("butBoxCustomAccountID"));

    auto* listGrid = new QGridLayout(listDialog);
    // The table fills rows 0 to 3 of columns 0 and 1, the buttons stack in column 2, and the
    // stretch on row 4 takes the spare height.
    listGrid->addWidget(tblCustomAccountID, 0, 0, 4, 2);
    listGrid->addWidget(butNewCustomAccountID, 0, 2);
    listGrid->addWidget(butEditCustomAccountID, 1, 2);
    listGrid->addWidget(butDeleteCustomAccountID, 2, 2);
    listGrid->addWidget(butBoxCustomAccountID, 4, 1, 1, 2);
    listGrid->setRowStretch(4, 1);

    // Parented to the list dialog, so it opens over it and is destroyed with it.
    idDialog = new QDialog(listDialog, reduced);
    idDialog->setObjectName(QStringLiteral("accountIdDialog"));
    lblAccountIdCaption =
        newLabel(JobTab::tr("Account ID:"), QStringLiteral("lblCustomAccountID"), idDialog);
    // At most eight digits; an empty ID passes the validator and is refused only when OK is
    // pressed.
    lnEditCustomAccountID = newLineEdit(QStringLiteral("lnEditCustomAccountID"), 8, idDialog);
    setValidator(lnEditCustomAccountID, QStringLiteral("[0-9]*"));
    lblDescriptionCaption =
        newLabel(JobTab::tr("Description:"), QStringLiteral("lblCustomDescription"), idDialog);
    // 32767 is QLineEdit's default cap, so the 31-character pattern below is the limit that holds.
    lnEditCustomDescription =
        newLineEdit(QStringLiteral("lnEditCustomDescription"), 32767, idDialog);
    setValidator(lnEditCustomDescription, QStringLiteral(".{,31}"));
    SpokenName::link(lblAccountIdCaption, lnEditCustomAccountID);
    SpokenName::link(lblDescriptionCaption, lnEditCustomDescription);
    Tab::refuseLineBreaks(lnEditCustomAccountID);
    Tab::refuseLineBreaks(lnEditCustomDescription);
    butBoxAccountIdDialog =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, idDialog);
    butBoxAccountIdDialog->setObjectName(QStringLiteral("butBoxAccountIdDialog"));
    auto* idGrid = new QGridLayout(idDialog);
    idGrid->addWidget(lblAccountIdCaption, 0, 0);
    idGrid->addWidget(lnEditCustomAccountID, 1, 0);
    idGrid->addWidget(lblDescriptionCaption, 2, 0);
    idGrid->addWidget(lnEditCustomDescription, 3, 0);
    idGrid->addWidget(butBoxAccountIdDialog, 4, 0);

    connect(tblCustomAccountID, &QTableWidget::itemSelectionChanged, this,
            &AccountIdList::checkCustomIDButtonStates);
    connect(tblCustomAccountID, &QTableWidget::cellDoubleClicked, this,
            &AccountIdList::customAccountIDDoubleClicked);
    connect(butNewCustomAccountID, &QPushButton::clicked, this,
            &AccountIdList::showNewCustomAccountIDDialog);
    connect(butEditCustomAccountID, &QPushButton::clicked, this,
            &AccountIdList::editCustomAccountID);
    connect(butDeleteCustomAccountID, &QPushButton::clicked, this,
            &AccountIdList::deleteCustomAccountID);
    connect(butBoxCustomAccountID, &QDialogButtonBox::accepted, this,
            &AccountIdList::saveTempAccountIDs);
    // Cancel only hides; pendingIds is left as it is and replaced on the next showListDialog.
    connect(butBoxCustomAccountID, &QDialogButtonBox::rejected, listDialog, &QDialog::hide);
    connect(lnEditCustomAccountID, &QLineEdit::textChanged, this,
            &AccountIdList::checkCustomIDButtonStates);
    connect(lnEditCustomDescription, &QLineEdit::textChanged, this,
            &AccountIdList::checkCustomIDButtonStates);
    // The ID dialog's OK saves into pendingIds; its Cancel hides it and changes nothing.
    connect(butBoxAccountIdDialog, &QDialogButtonBox::accepted, this,
            &AccountIdList::createNewCustomAccountID);
    connect(butBoxAccountIdDialog, &QDialogButtonBox::rejected, idDialog, &QDialog::hide);
}

// Header items are replaced because their texts were fixed when they were made; the ID dialog's
// title is not set here because both of its openers set it each time.
void AccountIdList::retranslateUi()
{
    listDialog->setWindowTitle(JobTab::tr("Account ID"));
    tblCustomAccountID->setHorizontalHeaderItem(0, new QTableWidgetItem(JobTab::tr("Account ID")));
    tblCustomAccountID->setHorizontalHeaderItem(1, new QTableWidgetItem(JobTab::tr("Description")));
    butNewCustomAccountID->setText(JobTab::tr("New"));
    butEditCustomAccountID->setText(JobTab::tr("Edit"));
    butDeleteCustomAccountID->setText(JobTab::tr("Delete"));
    lblAccountIdCaption->setText(JobTab::tr("Account ID:"));
    lblDescriptionCaption->setText(JobTab::tr("Description:"));
}

void AccountIdList::setIds(const QHash<QString, QString>& ids)
{
    // Only the committed list changes; the working copy follows at the next showListDialog.
    committedIds = ids;
}

void AccountIdList::showCustomAccountIDDialog()
{
    pendingIds = committedIds;
    listDialog->show();
}

void AccountIdList::showListDialog()
{
    // The working copy must be taken before the table is filled from it.
    showCustomAccountIDDialog();
    loadCustomIDTable();
    checkCustomIDButtonStates();
}

// Rebuilds the table from pendingIds and keeps the user's sort column and order, e.g. a table
// sorted by description descending is again sorted that way.
void AccountIdList::loadCustomIDTable()
{
    QHeaderView* header = tblCustomAccountID->horizontalHeader();
    const int column = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    tblCustomAccountID->setRowCount(0);
    // Sorting is off while rows are filled, or a row could be re-sorted between its two setItem
    // calls and a description would land beside another ID.
    tblCustomAccountID->setSortingEnabled(false);
    for (const QString& id : JobStoredValues::sortedAccountIds(pendingIds.keys())) {
        const int row = tblCustomAccountID->rowCount();
        tblCustomAccountID->insertRow(row);
        tblCustomAccountID->setItem(row, 0, new IdItem(id));
        tblCustomAccountID->setItem(row, 1, new IdItem(pendingIds.value(id)));
    }
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(column, order);
}

void AccountIdList::checkCustomIDButtonStates()
{
    // currentRow is -1 when no row is current, so Edit and Delete stay disabled with an empty
    // table or no current row.
    const bool current =
        tblCustomAccountID->rowCount() > 0 && tblCustomAccountID->currentRow() >= 0;
    butEditCustomAccountID->setEnabled(current);
    butDeleteCustomAccountID->setEnabled(current);
}

void AccountIdList::showNewCustomAccountIDDialog()
{
    idDialog->setWindowTitle(JobTab::tr("New Account ID"));
    lnEditCustomAccountID->setEnabled(true);
    lnEditCustomAccountID->clear();
    lnEditCustomDescription->clear();
    idDialog->setWindowModality(Qt::WindowModal);
    idDialog->setFixedSize(300, 165);
    idDialog->adjustSize();
    idDialog->show();
    // show returns at once for this dialog, so the mode is in place long before its OK can be
    // pressed.
    newAccountIdMode = true;
    // New mode: createNewCustomAccountID treats the ID as an addition, never as a rename.
    editedAccountId.clear();
}

void AccountIdList::editCustomAccountID()
{
    // With no current row the dialog does not open.
    const int row = tblCustomAccountID->currentRow();
    if (row < 0)
        return;
    idDialog->setWindowTitle(JobTab::tr("Edit Account ID"));
    QTableWidgetItem* id = tblCustomAccountID->item(row, 0);
    QTableWidgetItem* description = tblCustomAccountID->item(row, 1);
    // A missing cell gives an empty field.
    lnEditCustomAccountID->setText(id ? id->text() : QString());
    lnEditCustomDescription->setText(description ? description->text() : QString());
    idDialog->setWindowModality(Qt::WindowModal);
    idDialog->show();
    loadCustomIDTable();
    checkCustomIDButtonStates();
    newAccountIdMode = false;
    // The ID as it was when the dialog opened; OK compares the typed ID with it to tell a rename
    // from a description change.
    editedAccountId = lnEditCustomAccountID->text();
}

void AccountIdList::customAccountIDDoubleClicked(int row, int column)
{
    // The double-click has made the row current, and editCustomAccountID reads the current row
    // instead of these arguments.
    Q_UNUSED(row);
    Q_UNUSED(column);
    editCustomAccountID();
}

void AccountIdList::createNewCustomAccountID()
{
    const QString id = lnEditCustomAccountID->text();
    // True only in edit mode with a different ID, e.g. editing 12 and typing 345.
    const bool changed = !newAccountIdMode && editedAccountId != id;
    if (id.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, JobTab::tr("Account ID Error"),
                        JobTab::tr("Account ID must be 1 to 8 numbers in length"), QMessageBox::Ok);
        box.exec();
        return;
    }
    // An ID already present is refused when new or renamed onto; in edit mode with the same ID
    // only its description is replaced. An absent ID is added, and in a rename the old entry is
    // removed first, e.g. 12 renamed to 345 leaves only 345.
    if (pendingIds.contains(id)) {
        if (newAccountIdMode || changed) {
            QMessageBox box(QMessageBox::NoIcon, JobTab::tr("Account ID Error"),
                            JobTab::tr("This Account ID already exists."), QMessageBox::Ok);
            box.exec();
            return;
        }
    } else if (changed) {
        pendingIds.remove(editedAccountId);
    }
    // QHash::insert replaces the description of an existing key instead of adding a second entry.
    pendingIds.insert(id, lnEditCustomDescription->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    // Hides the ID dialog; the list dialog stays open with the rebuilt table.
    idDialog->close();
}

void AccountIdList::deleteCustomAccountID()
{
    const int row = tblCustomAccountID->currentRow();
    // Deletes by the ID text in column 0 of the current row, without asking; with no current row
    // nothing is removed.
    QTableWidgetItem* item = row >= 0 ? tblCustomAccountID->item(row, 0) : nullptr;
    if (item)
        pendingIds.remove(item->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    // Emitted after every call, whether or not an entry was removed.
    emit idDeleted();
}

void AccountIdList::saveTempAccountIDs()
{
    // A copy, so later edits of the working copy leave the committed list alone until the next OK.
    committedIds = pendingIds;
    listDialog->hide();
    // Emitted after the copy, so ids() already holds the new list.
    emit committed();
}
