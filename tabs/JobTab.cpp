/*
 * Builds and drives a job settings page for a PPD-based printer: job storage with an access code
 * or a box number and password, job accounting by a typed or listed account ID, user login, job
 * name and overwrite choice, and e-mail notification. Widgets are made in createWidgets, wired in
 * three steps so the tab's own handlers run before and after the option handlers of the base
 * class, and laid out in two grid columns. refresh() loads a queue's state with signals blocked:
 * PPD options first, then values from JobStoredValues, then validation marks. Each edit calls
 * passConstraints and a verify method that sets a caption mark and an *Invalid flag, and
 * hasConstraint reads these flags to block OK and Apply. collectValues returns PPD keyword values,
 * and extraSettings returns the settings the tab stores itself.
 */
#include "tabs/JobTab.h"

#include "model/ChoiceMeaning.h"
#include "model/EmailAddress.h"
#include "model/JobStoredValues.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/AccountIdList.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/IconCache.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SpokenName.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QRegularExpression>

#include <algorithm>

namespace {
// The PPD keywords and switch names the tab looks options up by. Widgets are filed under them in
// optionWidgets and optionLabels, so changing one of these strings files its widget under another
// option.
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
// Passed to addDependent for the dependents of the feature switches, in place of an item text such
// as the storage list's "None".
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
// The accounting box's items: an ID typed in, or one from the list.
const QString specificIdItem = QStringLiteral("SpecificID");
const QString listedIdItem = QStringLiteral("ListedID");

// Compares keywords, not item texts, so a translated item text never changes the answer.
bool showsItem(const QComboBox* box, const QString& keyword)
{
    return ComboBoxEx::keywordAt(box, box->currentIndex()) == keyword;
}

// An unknown keyword gives index -1, which QComboBox treats as clearing the selection.
void selectItem(QComboBox* box, const QString& keyword)
{
    box->setCurrentIndex(ComboBoxEx::findKeyword(box, keyword));
}

// JobStorage and Custom1 are the storage choices that show the access code field. Custom2 shows
// the box number and password instead.
bool takesAccessCode(const QString& keyword)
{
    return keyword == jobStorageChoice || keyword == privatePrintChoice;
}

// The storage choices whose settings the tab writes itself (extraSettings).
bool storedByTab(const QString& keyword)
{
    // For these three choices collectValues skips the storage combo, because extraSettings writes
    // the choice together with its fields.
    return keyword == jobStorageChoice || keyword == privatePrintChoice ||
           keyword == customBoxChoice;
}

// Used with findText so that an account ID or item matches only with the same characters and case.
// For example, "abc" does not find "ABC".
constexpr auto exactText = Qt::MatchExactly | Qt::MatchCaseSensitive;

QLabel* newLabel(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// maxLength caps set text as well as typed text: QLineEdit truncates a longer setText at the
// limit.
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

// Plain separator lines between the sections and between the two columns.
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
    // The pairs are a literal backslash followed by n, not newline characters. For example,
    // "Overwrite\njob name:" becomes "<font>Overwrite<br>job name:</font>", which the label shows
    // on two lines because it uses rich text.
    QString body = text;
    body.replace(QLatin1String("\\n"), QLatin1String("<br>"));
    return QStringLiteral("<font>") + body + QStringLiteral("</font>");
}

// True when the current PPD has an option under the keyword. Most enabling, item and availability
// decisions in the tab hang on this.
bool hasOption(const QString& keyword)
{
    return Tab::currentOption(keyword) != nullptr;
}

// The validator is parented to the edit, so it goes away with the field. Patterns are case
// sensitive.
void setValidator(QLineEdit* edit, const QString& pattern)
{
    edit->setValidator(
        new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), edit));
}
} // namespace

JobTab::JobTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

void JobTab::build()
{
    // Order matters. The widgets must exist before any connect. The own-first, option, own-last
    // order then decides which slots run first for a shared signal, since Qt calls slots in the
    // order they were connected.
    createWidgets();
    connectOwnWidgetsFirst();
    connectOptionWidgets();
    connectOwnWidgetsLast();
    layOut();
    // Disabled line edits get a translucent grey background, so switched-off fields stand out from
    // empty ones.
    setStyleSheet(
        QStringLiteral("QLineEdit:disabled{background-color: rgba(204, 204, 204, 100) }"));
    // The error label starts hidden; only an address with a double quote shows it.
    lblEmailError->hide();
    // Index 0 is Application defined, so the custom job name field starts disabled and empty.
    enableCustomJobNameSettings(0);
}

