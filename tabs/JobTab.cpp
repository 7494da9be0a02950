#include "tabs/JobTab.h"

#include "model/ChoiceMeaning.h"
#include "model/JobStoredValues.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>

namespace {
const QString storageKeyword = QStringLiteral("SVCollate1");
const QString deviceKeyword = QStringLiteral("Option18");
const QString accountingKeyword = QStringLiteral("VrManagment");
const QString jobNameKeyword = QStringLiteral("JobName");
const QString jobDateKeyword = QStringLiteral("JobDate");
const QString storageSwitch = QStringLiteral("cJobStore");
const QString accountingSwitch = QStringLiteral("cJobAccount");
const QString loginSwitch = QStringLiteral("cUserLogin");
const QString emailSwitch = QStringLiteral("cEmail");
const QString jobNameSwitch = QStringLiteral("cJobName");
const QString privatePrintSwitch = QStringLiteral("cPrivatePrint");
const QString enhancedPrivatePrintSwitch = QStringLiteral("ePrivatePrint");
const QString customBoxSwitch = QStringLiteral("cCustomBox");
const QString noDefault = QStringLiteral("no_default");
// Storage choices by keyword: the rules of the access code and the box
// number hang on these, whatever the PPD calls them or in which order it
// lists them.
const QString jobStorageChoice = QStringLiteral("JobStorage");
const QString proofHoldChoice = QStringLiteral("ProofHold");
const QString privatePrintChoice = QStringLiteral("Custom1");
const QString customBoxChoice = QStringLiteral("Custom2");
// The panel's own items of the job name and overwrite boxes, by what they
// mean; their texts are only what the user reads.
const QString applicationNameItem = QStringLiteral("Application");
const QString customNameItem = QStringLiteral("Custom");
const QString dateTimeItem = QStringLiteral("DateTime");
const QString replaceItem = QStringLiteral("Replace");

bool showsItem(const QComboBox* box, const QString& keyword)
{
    return ComboBoxEx::keywordAt(box, box->currentIndex()) == keyword;
}

void selectItem(QComboBox* box, const QString& keyword)
{
    box->setCurrentIndex(ComboBoxEx::findKeyword(box, keyword));
}

bool takesAccessCode(const QString& keyword)
{
    return keyword == jobStorageChoice || keyword == privatePrintChoice;
}

// The storage choices whose settings the tab writes itself (extraSettings).
bool storedByTab(const QString& keyword)
{
    return keyword == jobStorageChoice || keyword == privatePrintChoice ||
           keyword == customBoxChoice;
}

constexpr auto exactText = Qt::MatchExactly | Qt::MatchCaseSensitive;

QLabel* newLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* newLineEdit(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

ComboBoxEx* newComboBox(const QString& name, QWidget* parent)
{
    auto* box = new ComboBoxEx(parent);
    box->setObjectName(name);
    return box;
}

QFrame* newLine(QFrame::Shape shape, QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// A translated text with its "\n" pairs as line breaks, as a rich caption.
QString richCaption(const QString& text)
{
    QString body = text;
    body.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    return QStringLiteral("<font>") + body + QStringLiteral("</font>");
}

bool hasOption(const QString& keyword)
{
    return Tab::currentOption(keyword) != nullptr;
}

void setValidator(QLineEdit* edit, const QString& pattern)
{
    edit->setValidator(
        new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
}
} // namespace

bool JobTab::CustomAccountIdItem::operator<(const QTableWidgetItem& other) const
{
    return JobStoredValues::accountIdLess(text(), other.text());
}

JobTab::JobTab(QWidget* parent) : JobTab(parent, parent) {}

JobTab::JobTab(QObject* dialog, QWidget* parent) : Tab(dialog, parent)
{
    construct();
}

void JobTab::construct()
{
    createWidgets();
    connectOwnWidgetsFirst();
    connectOptionWidgets();
    connectOwnWidgetsLast();
    layOut();
    setStyleSheet(
        QStringLiteral("QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }"));
    lblEmailError->hide();
    enableCustomJobNameSettings(0);
}

void JobTab::setTabName()
{
    name = tr("Job");
    name = tabName();
}

QIcon JobTab::tabIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-job"));
}

QIcon JobTab::tabConstraintIcon() const
{
    return QIcon(QStringLiteral(":/icons/tab-job-constraint"));
}

bool JobTab::isAvailable() const
{
    if (!PrinterOptionSet::currentOptionSet())
        return false;
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        if (hasOption(it.key()))
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Widgets

void JobTab::createWidgets()
{
    name = tr("Job");

    // Job storage.
    lblSVCollate1 =
        newLabel(tr("Job settings") + QLatin1Char(':'), QStringLiteral("lblSVCollate1"), this);
    chkButSVCollate1 =
        new SolCheckBoxButton(this, tr("Job storage:"), QIcon(QStringLiteral(":/icons/storage")));
    chkButSVCollate1->setObjectName(QStringLiteral("chkButSVCollate1"));
    cmbBxSVCollate1 = newComboBox(QStringLiteral("cmbBxSVCollate1"), this);
    cmbBxSVCollate1->setMinimumWidth(180);
    cmbBxSVCollate1->setMaximumWidth(180);
    lblAccesCodeLabel =
        newLabel(tr("Access code") + QLatin1Char(':'), QStringLiteral("lblAccesCodeLabel"), this);
    lnEditJobStorage = newLineEdit(QStringLiteral("lnEditJobStorage"), 4, this);
    lnEditJobStorage->setEchoMode(QLineEdit::Password);
    lblBoxNumber =
        newLabel(tr("Box number") + QLatin1Char(':'), QStringLiteral("lblBoxNumber"), this);
    lnEditBoxNumber = newLineEdit(QStringLiteral("lnEditBoxNumber"), 4, this);
    setValidator(lnEditBoxNumber, QStringLiteral("[0-9]*"));
    lblBoxPassword =
        newLabel(tr("Password") + QLatin1Char(':'), QStringLiteral("lblBoxPassword"), this);
    lnEditBoxPassword = newLineEdit(QStringLiteral("lnEditBoxPassword"), 16, this);
    lnEditBoxPassword->setEchoMode(QLineEdit::Password);

    optionLabels.insert(storageKeyword, lblSVCollate1);
    optionWidgets.insert(storageSwitch, chkButSVCollate1);
    optionWidgets.insert(storageKeyword, cmbBxSVCollate1);
    checkBoxButtons.append(chkButSVCollate1);
    chkButSVCollate1->addDependent(cmbBxSVCollate1, tr("None"));
    for (QWidget* dependent :
         {static_cast<QWidget*>(lblAccesCodeLabel), static_cast<QWidget*>(lnEditJobStorage),
          static_cast<QWidget*>(lblBoxNumber), static_cast<QWidget*>(lnEditBoxNumber),
          static_cast<QWidget*>(lblBoxPassword), static_cast<QWidget*>(lnEditBoxPassword)})
        chkButSVCollate1->addDependent(dependent, noDefault);

    // Job accounting.
    lblVrManagment =
        newLabel(tr("Job accounting") + QLatin1Char(':'), QStringLiteral("lblVrManagment"), this);
    chkButVrManagment = new SolCheckBoxButton(this, tr("Job accounting"),
                                              QIcon(QStringLiteral(":/icons/accounting")));
    chkButVrManagment->setObjectName(QStringLiteral("chkButVrManagment"));
    cmbBxVrManagment = newComboBox(QStringLiteral("cmbBxVrManagment"), this);
    cmbBxVrManagment->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lnEditAccountID = newLineEdit(QStringLiteral("lnEditAccountID"), 8, this);
    setValidator(lnEditAccountID, QStringLiteral("[0-9]*"));
    cmbBxAccountID = newComboBox(QStringLiteral("cmbBxAccountID"), this);
    cmbBxAccountID->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // One caption for the field and the list, whichever of the two shows.
    lblAccountID = newLabel(tr("Account ID:"), QStringLiteral("lblAccountID"), this);
    butAccountID = new QPushButton(tr("Account ID List"), this);
    butAccountID->setObjectName(QStringLiteral("butAccountID"));

    optionLabels.insert(accountingKeyword, lblVrManagment);
    optionWidgets.insert(accountingSwitch, chkButVrManagment);
    optionWidgets.insert(QStringLiteral("cJACLE"), lnEditAccountID);
    checkBoxButtons.append(chkButVrManagment);
    for (QWidget* dependent :
         {static_cast<QWidget*>(cmbBxVrManagment), static_cast<QWidget*>(lblAccountID),
          static_cast<QWidget*>(lnEditAccountID), static_cast<QWidget*>(cmbBxAccountID),
          static_cast<QWidget*>(butAccountID)})
        chkButVrManagment->addDependent(dependent, noDefault);

    // User login.
    lblUserLogin =
        newLabel(tr("User Login") + QLatin1Char(':'), QStringLiteral("lblUserLogin"), this);
    chkButUserLogin =
        new SolCheckBoxButton(this, tr("User login"), QIcon(QStringLiteral(":/icons/user")));
    chkButUserLogin->setObjectName(QStringLiteral("chkButUserLogin"));
    lblLoginUserName = newLabel(tr("Name:"), QStringLiteral("lblLoginUserName"), this);
    lnEditLoginUserName = newLineEdit(QStringLiteral("lnEditLoginUserName"), 256, this);
    setValidator(lnEditLoginUserName, QStringLiteral("^[^\" ][^\"]{255}$"));
    lblLoginPassword = newLabel(tr("Password:"), QStringLiteral("lblLoginPassword"), this);
    lnEditLoginPassword = newLineEdit(QStringLiteral("lnEditLoginPassword"), 256, this);
    lnEditLoginPassword->setEchoMode(QLineEdit::Password);
    setValidator(lnEditLoginPassword, QStringLiteral("^[^\"]+$"));

    optionWidgets.insert(loginSwitch, chkButUserLogin);
    optionWidgets.insert(QStringLiteral("cJULE"), lnEditLoginUserName);
    optionWidgets.insert(QStringLiteral("cJPLE"), lnEditLoginPassword);
    for (QWidget* dependent :
         {static_cast<QWidget*>(lblLoginUserName), static_cast<QWidget*>(lnEditLoginUserName),
          static_cast<QWidget*>(lblLoginPassword), static_cast<QWidget*>(lnEditLoginPassword)})
        chkButUserLogin->addDependent(dependent, noDefault);

    // Job name.
    lblJobName = newLabel(tr("Job name") + QLatin1Char(':'), QStringLiteral("lblJobName"), this);
    iconJobName = newLabel(QString(), QStringLiteral("iconJobName"), this);
    iconJobName->setPixmap(QIcon(QStringLiteral(":/icons/name")).pixmap(50, 50));
    cmbBxJobName = newComboBox(QStringLiteral("cmbBxJobName"), this);
    cmbBxJobName->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lnEditJobName = newLineEdit(QStringLiteral("lnEditJobName"), 128, this);
    lblCustomJobName = newLabel(tr("Custom job name:"), QStringLiteral("lblCustomJobName"), this);
    setValidator(lnEditJobName, QStringLiteral("^[^\" ][^\"]{255}$"));
    lblOverwrite =
        newLabel(richCaption(tr("Overwrite job name:")), QStringLiteral("lblOverwrite"), this);
    lblOverwrite->setTextFormat(Qt::RichText);
    cmbBxOverwrite = newComboBox(QStringLiteral("cmbBxOverwrite"), this);
    cmbBxOverwrite->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    // E-mail notification.
    lblJobEmail = newLabel(richCaption(tr("Job e-mail notification") + QLatin1Char(':')),
                           QStringLiteral("lblJobEmail"), this);
    lblJobEmail->setTextFormat(Qt::RichText);
    chkButJobEmail = new SolCheckBoxButton(this, tr("Job e-mail notification"),
                                           QIcon(QStringLiteral(":/icons/email")));
    chkButJobEmail->setObjectName(QStringLiteral("chkButJobEmail"));
    lnEditJobEmail = newLineEdit(QStringLiteral("lnEditJobEmail"), 32767, this);
    setValidator(lnEditJobEmail, QStringLiteral("[A-Za-z0-9._%+-@]{128}"));
    lblEmailError = newLabel(QString(), QStringLiteral("lblEmailError"), this);
    lblEmailError->setWordWrap(true);
    lblEmailError->setTextFormat(Qt::PlainText);
    lblEmailError->setStyleSheet(
        QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; "
                       "border-color: %1; border-style: solid}")
            .arg(
                QApplication::palette().brush(QPalette::Current, backgroundRole()).color().name()));

    optionWidgets.insert(emailSwitch, chkButJobEmail);
    optionWidgets.insert(QStringLiteral("cJELE"), lnEditJobEmail);

    // Stored text never carries a line break.
    for (QLineEdit* edit :
         {lnEditJobStorage, lnEditBoxNumber, lnEditBoxPassword, lnEditAccountID,
          lnEditLoginUserName, lnEditLoginPassword, lnEditJobName, lnEditJobEmail}) {
        refuseLineBreaks(edit);
        registerSignalWidget(edit);
    }
    // Screen readers hear the captions; object names are the look-up keys.
    const QList<QPair<QLabel*, QWidget*>> captions = {
        {lblSVCollate1, cmbBxSVCollate1},        {lblAccesCodeLabel, lnEditJobStorage},
        {lblBoxNumber, lnEditBoxNumber},         {lblBoxPassword, lnEditBoxPassword},
        {lblVrManagment, cmbBxVrManagment},      {lblLoginUserName, lnEditLoginUserName},
        {lblLoginPassword, lnEditLoginPassword}, {lblJobName, cmbBxJobName},
        {lblOverwrite, cmbBxOverwrite},          {lblJobEmail, lnEditJobEmail},
        {lblCustomJobName, lnEditJobName},       {lblAccountID, cmbBxAccountID},
        {lblAccountID, lnEditAccountID}};
    for (const auto& pair : captions)
        SpokenName::link(pair.first, pair.second);
    for (SolCheckBoxButton* button :
         {chkButSVCollate1, chkButVrManagment, chkButUserLogin, chkButJobEmail}) {
        const QString spoken = SpokenName::ofText(button->caption());
        button->checkBoxWidget()->setAccessibleName(spoken);
        button->imageButtonWidget()->setAccessibleName(spoken);
    }

    registerSignalWidget(cmbBxVrManagment);
    registerSignalWidget(cmbBxJobName);
    registerSignalWidget(cmbBxAccountID);

    fillFixedCombos();
    createAccountIdDialogs();
}

void JobTab::fillFixedCombos()
{
    cmbBxJobName->clear();
    ComboBoxEx::addChoiceItem(cmbBxJobName, tr("Application defined"), applicationNameItem);
    ComboBoxEx::addChoiceItem(cmbBxJobName, tr("Custom"), customNameItem);
    cmbBxOverwrite->clear();
    ComboBoxEx::addChoiceItem(cmbBxOverwrite, tr("Use job name + date and time"), dateTimeItem);
    ComboBoxEx::addChoiceItem(cmbBxOverwrite, tr("Replace existing file"), replaceItem);
    cmbBxVrManagment->clear();
    cmbBxVrManagment->addItem(tr("Use specific account ID"));
    cmbBxVrManagment->addItem(tr("Select account ID"));
    // Each box is as wide as its longest item in the user's language.
    for (ComboBoxEx* box : {cmbBxJobName, cmbBxOverwrite, cmbBxVrManagment})
        box->setMinimumWidth(box->itemsWidth());
}

void JobTab::createAccountIdDialogs()
{
    const Qt::WindowFlags reduced =
        (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
        ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    listDialog = new QDialog(this, reduced);
    listDialog->setObjectName(QStringLiteral("accountIdListDialog"));
    listDialog->setWindowTitle(tr("Account ID"));
    listDialog->setFixedSize(400, 200);
    listDialog->setWindowModality(Qt::WindowModal);

    tblCustomAccountID = new QTableWidget(0, 2, listDialog);
    tblCustomAccountID->setAccessibleName(tr("Account ID"));
    tblCustomAccountID->setObjectName(QStringLiteral("tblCustomAccountID"));
    tblCustomAccountID->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Account ID")));
    tblCustomAccountID->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    // Both columns share the table's width, so the headers show whole in
    // every language and the table never scrolls sideways.
    tblCustomAccountID->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblCustomAccountID->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblCustomAccountID->verticalHeader()->hide();
    tblCustomAccountID->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCustomAccountID->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCustomAccountID->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCustomAccountID->setTabKeyNavigation(false);
    tblCustomAccountID->setStyleSheet(QStringLiteral(
        "QToolTip { color: #ffffff; background-color: #2a82da; border: 1px solid white; }"));
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(0, Qt::AscendingOrder);

    butNewCustomAccountID = new QPushButton(tr("New"), listDialog);
    butNewCustomAccountID->setObjectName(QStringLiteral("butNewCustomAccountID"));
    butEditCustomAccountID = new QPushButton(tr("Edit"), listDialog);
    butEditCustomAccountID->setObjectName(QStringLiteral("butEditCustomAccountID"));
    butDeleteCustomAccountID = new QPushButton(tr("Delete"), listDialog);
    butDeleteCustomAccountID->setObjectName(QStringLiteral("butDeleteCustomAccountID"));
    butBoxCustomAccountID =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, listDialog);
    butBoxCustomAccountID->setObjectName(QStringLiteral("butBoxCustomAccountID"));

    auto* listGrid = new QGridLayout(listDialog);
    listGrid->addWidget(tblCustomAccountID, 0, 0, 4, 2);
    listGrid->addWidget(butNewCustomAccountID, 0, 2);
    listGrid->addWidget(butEditCustomAccountID, 1, 2);
    listGrid->addWidget(butDeleteCustomAccountID, 2, 2);
    listGrid->addWidget(butBoxCustomAccountID, 4, 1, 1, 2);
    listGrid->setRowStretch(4, 1);

    idDialog = new QDialog(listDialog, reduced);
    idDialog->setObjectName(QStringLiteral("accountIdDialog"));
    lblAccountIdCaption =
        newLabel(tr("Account ID:"), QStringLiteral("lblCustomAccountID"), idDialog);
    lnEditCustomAccountID = newLineEdit(QStringLiteral("lnEditCustomAccountID"), 8, idDialog);
    setValidator(lnEditCustomAccountID, QStringLiteral("[0-9]*"));
    lblDescriptionCaption =
        newLabel(tr("Description:"), QStringLiteral("lblCustomDescription"), idDialog);
    lnEditCustomDescription =
        newLineEdit(QStringLiteral("lnEditCustomDescription"), 32767, idDialog);
    setValidator(lnEditCustomDescription, QStringLiteral(".{,31}"));
    SpokenName::link(lblAccountIdCaption, lnEditCustomAccountID);
    SpokenName::link(lblDescriptionCaption, lnEditCustomDescription);
    refuseLineBreaks(lnEditCustomAccountID);
    refuseLineBreaks(lnEditCustomDescription);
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
            &JobTab::checkCustomIDButtonStates);
    connect(tblCustomAccountID, &QTableWidget::cellDoubleClicked, this,
            &JobTab::customAccountIDDoubleClicked);
    connect(butNewCustomAccountID, &QPushButton::clicked, this,
            &JobTab::showNewCustomAccountIDDialog);
    connect(butEditCustomAccountID, &QPushButton::clicked, this, &JobTab::editCustomAccountID);
    connect(butDeleteCustomAccountID, &QPushButton::clicked, this, &JobTab::deleteCustomAccountID);
    connect(butBoxCustomAccountID, &QDialogButtonBox::accepted, this, [this] {
        saveTempAccountIDs();
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(butBoxCustomAccountID, &QDialogButtonBox::rejected, listDialog, &QDialog::hide);
    connect(lnEditCustomAccountID, &QLineEdit::textChanged, this,
            &JobTab::checkCustomIDButtonStates);
    connect(lnEditCustomDescription, &QLineEdit::textChanged, this,
            &JobTab::checkCustomIDButtonStates);
    connect(butBoxAccountIdDialog, &QDialogButtonBox::accepted, this,
            &JobTab::createNewCustomAccountID);
    connect(butBoxAccountIdDialog, &QDialogButtonBox::rejected, idDialog, &QDialog::hide);
}

void JobTab::layOut()
{
    auto* left = new QGridLayout;
    left->addWidget(lblSVCollate1, 0, 0, 1, 2, Qt::AlignLeft);
    left->addWidget(chkButSVCollate1, 1, 0, 2, 1, Qt::AlignLeft);
    left->addWidget(cmbBxSVCollate1, 1, 1, 1, 4, Qt::AlignLeft);
    left->addWidget(lblAccesCodeLabel, 2, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lblBoxNumber, 2, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lnEditJobStorage, 3, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lnEditBoxNumber, 3, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lblBoxPassword, 4, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(lnEditBoxPassword, 5, 1, 1, 2, Qt::AlignLeft);
    left->addWidget(newLine(QFrame::HLine, this), 8, 0, 1, 6);
    left->addWidget(lblVrManagment, 9, 0, 1, 4, Qt::AlignLeft);
    left->addWidget(chkButVrManagment, 10, 0, 2, 1, Qt::AlignLeft);
    left->addWidget(cmbBxVrManagment, 10, 1, Qt::AlignLeft);
    left->addWidget(lblAccountID, 11, 1, Qt::AlignLeft | Qt::AlignBottom);
    left->addWidget(lnEditAccountID, 12, 1, Qt::AlignLeft);
    left->addWidget(cmbBxAccountID, 12, 1, Qt::AlignLeft);
    left->addWidget(butAccountID, 13, 1, Qt::AlignLeft);
    left->addWidget(newLine(QFrame::HLine, this), 14, 0, 1, 6);
    left->addWidget(lblUserLogin, 15, 0, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(chkButUserLogin, 16, 0, 2, 1, Qt::AlignLeft);
    left->addWidget(lblLoginUserName, 16, 1, Qt::AlignLeft);
    left->addWidget(lnEditLoginUserName, 17, 1, Qt::AlignLeft);
    left->addWidget(lblLoginPassword, 18, 1, Qt::AlignLeft);
    left->addWidget(lnEditLoginPassword, 19, 1, Qt::AlignLeft);
    left->setColumnStretch(5, 1);
    left->setRowStretch(20, 1);

    auto* right = new QGridLayout;
    right->addWidget(lblJobName, 0, 0, 1, 2, Qt::AlignLeft);
    right->addWidget(iconJobName, 1, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    right->addWidget(cmbBxJobName, 1, 1, Qt::AlignLeft);
    right->addWidget(lblCustomJobName, 2, 1, 1, 5, Qt::AlignLeft | Qt::AlignBottom);
    right->addWidget(lnEditJobName, 3, 1, Qt::AlignLeft);
    right->addWidget(lblOverwrite, 4, 1, 1, 5, Qt::AlignLeft);
    right->addWidget(cmbBxOverwrite, 5, 1, Qt::AlignLeft);
    right->addWidget(newLine(QFrame::HLine, this), 6, 0, 1, 7);
    right->addWidget(lblJobEmail, 7, 0, 2, 5, Qt::AlignLeft);
    right->addWidget(chkButJobEmail, 9, 0, 2, 1, Qt::AlignLeft);
    right->addWidget(lnEditJobEmail, 9, 1, Qt::AlignLeft);
    // The double-quote message sits under the address it is about.
    right->addWidget(lblEmailError, 11, 1, 1, 5, Qt::AlignLeft);
    right->setColumnStretch(13, 1);
    right->setRowStretch(14, 1);

    // The tab's own margins frame the page; the box adds none of its own, so
    // the longest entries of both columns fit side by side.
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addLayout(left);
    box->addWidget(newLine(QFrame::VLine, this), 1);
    box->addLayout(right);
}

// ---------------------------------------------------------------------------
// Connections

void JobTab::passConstraints()
{
    if (mainDialog && mainDialog->metaObject()->indexOfSlot("setConstraints()") >= 0)
        QMetaObject::invokeMethod(mainDialog, "setConstraints", Qt::DirectConnection);
}

void JobTab::connectOwnWidgetsFirst()
{
    connect(chkButVrManagment, qOverload<bool>(&SolCheckBoxButton::toggled), this, [this] {
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(cmbBxVrManagment, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        selectJobAccount();
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(lnEditAccountID, &QLineEdit::textEdited, this, [this] {
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(butAccountID, &QPushButton::clicked, this, [this] {
        showCustomAccountIDDialog();
        loadCustomIDTable();
        checkCustomIDButtonStates();
    });
    connect(chkButUserLogin, qOverload<bool>(&SolCheckBoxButton::toggled), this, [this] {
        passConstraints();
        toggleUserLogin();
    });
    for (QLineEdit* edit : {lnEditLoginUserName, lnEditLoginPassword}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            passConstraints();
            verifyUserLogin();
        });
    }
    connect(cmbBxJobName, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int choice) {
                passConstraints();
                enableCustomJobNameSettings(choice);
                verifyjobName();
            });
}

void JobTab::connectOwnWidgetsLast()
{
    connect(cmbBxSVCollate1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                toggleJobSettingsInput(ComboBoxEx::keywordAt(cmbBxSVCollate1, index));
                passConstraints();
            });
    connect(chkButSVCollate1, qOverload<bool>(&SolCheckBoxButton::toggled), this,
            &JobTab::toggleJobSettingsCheckBox);
    for (QLineEdit* edit : {lnEditJobStorage, lnEditBoxNumber, lnEditBoxPassword})
        connect(edit, &QLineEdit::textEdited, this, [this] { passConstraints(); });
    connect(lnEditJobName, &QLineEdit::textEdited, this, [this] {
        passConstraints();
        verifyjobName();
    });
    connect(chkButJobEmail, qOverload<bool>(&SolCheckBoxButton::toggled), this,
            [this](bool checked) {
                jobEMailNotificationToggle(checked);
                passConstraints();
                verifyJobEmail();
            });
    connect(lnEditJobEmail, &QLineEdit::textChanged, this, [this] {
        passConstraints();
        verifyJobEmail();
    });
}

// ---------------------------------------------------------------------------
// Storage items

QString JobTab::storageChoice() const
{
    return cmbBxSVCollate1->currentKeyword();
}

void JobTab::removeStorageItem(const QString& keyword)
{
    const int index = cmbBxSVCollate1->findKeyword(keyword);
    if (index < 0)
        return;
    if (index == cmbBxSVCollate1->currentIndex())
        cmbBxSVCollate1->setCurrentIndex(index == 0 ? 1 : 0);
    cmbBxSVCollate1->removeItem(index);
}

void JobTab::addStorageItem(const QString& keyword, const QString& ownText)
{
    if (cmbBxSVCollate1->findKeyword(keyword) >= 0)
        return;
    // The printer's own wording when its PPD has the choice.
    kOption* option = currentOption(storageKeyword);
    OptionChoice* choice = option ? option->choiceByKeyword(keyword) : nullptr;
    cmbBxSVCollate1->addChoiceItem(choice ? choice->text() : ownText, keyword);
}

void JobTab::refreshStorageChoices()
{
    if (!hasOption(storageKeyword)) {
        removeStorageItem(privatePrintChoice);
        removeStorageItem(customBoxChoice);
        return;
    }
    // The switch says "off"; the list offers only ways of storing, so no off
    // choice (None, Off, False...) is ever picked while storage is on.
    for (int i = cmbBxSVCollate1->count() - 1; i >= 0; --i) {
        if (ChoiceMeaning::isOffKeyword(ComboBoxEx::keywordAt(cmbBxSVCollate1, i)))
            removeStorageItem(ComboBoxEx::keywordAt(cmbBxSVCollate1, i));
    }
    kOption* device = currentOption(deviceKeyword);
    if (!device || !device->markedChoice())
        return;
    const QString d = device->markedChoice()->keyword();
    for (const QString& keyword : {privatePrintSwitch, enhancedPrivatePrintSwitch}) {
        if (!hasOption(keyword))
            continue;
        if (d == QLatin1String("None"))
            removeStorageItem(privatePrintChoice);
        else
            addStorageItem(privatePrintChoice, tr("Private print"));
    }
    if (!hasOption(customBoxSwitch))
        return;
    if (d == QLatin1String("SSDrive") || d == QLatin1String("HardDisk"))
        addStorageItem(customBoxChoice, tr("Custom box"));
    else
        removeStorageItem(customBoxChoice);
}

void JobTab::toggleJobSettingsInput(QString choice)
{
    const bool code = takesAccessCode(choice);
    const bool box = choice == customBoxChoice;
    if (code)
        lnEditJobStorage->clear();
    if (box) {
        lnEditBoxPassword->clear();
        lnEditBoxNumber->clear();
    }
    lblAccesCodeLabel->setVisible(code);
    lnEditJobStorage->setVisible(code);
    lblBoxNumber->setVisible(box);
    lnEditBoxNumber->setVisible(box);
    lblBoxPassword->setVisible(box);
    lnEditBoxPassword->setVisible(box);
}

void JobTab::toggleJobSettingsCheckBox(bool toggled)
{
    // Switched on: the inputs of the item the list shows.
    if (toggled) {
        toggleJobSettingsInput(storageChoice());
        return;
    }
    const bool wasBlocked = cmbBxSVCollate1->blockSignals(true);
    const int proofAndHold = cmbBxSVCollate1->findKeyword(proofHoldChoice);
    cmbBxSVCollate1->setCurrentIndex(proofAndHold >= 0 ? proofAndHold : 0);
    if (kOption* option = currentOption(storageKeyword)) {
        if (OptionChoice* off = ChoiceMeaning::offChoice(option))
            option->markChoice(off);
    }
    toggleJobSettingsInput(storageChoice());
    cmbBxSVCollate1->blockSignals(wasBlocked);
}

void JobTab::syncStorageInputs(const QString& choice)
{
    QString shown = choice;
    bool off = false;
    if (!hasOption(storageKeyword)) {
        chkButSVCollate1->setEnabled(false);
        chkButSVCollate1->setChecked(false);
        off = true;
    } else {
        chkButSVCollate1->setEnabled(true);
        kOption* option = currentOption(storageKeyword);
        const QString s = storedValue(storageKeyword);
        const bool defaultOff =
            !option->defaultChoice() || ChoiceMeaning::isOff(option->defaultChoice());
        if (ChoiceMeaning::isOffKeyword(s) || (s.isEmpty() && defaultOff)) {
            // Stored off, or off by the PPD: whatever item the list shows,
            // storage stays off and its inputs hidden.
            off = true;
            chkButSVCollate1->setChecked(false);
            const int proofAndHold = cmbBxSVCollate1->findKeyword(proofHoldChoice);
            if (proofAndHold >= 0)
                cmbBxSVCollate1->setCurrentIndex(proofAndHold);
            shown = storageChoice();
        } else if (!storedByTab(choice)) {
            chkButSVCollate1->setChecked(true);
        }
    }
    const bool code = !off && takesAccessCode(shown);
    const bool box = !off && shown == customBoxChoice;
    lblAccesCodeLabel->setVisible(code);
    lnEditJobStorage->setVisible(code);
    lblBoxNumber->setVisible(box);
    lnEditBoxNumber->setVisible(box);
    lblBoxPassword->setVisible(box);
    lnEditBoxPassword->setVisible(box);
    if (code || box)
        chkButSVCollate1->setChecked(true);
}

void JobTab::verifyJobStoragePasswordLineEdit()
{
    static const QRegularExpression nonDigits(QStringLiteral("[^0-9]"));
    QString code = lnEditJobStorage->text();
    if (code.contains(nonDigits)) {
        code.remove(nonDigits);
        lnEditJobStorage->setText(code);
    }
}

// ---------------------------------------------------------------------------
// Accounting, login, job name, e-mail

void JobTab::selectJobAccount()
{
    const bool specific = cmbBxVrManagment->currentIndex() == 0;
    if (!specific)
        lnEditAccountID->clear();
    lnEditAccountID->setVisible(specific);
    cmbBxAccountID->setVisible(!specific);
    butAccountID->setVisible(!specific);
    // The caption speaks for the one that shows.
    lblAccountID->setBuddy(specific ? static_cast<QWidget*>(lnEditAccountID)
                                    : static_cast<QWidget*>(cmbBxAccountID));
}

void JobTab::refillAccountIdCombo()
{
    // The selected ID stays selected while it is still in the list.
    const QString selected = cmbBxAccountID->currentText();
    const bool wasBlocked = cmbBxAccountID->blockSignals(true);
    cmbBxAccountID->clear();
    for (const QString& id : JobStoredValues::sortedAccountIds(accountIds.keys()))
        cmbBxAccountID->addItem(id);
    const int index = cmbBxAccountID->findText(selected, exactText);
    if (index >= 0)
        cmbBxAccountID->setCurrentIndex(index);
    cmbBxAccountID->blockSignals(wasBlocked);
}

void JobTab::toggleUserLogin()
{
    if (chkButUserLogin->isChecked())
        return;
    lnEditLoginUserName->clear();
    lnEditLoginPassword->clear();
}

void JobTab::enableCustomJobNameSettings(int choice)
{
    if (ComboBoxEx::keywordAt(cmbBxJobName, choice) == customNameItem) {
        lnEditJobName->setEnabled(true);
        return;
    }
    lnEditJobName->setEnabled(false);
    lnEditJobName->clear();
}

void JobTab::jobEMailNotificationToggle(bool checked)
{
    lnEditJobEmail->setEnabled(checked);
    lnEditJobEmail->clear();
}

// ---------------------------------------------------------------------------
// Validation

void JobTab::verifyJobStorage()
{
    setErrorMark(lblSVCollate1, QString(), false);
    if (!chkButSVCollate1->isChecked())
        return;
    const QString t = storageChoice();
    const int n = lnEditJobStorage->text().size();
    const QString codeMessage = tr("Access code must be 4 numbers in length.");
    if (t == jobStorageChoice && n != 0 && n != 4) {
        setErrorMark(lblSVCollate1, codeMessage, true);
    } else if (t == privatePrintChoice) {
        const bool wrong = hasOption(enhancedPrivatePrintSwitch) ? (n != 0 && n != 4) : n != 4;
        if (wrong)
            setErrorMark(lblSVCollate1, codeMessage, true);
    } else if (t == customBoxChoice) {
        const int b = JobStoredValues::boxNumberValue(lnEditBoxNumber->text());
        if (b > 1000 || b <= 0)
            setErrorMark(lblSVCollate1, tr("Enter a custom box number between 1 and 1000."), true);
    }
}

QString JobTab::emailFormatMessage() const
{
    return tr("Enter the e-mail address in a valid format.") + QLatin1Char('\n') +
           tr("For example: ") + QStringLiteral("name@example.com");
}

void JobTab::verifyJobEmail()
{
    if (!chkButJobEmail->isChecked()) {
        lblEmailError->hide();
        setErrorMark(lblJobEmail, QString(), false);
        return;
    }
    const QString address = lnEditJobEmail->text();
    if (address.contains(QLatin1Char('"'))) {
        // The caption is marked too: an address with a quote blocks Apply.
        const QString message = tr("Value cannot contain the double quote (\") character.");
        lblEmailError->setText(message);
        lblEmailError->show();
        setErrorMark(lblJobEmail, message, true);
        return;
    }
    lblEmailError->hide();

    const QByteArray bytes = address.toUtf8();
    const int at = bytes.indexOf('@');
    const QByteArray local = at < 0 ? QByteArray() : bytes.left(at);
    const QByteArray domain = at < 0 ? QByteArray() : bytes.mid(at + 1);
    const bool nonAscii = std::any_of(bytes.cbegin(), bytes.cend(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 128; });
    QString message;
    if (bytes.isEmpty())
        message = tr("Enter a valid e-mail address.");
    else if (at < 0)
        message = emailFormatMessage();
    else if (bytes.contains(' '))
        message = tr("E-mail address cannot contain any spaces.");
    else if (nonAscii)
        message = tr("E-mail address should use only ASCII characters.");
    else if (at == 0 || at == bytes.size() - 1 || bytes.indexOf('@', at + 1) >= 0 ||
             local.endsWith('.') || local.startsWith('.') || bytes.contains("..") ||
             !domain.contains('.') || bytes.endsWith('.'))
        message = emailFormatMessage();
    setErrorMark(lblJobEmail, message, !message.isEmpty());
}

void JobTab::verifyjobName()
{
    if (showsItem(cmbBxJobName, customNameItem) && lnEditJobName->text().isEmpty())
        setErrorMark(lblJobName,
                     tr("The custom job name field requires a name within a 128 character limit."),
                     true);
    else
        setErrorMark(lblJobName, QString(), false);
}

void JobTab::verifySpecificJobAccountID()
{
    if (!chkButVrManagment->isChecked()) {
        lnEditAccountID->clear();
        setErrorMark(lblVrManagment, QString(), false);
        return;
    }
    if (cmbBxVrManagment->currentIndex() == 0 && lnEditAccountID->text().isEmpty())
        setErrorMark(lblVrManagment, tr("Account ID must be 1 to 8 numbers in length"), true);
    else if (cmbBxVrManagment->currentIndex() == 1 && cmbBxAccountID->currentText().isEmpty())
        setErrorMark(lblVrManagment, tr("You must add an account ID to the list."), true);
    else
        setErrorMark(lblVrManagment, QString(), false);
}

void JobTab::verifyUserLogin()
{
    const bool on = chkButUserLogin->isChecked();
    if (on && (lnEditLoginUserName->text().contains(QLatin1Char('"')) ||
               lnEditLoginPassword->text().contains(QLatin1Char('"'))))
        setErrorMark(lblUserLogin, tr("Value cannot contain the double quote (\") character."),
                     true);
    else if (on && lnEditLoginUserName->text().isEmpty())
        setErrorMark(lblUserLogin, tr("User name must be at least one character long."), true);
    else
        setErrorMark(lblUserLogin, QString(), false);
}

bool JobTab::customJobNameMissing() const
{
    return showsItem(cmbBxJobName, customNameItem) && lnEditJobName->text().trimmed().isEmpty();
}

bool JobTab::storageInputIncomplete() const
{
    if (!chkButSVCollate1->isChecked())
        return false;
    const QString t = storageChoice();
    const int n = lnEditJobStorage->text().size();
    return (t == customBoxChoice && lnEditBoxNumber->text().isEmpty()) ||
           (t == privatePrintChoice && hasOption(enhancedPrivatePrintSwitch) && n != 0 && n != 4);
}

bool JobTab::accountingInputIncomplete() const
{
    if (!chkButVrManagment->isChecked())
        return false;
    return (cmbBxVrManagment->currentIndex() == 1 && cmbBxAccountID->currentText().isEmpty()) ||
           (cmbBxVrManagment->currentIndex() == 0 && lnEditAccountID->text().isEmpty());
}

bool JobTab::hasConstraint()
{
    if (!isAvailable())
        return false;
    // Every marked input blocks OK and Apply while its feature is on.
    const bool blocked =
        (!lblSVCollate1->toolTip().isEmpty() && chkButSVCollate1->isChecked()) ||
        (chkButJobEmail->isChecked() &&
         (!lblJobEmail->toolTip().isEmpty() || lnEditJobEmail->text().isEmpty())) ||
        (chkButUserLogin->isChecked() &&
         (!lblUserLogin->toolTip().isEmpty() || lnEditLoginUserName->text().isEmpty())) ||
        (chkButVrManagment->isChecked() && !lblVrManagment->toolTip().isEmpty()) ||
        customJobNameMissing() || storageInputIncomplete() || accountingInputIncomplete();
    if (blocked) {
        constraintShown = true;
        return true;
    }
    return constraintShown;
}

void JobTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    for (QLabel* label : {lblVrManagment, lblUserLogin, lblJobEmail, lblJobName})
        CaptionMark::clear(label);
}

void JobTab::updateCustomConstraints()
{
    refreshStorageChoices();
    verifyjobName();
    verifyJobStoragePasswordLineEdit();
}

void JobTab::markCustomConstraints()
{
    Tab::markCustomConstraints();
    verifyJobStorage();
    verifyJobEmail();
    verifyUserLogin();
    verifySpecificJobAccountID();
    verifyjobName();
}

void JobTab::forcedChange(QWidget* widget)
{
    // A feature that a constraint switched off resets its inputs as a click
    // would; extraSettings() then stores none of them.
    if (widget == chkButSVCollate1) {
        toggleJobSettingsCheckBox(chkButSVCollate1->isChecked());
        if (!chkButSVCollate1->isChecked()) {
            lnEditJobStorage->clear();
            lnEditBoxNumber->clear();
            lnEditBoxPassword->clear();
        }
    } else if (widget == chkButVrManagment) {
        verifySpecificJobAccountID();
    } else if (widget == chkButUserLogin) {
        toggleUserLogin();
    } else if (widget == chkButJobEmail) {
        jobEMailNotificationToggle(chkButJobEmail->isChecked());
        verifyJobEmail();
    } else if (widget == cmbBxSVCollate1) {
        toggleJobSettingsInput(storageChoice());
    }
}

// ---------------------------------------------------------------------------
// Loading

void JobTab::selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, exactText));
}

void JobTab::refresh()
{
    blockOptionSignals(true);
    const bool accountingBlocked = cmbBxVrManagment->blockSignals(true);
    const bool jobNameBlocked = cmbBxJobName->blockSignals(true);
    lblEmailError->hide();
    setTabName();
    customConstraints.clear();
    clearConstraintMarks();
    updateOptionLabels();
    loadOptions();
    refreshStorageChoices();
    enableJobSections();
    loadJobSettings();
    loadJobAccounting();
    loadUserLogin();
    markAllOptions();
    verifyJobEmail();
    cmbBxJobName->blockSignals(jobNameBlocked);
    cmbBxVrManagment->blockSignals(accountingBlocked);
    blockOptionSignals(false);
}

void JobTab::enableJobSections()
{
    const bool email = hasOption(emailSwitch);
    chkButJobEmail->setEnabled(email);
    lnEditJobEmail->setEnabled(email);
    lblJobEmail->setEnabled(email);
    const bool jobName = hasOption(jobNameSwitch);
    for (QWidget* widget :
         {static_cast<QWidget*>(cmbBxJobName), static_cast<QWidget*>(lblJobName),
          static_cast<QWidget*>(iconJobName), static_cast<QWidget*>(cmbBxOverwrite),
          static_cast<QWidget*>(lblOverwrite), static_cast<QWidget*>(lblCustomJobName)})
        widget->setEnabled(jobName);
    const bool accounting = hasOption(accountingKeyword);
    chkButVrManagment->setEnabled(accounting);
    if (!accounting)
        chkButVrManagment->setChecked(false);
}

void JobTab::loadJobSettings()
{
    const JobStoredValues::Loaded stored = JobStoredValues::load();

    // E-mail.
    if (kOption* option = currentOption(emailSwitch)) {
        option->markChoice(option->choiceByKeyword(stored.emailSwitch == QLatin1String("True")
                                                       ? QStringLiteral("True")
                                                       : QStringLiteral("False")));
        const QString& a = stored.email;
        if (!a.isEmpty() && a != QLatin1String("False") && a != QLatin1String("off")) {
            chkButJobEmail->setChecked(true);
            lnEditJobEmail->setEnabled(true);
            lnEditJobEmail->setText(a);
        } else {
            chkButJobEmail->setChecked(false);
            lnEditJobEmail->setEnabled(false);
            lnEditJobEmail->clear();
        }
        verifyJobEmail();
    } else {
        chkButJobEmail->setChecked(false);
        lnEditJobEmail->setEnabled(false);
        lnEditJobEmail->clear();
    }

    // Job name.
    kOption* jobName = currentOption(jobNameKeyword);
    if (!stored.customJobName.isEmpty()) {
        selectItem(cmbBxJobName, customNameItem);
        lnEditJobName->setText(stored.customJobName);
        lnEditJobName->setEnabled(true);
    } else if (jobName && jobName->defaultChoiceKeyword() != QLatin1String("off") &&
               stored.jobDate.isEmpty()) {
        selectItem(cmbBxJobName, customNameItem);
        lnEditJobName->setText(
            JobStoredValues::jobNameFromDefault(jobName->defaultChoiceKeyword()));
        lnEditJobName->setEnabled(true);
    } else {
        selectItem(cmbBxJobName, applicationNameItem);
        lnEditJobName->clear();
        lnEditJobName->setEnabled(false);
    }

    // Overwrite.
    kOption* jobDate = currentOption(jobDateKeyword);
    bool replace = false;
    if (!stored.jobDate.isEmpty())
        replace = stored.jobDate == QLatin1String("false");
    else
        replace = jobDate && jobDate->defaultChoiceKeyword() == QLatin1String("false");
    selectItem(cmbBxOverwrite, replace ? replaceItem : dateTimeItem);

    // Storage. Secrets of another queue or profile never stay in the fields.
    refreshStorageChoices();
    lnEditJobStorage->clear();
    lnEditBoxNumber->clear();
    lnEditBoxPassword->clear();
    if (kOption* option = currentOption(storageKeyword)) {
        // A PPD whose default is a way of storing switches storage on.
        const int index = cmbBxSVCollate1->findKeyword(option->defaultChoiceKeyword());
        if (index >= 0 && stored.storageMode.isEmpty()) {
            cmbBxSVCollate1->setCurrentIndex(index);
            chkButSVCollate1->setChecked(true);
        }
    }
    if (stored.jobStorage && cmbBxSVCollate1->findKeyword(jobStorageChoice) >= 0)
        cmbBxSVCollate1->setCurrentIndex(cmbBxSVCollate1->findKeyword(jobStorageChoice));
    if (stored.privatePrint && cmbBxSVCollate1->findKeyword(privatePrintChoice) >= 0)
        cmbBxSVCollate1->setCurrentIndex(cmbBxSVCollate1->findKeyword(privatePrintChoice));
    if (!stored.accessCode.isEmpty())
        lnEditJobStorage->setText(stored.accessCode);
    if (!stored.customBox.isEmpty() && cmbBxSVCollate1->findKeyword(customBoxChoice) >= 0) {
        cmbBxSVCollate1->setCurrentIndex(cmbBxSVCollate1->findKeyword(customBoxChoice));
        lnEditBoxNumber->setText(stored.customBox);
    }
    if (!stored.boxPassword.isEmpty())
        lnEditBoxPassword->setText(stored.boxPassword);
    syncStorageInputs(storageChoice());
}

void JobTab::loadJobAccounting()
{
    kOption* option = currentOption(accountingKeyword);
    if (!option) {
        cmbBxAccountID->clear();
        return;
    }
    const JobStoredValues::Loaded stored = JobStoredValues::load();
    const QString& s = stored.accounting;
    QString o = QStringLiteral("Default");
    if (s.isEmpty() && option->defaultChoice())
        o = option->defaultChoiceKeyword();
    if (s != QLatin1String("Default"))
        chkButVrManagment->setChecked(true);

    accountIds.clear();
    lnEditAccountID->clear();
    for (const auto& entry : stored.accountIds)
        accountIds.insert(entry.first, entry.second);
    cmbBxAccountID->clear();
    refillAccountIdCombo();

    const QString& a = stored.customAccountId;
    if (!a.isEmpty() && accountIds.contains(a)) {
        cmbBxVrManagment->setCurrentIndex(1);
        selectText(cmbBxAccountID, a);
    } else if (!a.isEmpty()) {
        lnEditAccountID->setText(a);
        cmbBxVrManagment->setCurrentIndex(0);
    } else if (o != QLatin1String("Default")) {
        lnEditAccountID->setText(JobStoredValues::accountIdFromDefault(o));
        cmbBxVrManagment->setCurrentIndex(0);
    } else {
        chkButVrManagment->setChecked(false);
        cmbBxVrManagment->setCurrentIndex(1);
    }
    selectJobAccount();
}

void JobTab::loadUserLogin()
{
    const bool available = hasOption(loginSwitch);
    chkButUserLogin->setEnabled(available);
    chkButUserLogin->setChecked(false);
    for (QWidget* widget :
         {static_cast<QWidget*>(lblUserLogin), static_cast<QWidget*>(lnEditLoginUserName),
          static_cast<QWidget*>(lnEditLoginPassword)})
        widget->setEnabled(available);
    lnEditLoginUserName->clear();
    lnEditLoginPassword->clear();
    if (!available) {
        lblLoginUserName->setEnabled(false);
        lblLoginPassword->setEnabled(false);
        return;
    }
    const JobStoredValues::Loaded stored = JobStoredValues::load();
    if (stored.hasUserName) {
        chkButUserLogin->setChecked(true);
        lnEditLoginUserName->setText(stored.userName);
    } else {
        chkButUserLogin->setChecked(false);
        lnEditLoginUserName->setEnabled(false);
        lnEditLoginUserName->clear();
        lblLoginUserName->setEnabled(false);
    }
    if (stored.hasUserPassword) {
        lnEditLoginPassword->setText(stored.userPassword);
    } else {
        lnEditLoginPassword->clear();
        lnEditLoginPassword->setEnabled(false);
        lblLoginPassword->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------
// Collecting

void JobTab::resetUnavailable()
{
    blockOptionSignals(true);
    for (QLineEdit* edit :
         {lnEditJobStorage, lnEditBoxNumber, lnEditBoxPassword, lnEditAccountID,
          lnEditLoginUserName, lnEditLoginPassword, lnEditJobName, lnEditJobEmail})
        edit->clear();
    for (SolCheckBoxButton* button :
         {chkButSVCollate1, chkButVrManagment, chkButUserLogin, chkButJobEmail})
        button->setChecked(false);
    accountIds.clear();
    cmbBxAccountID->clear();
    lblEmailError->hide();
    customConstraints.clear();
    clearConstraintMarks();
    for (QLabel* caption : {lblSVCollate1, lblVrManagment, lblUserLogin, lblJobEmail, lblJobName})
        setErrorMark(caption, QString(), false);
    blockOptionSignals(false);
}

QHash<QString, QString> JobTab::collectValues()
{
    collectedValues.clear();
    if (!isAvailable())
        return collectedValues;
    for (auto it = optionWidgets.cbegin(); it != optionWidgets.cend(); ++it) {
        // These storage choices come with settings of their own, which
        // extraSettings() writes together with the choice.
        if (it.value() == cmbBxSVCollate1 && storedByTab(storageChoice()))
            continue;
        kOption* option = currentOption(it.key());
        if (!option)
            continue;
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }
    collectedValues.insert(jobDateKeyword, showsItem(cmbBxOverwrite, replaceItem)
                                               ? QStringLiteral("false")
                                               : QStringLiteral("true"));
    for (SolCheckBoxButton* button : qAsConst(checkBoxButtons)) {
        if (button->isChecked())
            continue;
        // Switched off: the option's off choice, found by its keyword in any
        // order and wording; an option without one is left alone.
        for (QWidget* dependent : button->dependents()) {
            const QString keyword = keywordOfWidget(dependent);
            kOption* option = currentOption(keyword);
            if (!option)
                continue;
            if (OptionChoice* off = ChoiceMeaning::offChoice(option))
                collectedValues.insert(keyword, off->keyword());
            else
                collectedValues.remove(keyword);
        }
    }
    collectedValues.insert(QStringLiteral("Email"), chkButJobEmail->isChecked()
                                                        ? lnEditJobEmail->text()
                                                        : QStringLiteral("off"));
    if (!showsItem(cmbBxJobName, customNameItem))
        collectedValues.insert(jobNameKeyword, QStringLiteral("off"));
    return collectedValues;
}

QMultiHash<QString, QString> JobTab::extraSettings()
{
    QMultiHash<QString, QString> extra;
    if (!isAvailable())
        return extra;
    extra.insert(QStringLiteral("EMailNotification"),
                 chkButJobEmail->isChecked() ? lnEditJobEmail->text() : QStringLiteral("off"));
    if (showsItem(cmbBxJobName, customNameItem))
        extra.insert(QStringLiteral("CustomJobName"), lnEditJobName->text());
    if (showsItem(cmbBxOverwrite, replaceItem)) {
        extra.insert(QStringLiteral("ReplaceJob"), QStringLiteral("true"));
        extra.insert(jobDateKeyword, QStringLiteral("false"));
    }

    if (chkButSVCollate1->isChecked()) {
        const QString t = storageChoice();
        const QString code = lnEditJobStorage->text();
        if (t == jobStorageChoice) {
            extra.insert(QStringLiteral("JobStorage"), QStringLiteral("True"));
            extra.insert(storageKeyword, QStringLiteral("JobStorage"));
            if (code.size() == 4)
                extra.insert(QStringLiteral("AccessCode"), JobStoredValues::encryptSecret(code));
        } else if (t == privatePrintChoice) {
            extra.insert(QStringLiteral("PrivatePrint"), QStringLiteral("True"));
            extra.insert(storageKeyword, QStringLiteral("Custom1"));
            // An empty code is no code: nothing is stored for it.
            if (code.size() == 4 || (!hasOption(enhancedPrivatePrintSwitch) && !code.isEmpty()))
                extra.insert(QStringLiteral("AccessCode"), JobStoredValues::encryptSecret(code));
        } else if (t == customBoxChoice) {
            lnEditBoxNumber->setText(JobStoredValues::paddedBoxNumber(lnEditBoxNumber->text()));
            extra.insert(QStringLiteral("CustomBox"), lnEditBoxNumber->text());
            extra.insert(storageKeyword, QStringLiteral("Custom2"));
            const QString password = lnEditBoxPassword->text();
            extra.insert(QStringLiteral("CustomBoxPassword"),
                         password.isEmpty() ? QString() : JobStoredValues::encryptSecret(password));
        }
    }

    if (hasOption(accountingKeyword)) {
        if (!chkButVrManagment->isEnabled() || !chkButVrManagment->isChecked()) {
            extra.insert(accountingKeyword, QStringLiteral("Default"));
        } else {
            QString id;
            if (cmbBxVrManagment->currentIndex() == 0)
                id = lnEditAccountID->text();
            else if (cmbBxVrManagment->currentIndex() == 1)
                id = cmbBxAccountID->currentText();
            if (!id.isEmpty()) {
                extra.insert(QStringLiteral("CustomAccountID"), id);
                extra.insert(accountingKeyword, id);
            }
        }
    }
    for (const QString& id : JobStoredValues::sortedAccountIds(accountIds.keys()))
        extra.insert(QStringLiteral("CustomAccountIDStore"),
                     id + QLatin1Char('=') + accountIds.value(id));

    if (chkButUserLogin->isChecked()) {
        extra.insert(QStringLiteral("UserLogin"), QStringLiteral("True"));
        extra.insert(QStringLiteral("UserLoginName"),
                     JobStoredValues::encryptSecret(lnEditLoginUserName->text()));
        extra.insert(QStringLiteral("UserLoginPass"),
                     JobStoredValues::encryptSecret(lnEditLoginPassword->text()));
    } else {
        extra.insert(QStringLiteral("UserLogin"), QStringLiteral("False"));
    }
    return extra;
}

// ---------------------------------------------------------------------------
// Texts

void JobTab::retranslateUi()
{
    butAccountID->setText(tr("Account ID List"));
    listDialog->setWindowTitle(tr("Account ID"));
    tblCustomAccountID->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Account ID")));
    tblCustomAccountID->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    butNewCustomAccountID->setText(tr("New"));
    butEditCustomAccountID->setText(tr("Edit"));
    butDeleteCustomAccountID->setText(tr("Delete"));
    lblJobName->setText(tr("Job name:"));
    lblAccesCodeLabel->setText(tr("Access code:"));
    lblBoxNumber->setText(tr("Box number") + QLatin1Char(':'));
    lblBoxPassword->setText(tr("Password") + QLatin1Char(':'));
    lblAccountIdCaption->setText(tr("Account ID:"));
    lblDescriptionCaption->setText(tr("Description:"));
    lblAccountID->setText(tr("Account ID:"));
    lblCustomJobName->setText(tr("Custom job name:"));
    // The three boxes start at their first item before the tab loads them.
    for (QComboBox* box :
         {static_cast<QComboBox*>(cmbBxJobName), static_cast<QComboBox*>(cmbBxOverwrite),
          static_cast<QComboBox*>(cmbBxVrManagment)})
        box->blockSignals(true);
    fillFixedCombos();
    for (QComboBox* box :
         {static_cast<QComboBox*>(cmbBxJobName), static_cast<QComboBox*>(cmbBxOverwrite),
          static_cast<QComboBox*>(cmbBxVrManagment)})
        box->blockSignals(false);
    enableCustomJobNameSettings(cmbBxJobName->currentIndex());
    selectJobAccount();
}

// ---------------------------------------------------------------------------
// The account ID list

void JobTab::showCustomAccountIDDialog()
{
    pendingAccountIds = accountIds;
    listDialog->show();
}

void JobTab::loadCustomIDTable()
{
    QHeaderView* header = tblCustomAccountID->horizontalHeader();
    const int column = header->sortIndicatorSection();
    const Qt::SortOrder order = header->sortIndicatorOrder();
    tblCustomAccountID->setRowCount(0);
    tblCustomAccountID->setSortingEnabled(false);
    for (const QString& id : JobStoredValues::sortedAccountIds(pendingAccountIds.keys())) {
        const int row = tblCustomAccountID->rowCount();
        tblCustomAccountID->insertRow(row);
        tblCustomAccountID->setItem(row, 0, new CustomAccountIdItem(id));
        tblCustomAccountID->setItem(row, 1, new CustomAccountIdItem(pendingAccountIds.value(id)));
    }
    tblCustomAccountID->setSortingEnabled(true);
    tblCustomAccountID->sortByColumn(column, order);
}

void JobTab::checkCustomIDButtonStates()
{
    const bool current =
        tblCustomAccountID->rowCount() > 0 && tblCustomAccountID->currentRow() >= 0;
    butEditCustomAccountID->setEnabled(current);
    butDeleteCustomAccountID->setEnabled(current);
}

void JobTab::showNewCustomAccountIDDialog()
{
    idDialog->setWindowTitle(tr("New Account ID"));
    lnEditCustomAccountID->setEnabled(true);
    lnEditCustomAccountID->clear();
    lnEditCustomDescription->clear();
    idDialog->setWindowModality(Qt::WindowModal);
    idDialog->setFixedSize(300, 165);
    idDialog->adjustSize();
    idDialog->show();
    newAccountIdMode = true;
    editedAccountId.clear();
}

void JobTab::editCustomAccountID()
{
    const int row = tblCustomAccountID->currentRow();
    if (row < 0)
        return;
    idDialog->setWindowTitle(tr("Edit Account ID"));
    QTableWidgetItem* id = tblCustomAccountID->item(row, 0);
    QTableWidgetItem* description = tblCustomAccountID->item(row, 1);
    lnEditCustomAccountID->setText(id ? id->text() : QString());
    lnEditCustomDescription->setText(description ? description->text() : QString());
    idDialog->setWindowModality(Qt::WindowModal);
    idDialog->show();
    loadCustomIDTable();
    checkCustomIDButtonStates();
    newAccountIdMode = false;
    editedAccountId = lnEditCustomAccountID->text();
}

void JobTab::customAccountIDDoubleClicked(int row, int column)
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    editCustomAccountID();
}

void JobTab::createNewCustomAccountID()
{
    const QString id = lnEditCustomAccountID->text();
    const bool changed = !newAccountIdMode && editedAccountId != id;
    if (id.isEmpty()) {
        QMessageBox box(QMessageBox::NoIcon, tr("Account ID Error"),
                        tr("Account ID must be 1 to 8 numbers in length"), QMessageBox::Ok);
        box.exec();
        return;
    }
    if (pendingAccountIds.contains(id)) {
        if (newAccountIdMode || changed) {
            QMessageBox box(QMessageBox::NoIcon, tr("Account ID Error"),
                            tr("This Account ID already exists."), QMessageBox::Ok);
            box.exec();
            return;
        }
    } else if (changed) {
        pendingAccountIds.remove(editedAccountId);
    }
    pendingAccountIds.insert(id, lnEditCustomDescription->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    idDialog->close();
}

void JobTab::deleteCustomAccountID()
{
    const int row = tblCustomAccountID->currentRow();
    QTableWidgetItem* item = row >= 0 ? tblCustomAccountID->item(row, 0) : nullptr;
    if (item)
        pendingAccountIds.remove(item->text());
    loadCustomIDTable();
    checkCustomIDButtonStates();
    refillAccountIdCombo();
}

void JobTab::saveTempAccountIDs()
{
    accountIds = pendingAccountIds;
    listDialog->hide();
    refillAccountIdCombo();
}