void JobTab::setTabName()
{
    name = tr("Job");
    name = tabName();
}

QIcon JobTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-job"));
}

QIcon JobTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-job-constraint"));
}

bool JobTab::isAvailable() const
{
    // With no option set loaded the tab is unavailable. Otherwise it is available as soon as any
    // registered switch or option keyword exists in the current PPD.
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
    // A fixed width keeps the storage list from resizing as the PPD's choice texts vary.
    cmbBxSVCollate1->setMinimumWidth(180);
    cmbBxSVCollate1->setMaximumWidth(180);
    lblAccesCodeLabel =
        newLabel(tr("Access code") + QLatin1Char(':'), QStringLiteral("lblAccesCodeLabel"), this);
    // The access code takes at most 4 characters and is echoed as a password.
    // verifyJobStoragePasswordLineEdit strips non-digits from it later.
    lnEditJobStorage = newLineEdit(QStringLiteral("lnEditJobStorage"), 4, this);
    lnEditJobStorage->setEchoMode(QLineEdit::Password);
    lblBoxNumber =
        newLabel(tr("Box number") + QLatin1Char(':'), QStringLiteral("lblBoxNumber"), this);
    // The box number takes up to 4 digits; verifyJobStorage then accepts only 1 to 1000.
    lnEditBoxNumber = newLineEdit(QStringLiteral("lnEditBoxNumber"), 4, this);
    setValidator(lnEditBoxNumber, QStringLiteral("[0-9]*"));
    lblBoxPassword =
        newLabel(tr("Password") + QLatin1Char(':'), QStringLiteral("lblBoxPassword"), this);
    // The box password takes up to 16 characters and has no validator.
    lnEditBoxPassword = newLineEdit(QStringLiteral("lnEditBoxPassword"), 16, this);
    lnEditBoxPassword->setEchoMode(QLineEdit::Password);

    // This registration ties each widget to its PPD keyword: collectValues walks optionWidgets,
    // and isAvailable checks its keys.
    optionLabels.insert(storageKeyword, lblSVCollate1);
    optionWidgets.insert(storageSwitch, chkButSVCollate1);
    optionWidgets.insert(storageKeyword, cmbBxSVCollate1);
    checkBoxButtons.append(chkButSVCollate1);
    // When the storage switch is off, collectValues looks up each dependent's keyword and writes
    // that option's off choice.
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
    // The account ID takes up to 8 digits.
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
    // The typed account ID is registered under cJACLE, so collectValues writes its text whenever
    // the PPD has that option.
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
    // The password may hold any character except a double quote.
    setValidator(lnEditLoginPassword, QStringLiteral("^[^\"]+$"));

    // The login switch is not added to checkBoxButtons, so collectValues writes no off choices for
    // its fields.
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
    // The custom job name takes at most 128 characters, the limit named in verifyjobName's
    // message.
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
    // The border takes the palette's background colour for the tab's role, so the message is
    // framed without a visible edge.
    lblEmailError->setStyleSheet(
        QStringLiteral("QLabel{color: red; font-family: Sans; font-size: 12px; border-width: 1px; "
                       "border-color: %1; border-style: solid}")
            .arg(
                QApplication::palette().brush(QPalette::Current, backgroundRole()).color().name()));

    // The e-mail switch is also left out of checkBoxButtons; collectValues writes Email itself.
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
    // Check-box buttons have no label to link, so both of their parts take the spoken form of the
    // button's caption.
    for (SolCheckBoxButton* button :
         {chkButSVCollate1, chkButVrManagment, chkButUserLogin, chkButJobEmail}) {
        const QString spoken = SpokenName::ofText(button->caption());
        button->checkBoxWidget()->setAccessibleName(spoken);
        button->imageButtonWidget()->setAccessibleName(spoken);
    }

    registerSignalWidget(cmbBxVrManagment);
    registerSignalWidget(cmbBxJobName);
    registerSignalWidget(cmbBxAccountID);

    // The fixed boxes are filled before any signal is connected, so filling them calls no handler.
    fillFixedCombos();
    // The list dialog holds the set of IDs; cmbBxAccountID only mirrors its keys, sorted.
    accountIdList = new AccountIdList(this);
    connect(accountIdList, &AccountIdList::committed, this, [this] {
        // The combo is refilled before validation, so verifySpecificJobAccountID sees the new
        // current ID. A deletion only refills.
        refillAccountIdCombo();
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(accountIdList, &AccountIdList::idDeleted, this, &JobTab::refillAccountIdCombo);
}

void JobTab::fillFixedCombos()
{
    // Each box is cleared first, so a second call from retranslateUi replaces the items instead of
    // doubling them. Items are found by keyword, so translation changes nothing else.
    cmbBxJobName->clear();
    ComboBoxEx::addChoiceItem(cmbBxJobName, tr("Application defined"), applicationNameItem);
    ComboBoxEx::addChoiceItem(cmbBxJobName, tr("Custom"), customNameItem);
    cmbBxOverwrite->clear();
    ComboBoxEx::addChoiceItem(cmbBxOverwrite, tr("Use job name + date and time"), dateTimeItem);
    ComboBoxEx::addChoiceItem(cmbBxOverwrite, tr("Replace existing file"), replaceItem);
    cmbBxVrManagment->clear();
    ComboBoxEx::addChoiceItem(cmbBxVrManagment, tr("Use specific account ID"), specificIdItem);
    ComboBoxEx::addChoiceItem(cmbBxVrManagment, tr("Select account ID"), listedIdItem);
    // Each box is as wide as its longest item in the user's language.
    for (ComboBoxEx* box : {cmbBxJobName, cmbBxOverwrite, cmbBxVrManagment})
        box->setMinimumWidth(box->itemsWidth());
}

void JobTab::layOut()
{
    // The left column holds storage, accounting and login. Widgets of which only one shows at a
    // time share a grid cell: the access code and box number captions, their fields, and the typed
    // and listed account ID.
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
    // Column 5 and row 20 take the spare space, keeping the widgets packed to the top left; the
    // right column does the same with column 13 and row 14.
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
    // The widget whose signal brought us here, when there is one.
    requestPass(sender());
}

void JobTab::connectOwnWidgetsFirst()
{
    // These are connected before connectOptionWidgets, so for these widgets the tab's handlers run
    // before the base class's option handlers.
    connect(chkButVrManagment, qOverload<bool>(&SolCheckBoxButton::toggled), this, [this] {
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(cmbBxVrManagment, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // selectJobAccount runs first, so the shown field matches the item before the ID is
        // checked.
        selectJobAccount();
        passConstraints();
        verifySpecificJobAccountID();
    });
    // textEdited fires only on user edits, so a loader's setText on this field passes no
    // constraints.
    connect(lnEditAccountID, &QLineEdit::textEdited, this, [this] {
        passConstraints();
        verifySpecificJobAccountID();
    });
    connect(butAccountID, &QPushButton::clicked, accountIdList, &AccountIdList::showListDialog);
    connect(chkButUserLogin, qOverload<bool>(&SolCheckBoxButton::toggled), this, [this] {
        passConstraints();
        toggleUserLogin();
    });
    for (QLineEdit* edit : {lnEditLoginUserName, lnEditLoginPassword}) {
        // textChanged also fires on setText and clear, so loading, clearing or unchecking the
        // login revalidates both fields.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            passConstraints();
            verifyUserLogin();
        });
    }
    // The handler receives the new index; enableCustomJobNameSettings reads that index's keyword,
    // not the item text.
    connect(cmbBxJobName, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int choice) {
                passConstraints();
                enableCustomJobNameSettings(choice);
                verifyjobName();
            });
}

void JobTab::connectOwnWidgetsLast()
{
    // This is connected after connectOptionWidgets, so for a storage change the option handler
    // runs before this one.
    connect(cmbBxSVCollate1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) {
                // The inputs follow the item just chosen: the access code for JobStorage and
                // Custom1, the box fields for Custom2, and none otherwise.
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
                // Toggling the switch clears the address first, so turning notification on reports
                // an empty address until one is typed.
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

// A missing keyword does nothing. When the item is the current one, the selection moves first, to
// item 1 if it is item 0 and to item 0 otherwise. This fires currentIndexChanged unless the caller
// has blocked the list's signals.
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
    // A keyword already in the list is left as it is, so repeated refreshes never duplicate an
    // item.
    if (cmbBxSVCollate1->findKeyword(keyword) >= 0)
        return;
    // The printer's own wording when its PPD has the choice.
    kOption* option = currentOption(storageKeyword);
    OptionChoice* choice = option ? option->choiceByKeyword(keyword) : nullptr;
    cmbBxSVCollate1->addChoiceItem(choice ? choice->text() : ownText, keyword);
}

// Keeps the storage list in line with the current PPD. Without the storage option, the tab's own
// Custom1 and Custom2 items are dropped. With it, off-type items are dropped, and Custom1 and
// Custom2 come and go with the choice marked under the Option18 keyword.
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
    // With no such option, or no marked choice, Custom1 and Custom2 stay as they are.
    if (!device || !device->markedChoice())
        return;
    const QString d = device->markedChoice()->keyword();
    // For each private print switch the PPD has, Custom1 is removed when the marked choice is None
    // and added otherwise. With neither switch present, Custom1 is left untouched.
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
    // Custom2 needs the marked choice SSDrive or HardDisk; any other choice removes it. Without
    // cCustomBox it is left untouched.
    if (d == QLatin1String("SSDrive") || d == QLatin1String("HardDisk"))
        addStorageItem(customBoxChoice, tr("Custom box"));
    else
        removeStorageItem(customBoxChoice);
}

// The fields of the inputs being shown are cleared, so each pick of a code-taking choice starts
// with an empty access code, and each pick of Custom2 starts with an empty box number and
// password. For example, choosing Custom1 after JobStorage empties the code typed for JobStorage.
// Fields of hidden inputs keep their text.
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
    // The list's signals are blocked so that moving it to ProofHold neither reruns
    // toggleJobSettingsInput through the list's handler nor passes constraints. The earlier
    // blocking state is restored at the end.
    const bool wasBlocked = cmbBxSVCollate1->blockSignals(true);
    const int proofAndHold = cmbBxSVCollate1->findKeyword(proofHoldChoice);
    // The list shows ProofHold when present, else its first item, while storage is off.
    cmbBxSVCollate1->setCurrentIndex(proofAndHold >= 0 ? proofAndHold : 0);
    // The PPD option is set to its off choice as well, when it has one, so the model agrees with
    // the unchecked switch.
    if (kOption* option = currentOption(storageKeyword)) {
        if (OptionChoice* off = ChoiceMeaning::offChoice(option))
            option->markChoice(off);
    }
    toggleJobSettingsInput(storageChoice());
    cmbBxSVCollate1->blockSignals(wasBlocked);
}

// Sets the switch and input visibility after loading. Without the storage option, the switch is
// disabled and unchecked. With it, a stored off keyword, or nothing stored with a PPD default that
// is missing or off, forces storage off and moves the list to ProofHold when present. Otherwise a
// choice the tab does not store itself checks the switch, and JobStorage, Custom1 and Custom2
// check it below once their inputs show.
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
    // For example, with JobStorage stored and shown, off is false and code is true, so the access
    // code shows and the switch ends up checked.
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
    // Digits are kept in their order; for example "12a4" becomes "124", which verifyJobStorage
    // then flags as not 4 long.
    if (code.contains(nonDigits)) {
        code.remove(nonDigits);
        lnEditJobStorage->setText(code);
    }
}

// ---------------------------------------------------------------------------
// Accounting, login, job name, e-mail

void JobTab::selectJobAccount()
{
    const bool specific = showsItem(cmbBxVrManagment, specificIdItem);
    // List mode drops any typed ID, so extraSettings never sends a stale typed value.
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
    // Signals are blocked so the clear and refill call no handler of cmbBxAccountID.
    const bool wasBlocked = cmbBxAccountID->blockSignals(true);
    cmbBxAccountID->clear();
    for (const QString& id : JobStoredValues::sortedAccountIds(accountIdList->ids().keys()))
        cmbBxAccountID->addItem(id);
    // When the old ID is gone, findText gives -1 and the box stays on the first ID the refill
    // selected; with no IDs it stays empty.
    const int index = cmbBxAccountID->findText(selected, exactText);
    if (index >= 0)
        cmbBxAccountID->setCurrentIndex(index);
    cmbBxAccountID->blockSignals(wasBlocked);
}

void JobTab::toggleUserLogin()
{
    // Checking the switch keeps the fields as they are; unchecking empties both.
    if (chkButUserLogin->isChecked())
        return;
    lnEditLoginUserName->clear();
    lnEditLoginPassword->clear();
}

void JobTab::enableCustomJobNameSettings(int choice)
{
    // Only the Custom item enables the field. Any other index, including -1, disables and empties
    // it.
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
    // The mark and flag are cleared first, so a switched-off storage never blocks.
    setErrorMark(lblSVCollate1, QString(), false);
    storageInvalid = false;
    if (!chkButSVCollate1->isChecked())
        return;
    const QString t = storageChoice();
    const int n = lnEditJobStorage->text().size();
    const QString codeMessage = tr("Access code must be 4 numbers in length.");
    QString message;
    // n is the code's length. JobStorage takes 0 or 4 characters. Custom1 takes exactly 4, or 0 or
    // 4 when the PPD has ePrivatePrint. For example, Custom1 with an empty code is an error unless
    // ePrivatePrint exists.
    if (t == jobStorageChoice && n != 0 && n != 4) {
        message = codeMessage;
    } else if (t == privatePrintChoice) {
        const bool wrong = hasOption(enhancedPrivatePrintSwitch) ? (n != 0 && n != 4) : n != 4;
        if (wrong)
            message = codeMessage;
    } else if (t == customBoxChoice) {
        // Custom2 needs a box number value from 1 to 1000. For example, a value of 0 or 1001 is
        // flagged, while 1 and 1000 pass.
        const int b = JobStoredValues::boxNumberValue(lnEditBoxNumber->text());
        if (b > 1000 || b <= 0)
            message = tr("Enter a custom box number between 1 and 1000.");
    }
    if (!message.isEmpty()) {
        setErrorMark(lblSVCollate1, message, true);
        storageInvalid = true;
    }
}

QString JobTab::emailFormatMessage() const
{
    return tr("Enter the e-mail address in a valid format.") + QLatin1Char('\n') +
           tr("For example: ") + QStringLiteral("name@example.com");
}

void JobTab::verifyJobEmail()
{
    // With notification off, the mark, the error label and the flag are all cleared, so an address
    // left from before never blocks.
    if (!chkButJobEmail->isChecked()) {
        lblEmailError->hide();
        setErrorMark(lblJobEmail, QString(), false);
        emailInvalid = false;
        return;
    }
    const EmailAddress::Verdict verdict = EmailAddress::check(lnEditJobEmail->text());
    // A double quote is the only verdict that also shows the red label under the field.
    if (verdict == EmailAddress::Verdict::DoubleQuote) {
        // The caption is marked too: an address with a quote blocks Apply.
        const QString message = tr("Value cannot contain the double quote (\") character.");
        lblEmailError->setText(message);
        lblEmailError->show();
        setErrorMark(lblJobEmail, message, true);
        emailInvalid = true;
        return;
    }
    lblEmailError->hide();

    QString message;
    // Every verdict is listed. Valid, and DoubleQuote (already handled above), leave the message
    // empty, which clears the mark and the flag.
    switch (verdict) {
    case EmailAddress::Verdict::Empty:
        message = tr("Enter a valid e-mail address.");
        break;
    case EmailAddress::Verdict::Spaces:
        message = tr("E-mail address cannot contain any spaces.");
        break;
    case EmailAddress::Verdict::NonAscii:
        message = tr("E-mail address should use only ASCII characters.");
        break;
    case EmailAddress::Verdict::NoAt:
    case EmailAddress::Verdict::Malformed:
        message = emailFormatMessage();
        break;
    case EmailAddress::Verdict::Valid:
    case EmailAddress::Verdict::DoubleQuote:
        break;
    }
    setErrorMark(lblJobEmail, message, !message.isEmpty());
    emailInvalid = !message.isEmpty();
}

void JobTab::verifyjobName()
{
    // Only the Custom item with an empty field is marked; with any other item the mark is cleared.
    if (showsItem(cmbBxJobName, customNameItem) && lnEditJobName->text().isEmpty())
        setErrorMark(lblJobName,
                     tr("The custom job name field requires a name within a 128 character limit."),
                     true);
    else
        setErrorMark(lblJobName, QString(), false);
}

void JobTab::verifySpecificJobAccountID()
{
    // With accounting off, the typed ID is dropped and the mark cleared, so only a checked switch
    // can block.
    if (!chkButVrManagment->isChecked()) {
        lnEditAccountID->clear();
        markAccounting(QString());
        return;
    }
    // Typed mode needs a non-empty field. List mode needs a current ID, which is missing only when
    // the list holds no IDs. The 1 to 8 digit length is kept by the field's validator and
    // maxLength, not here.
    if (showsItem(cmbBxVrManagment, specificIdItem) && lnEditAccountID->text().isEmpty())
        markAccounting(tr("Account ID must be 1 to 8 numbers in length"));
    else if (showsItem(cmbBxVrManagment, listedIdItem) && cmbBxAccountID->currentText().isEmpty())
        markAccounting(tr("You must add an account ID to the list."));
    else
        markAccounting(QString());
}

void JobTab::verifyUserLogin()
{
    const bool on = chkButUserLogin->isChecked();
    // A double quote in either field outranks an empty name. The password may be empty.
    if (on && (lnEditLoginUserName->text().contains(QLatin1Char('"')) ||
               lnEditLoginPassword->text().contains(QLatin1Char('"'))))
        markLogin(tr("Value cannot contain the double quote (\") character."));
    else if (on && lnEditLoginUserName->text().isEmpty())
        markLogin(tr("User name must be at least one character long."));
    else
        markLogin(QString());
}

void JobTab::markAccounting(const QString& message)
{
    // The flag always equals whether a message is shown; hasConstraint reads the flag.
    setErrorMark(lblVrManagment, message, !message.isEmpty());
    accountingInvalid = !message.isEmpty();
}

void JobTab::markLogin(const QString& message)
{
    setErrorMark(lblUserLogin, message, !message.isEmpty());
    loginInvalid = !message.isEmpty();
}

bool JobTab::customJobNameMissing() const
{
    // The name is trimmed, so a name of spaces alone counts as missing here, while verifyjobName,
    // which does not trim, leaves it unmarked.
    return showsItem(cmbBxJobName, customNameItem) && lnEditJobName->text().trimmed().isEmpty();
}

bool JobTab::storageInputIncomplete() const
{
    // This catches input the marks may not cover yet: an empty box number for Custom2, or a 1 to 3
    // character code for Custom1 when ePrivatePrint exists.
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
    // This mirrors verifySpecificJobAccountID, but reads the fields directly instead of the flag.
    return (showsItem(cmbBxVrManagment, listedIdItem) && cmbBxAccountID->currentText().isEmpty()) ||
           (showsItem(cmbBxVrManagment, specificIdItem) && lnEditAccountID->text().isEmpty());
}

bool JobTab::hasConstraint()
{
    if (!isAvailable())
        return false;
    // Every marked input blocks OK and Apply while its feature is on.
    const bool blocked =
        (storageInvalid && chkButSVCollate1->isChecked()) ||
        (chkButJobEmail->isChecked() && (emailInvalid || lnEditJobEmail->text().isEmpty())) ||
        (chkButUserLogin->isChecked() && (loginInvalid || lnEditLoginUserName->text().isEmpty())) ||
        (chkButVrManagment->isChecked() && accountingInvalid) || customJobNameMissing() ||
        storageInputIncomplete() || accountingInputIncomplete();
    // This method sets constraintShown and never clears it, so once blocked it keeps returning
    // true on later calls.
    if (blocked) {
        constraintShown = true;
        return true;
    }
    return constraintShown;
}

void JobTab::clearConstraintMarks()
{
    Tab::clearConstraintMarks();
    // The four captions are cleared explicitly on top of the base class's marks.
    for (QLabel* label : {lblVrManagment, lblUserLogin, lblJobEmail, lblJobName})
        CaptionMark::clear(label);
}

void JobTab::updateCustomConstraints()
{
    // The storage list is brought in line first, then the job name mark and the access code's
    // digits.
    refreshStorageChoices();
    verifyjobName();
    verifyJobStoragePasswordLineEdit();
}

void JobTab::markCustomConstraints()
{
    // The base marks come first; each section's own check then sets its caption mark and flag from
    // the current fields.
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
        // The switch handler is rerun as a click would run it, resetting the list to ProofHold and
        // hiding inputs when storage is off.
        toggleJobSettingsCheckBox(chkButSVCollate1->isChecked());
        if (!chkButSVCollate1->isChecked()) {
            lnEditJobStorage->clear();
            lnEditBoxNumber->clear();
            lnEditBoxPassword->clear();
        }
    } else if (widget == chkButVrManagment) {
        // For accounting, validation alone is needed; it empties the typed ID when the switch is
        // off.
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
    // No exact match gives -1, which clears the selection.
    box->setCurrentIndex(box->findText(text, exactText));
}

void JobTab::refresh()
{
    // Everything is loaded with signals blocked, so no handler sees a half-loaded state. The
    // earlier blocking states of the two boxes are restored at the end, in reverse order.
    blockOptionSignals(true);
    const bool accountingBlocked = cmbBxVrManagment->blockSignals(true);
    const bool jobNameBlocked = cmbBxJobName->blockSignals(true);
    lblEmailError->hide();
    setTabName();
    customConstraints.clear();
    clearConstraintMarks();
    updateOptionLabels();
    loadOptions();
    // The storage items are settled after loadOptions and before the loaders, so loadJobSettings
    // can find and select them.
    refreshStorageChoices();
    enableJobSections();
    loadJobSettings();
    loadJobAccounting();
    loadUserLogin();
    markAllOptions();
    // verifyJobEmail runs last, after markAllOptions, so the e-mail mark reflects the loaded
    // address.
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
    // Without the accounting option the switch is disabled and unchecked, so extraSettings sees
    // accountingOn as false.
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
        // The switch option is marked True only when the stored switch is exactly True; otherwise
        // it is marked False, including when nothing is stored.
        option->markChoice(option->choiceByKeyword(stored.emailSwitch == QLatin1String("True")
                                                       ? QStringLiteral("True")
                                                       : QStringLiteral("False")));
        const QString& a = stored.email;
        // An address counts as on unless it is empty, False or off. For example, a stored off
        // unchecks the switch and empties the field.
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
    // The order of precedence is a stored custom name first, then a PPD default other than off
    // when no job date is stored, whose name jobNameFromDefault derives, and otherwise Application
    // defined.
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
    // For example, a stored "false" selects Replace and a stored "true" selects date and time.
    // With nothing stored, the PPD's JobDate default decides the same way, and a missing option
    // gives date and time.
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
    // The stored flags then override in turn, and a later one wins: with both the JobStorage and
    // Custom1 flags set, Custom1 shows, and a stored custom box beats both. Each applies only when
    // its item is in the list.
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
    // Visibility and the switch are settled once, after all the values above are in place.
    syncStorageInputs(storageChoice());
}

void JobTab::loadJobAccounting()
{
    kOption* option = currentOption(accountingKeyword);
    // Without the accounting option, only the ID list combo is emptied; the switch was already
    // disabled by enableJobSections.
    if (!option) {
        cmbBxAccountID->clear();
        return;
    }
    const JobStoredValues::Loaded stored = JobStoredValues::load();
    const QString& s = stored.accounting;
    // o is the accounting default: Default, or the PPD's default keyword when nothing is stored
    // and the PPD has a default.
    QString o = QStringLiteral("Default");
    if (s.isEmpty() && option->defaultChoice())
        o = option->defaultChoiceKeyword();
    // Any stored value other than Default, an empty one included, checks the switch; the last
    // branch below unchecks it again when no ID is found.
    if (s != QLatin1String("Default"))
        chkButVrManagment->setChecked(true);

    QHash<QString, QString> ids;
    lnEditAccountID->clear();
    // The stored pairs become the list dialog's hash; for a repeated key, QHash::insert keeps the
    // last pair.
    for (const auto& entry : stored.accountIds)
        ids.insert(entry.first, entry.second);
    accountIdList->setIds(ids);
    cmbBxAccountID->clear();
    refillAccountIdCombo();

    const QString& a = stored.customAccountId;
    // The order of precedence is a stored ID found in the list, then a stored ID typed in, then an
    // ID derived from a non-Default PPD default, and otherwise accounting off with list mode.
    if (!a.isEmpty() && accountIdList->ids().contains(a)) {
        selectItem(cmbBxVrManagment, listedIdItem);
        selectText(cmbBxAccountID, a);
    } else if (!a.isEmpty()) {
        lnEditAccountID->setText(a);
        selectItem(cmbBxVrManagment, specificIdItem);
    } else if (o != QLatin1String("Default")) {
        lnEditAccountID->setText(JobStoredValues::accountIdFromDefault(o));
        selectItem(cmbBxVrManagment, specificIdItem);
    } else {
        chkButVrManagment->setChecked(false);
        selectItem(cmbBxVrManagment, listedIdItem);
    }
    // This shows the field or the list that the chosen item calls for, since the box's signals are
    // blocked during refresh.
    selectJobAccount();
}

void JobTab::loadUserLogin()
{
    const bool available = hasOption(loginSwitch);
    chkButUserLogin->setEnabled(available);
    // Every load starts unchecked and empty, so values from another queue never carry over.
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
    // A stored name checks the switch; without one, the name field and its caption are disabled.
    if (stored.hasUserName) {
        chkButUserLogin->setChecked(true);
        lnEditLoginUserName->setText(stored.userName);
    } else {
        chkButUserLogin->setChecked(false);
        lnEditLoginUserName->setEnabled(false);
        lnEditLoginUserName->clear();
        lblLoginUserName->setEnabled(false);
    }
    // The password is filled only when one is stored; otherwise its field and caption are
    // disabled, even with a name present.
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
    // Signals are blocked while every field, switch and the ID list are emptied, so no handler
    // revalidates in between.
    blockOptionSignals(true);
    for (QLineEdit* edit :
         {lnEditJobStorage, lnEditBoxNumber, lnEditBoxPassword, lnEditAccountID,
          lnEditLoginUserName, lnEditLoginPassword, lnEditJobName, lnEditJobEmail})
        edit->clear();
    for (SolCheckBoxButton* button :
         {chkButSVCollate1, chkButVrManagment, chkButUserLogin, chkButJobEmail})
        button->setChecked(false);
    accountIdList->setIds({});
    cmbBxAccountID->clear();
    lblEmailError->hide();
    customConstraints.clear();
    clearConstraintMarks();
    for (QLabel* caption : {lblSVCollate1, lblVrManagment, lblUserLogin, lblJobEmail, lblJobName})
        setErrorMark(caption, QString(), false);
    // All four validation flags are cleared along with the marks.
    storageInvalid = emailInvalid = loginInvalid = accountingInvalid = false;
    blockOptionSignals(false);
}

QHash<QString, QString> JobTab::collectValues()
{
    // collectedValues is rebuilt from scratch; an unavailable tab returns it empty.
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
        // An empty widget value adds no entry for that keyword.
        const QString value = widgetValue(it.value(), option);
        if (!value.isEmpty())
            collectedValues.insert(it.key(), value);
    }
    // JobDate is always written: false for Replace, and true for date and time.
    collectedValues.insert(jobDateKeyword, showsItem(cmbBxOverwrite, replaceItem)
                                               ? QStringLiteral("false")
                                               : QStringLiteral("true"));
    // Only the storage and accounting switches are in checkBoxButtons, so only their dependents
    // get off choices here.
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
    // Email is always written, with the address when notification is on and off otherwise. JobName
    // becomes off unless the Custom item shows.
    collectedValues.insert(QStringLiteral("Email"), chkButJobEmail->isChecked()
                                                        ? lnEditJobEmail->text()
                                                        : QStringLiteral("off"));
    if (!showsItem(cmbBxJobName, customNameItem))
        collectedValues.insert(jobNameKeyword, QStringLiteral("off"));
    return collectedValues;
}

QMultiHash<QString, QString> JobTab::extraSettings()
{
    // An unavailable tab writes no extra settings at all.
    if (!isAvailable())
        return {};
    JobStoredValues::Entered entered;
    entered.emailOn = chkButJobEmail->isChecked();
    entered.email = lnEditJobEmail->text();
    entered.customJobName = showsItem(cmbBxJobName, customNameItem);
    entered.jobName = lnEditJobName->text();
    entered.replaceJob = showsItem(cmbBxOverwrite, replaceItem);
    entered.storageOn = chkButSVCollate1->isChecked();
    // Storage fields are sent only while the switch is on, so switched-off secrets are not passed
    // on.
    if (entered.storageOn) {
        entered.storageChoice = storageChoice();
        entered.accessCode = lnEditJobStorage->text();
        entered.enhancedPrivatePrint = hasOption(enhancedPrivatePrintSwitch);
        if (entered.storageChoice == customBoxChoice)
            lnEditBoxNumber->setText(JobStoredValues::paddedBoxNumber(lnEditBoxNumber->text()));
        entered.boxNumber = lnEditBoxNumber->text();
        entered.boxPassword = lnEditBoxPassword->text();
    }
    entered.hasAccounting = hasOption(accountingKeyword);
    // A checked but disabled switch counts as off.
    entered.accountingOn = chkButVrManagment->isEnabled() && chkButVrManagment->isChecked();
    // The account ID follows the item shown, even when accounting is off;
    // JobStoredValues::settings receives accountingOn alongside it.
    if (showsItem(cmbBxVrManagment, specificIdItem))
        entered.accountId = lnEditAccountID->text();
    else if (showsItem(cmbBxVrManagment, listedIdItem))
        entered.accountId = cmbBxAccountID->currentText();
    entered.accountIds = accountIdList->ids();
    entered.loginOn = chkButUserLogin->isChecked();
    entered.userName = lnEditLoginUserName->text();
    entered.userPassword = lnEditLoginPassword->text();
    return JobStoredValues::settings(entered);
}

// ---------------------------------------------------------------------------
// Texts

void JobTab::retranslateUi()
{
    butAccountID->setText(tr("Account ID List"));
    // The list dialog retranslates its own texts.
    accountIdList->retranslateUi();
    lblJobName->setText(tr("Job name:"));
    lblAccesCodeLabel->setText(tr("Access code:"));
    lblBoxNumber->setText(tr("Box number") + QLatin1Char(':'));
    lblBoxPassword->setText(tr("Password") + QLatin1Char(':'));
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
    // Refilling left the job name box on Application defined, so this disables and empties the
    // custom name field. selectJobAccount then shows the typed ID field, since the first
    // accounting item is the specific ID.
    enableCustomJobNameSettings(cmbBxJobName->currentIndex());
    selectJobAccount();
}
