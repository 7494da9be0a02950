/*
 * A settings tab for a print-policy login: an Off/On switch, server, port, user and password
 * entries, a policy-conflict notification choice and a Verify button. Verify, and refresh() for an
 * enabled stored setup, send a login through loginClient. Each reply counts only if it answers the
 * newest request and still matches the fields, and its policies (colour, toner saving, duplex) are
 * marked into the current option set. The baseline fields (last*, verifiedOn) and the flags
 * settingsChanged, replyReceived and verifyOk feed markCustomConstraints(), which decides the
 * error mark. collectValues() writes the stored keys back, with the password encrypted.
 */
#include "tabs/GWLTab.h"

#include "model/CredentialCipher.h"
#include "model/GatewellReply.h"
#include "model/PrinterOptionSet.h"
#include "tabs/ChoiceButtonNames.h"
#include "tabs/kcurl.h"
#include "ui/IconCache.h"
#include "ui/SolButtonGroup.h"
#include "ui/SpokenName.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace {

// Option keywords in the current PrinterOptionSet; toggleKeyword also keys the switch in
// optionWidgets.
const QString toggleKeyword = QStringLiteral("GWLToggle");
const QString colorKeyword = QStringLiteral("GWLColorMode");
const QString tonerKeyword = QStringLiteral("GWLTonerlite");
const QString duplexKeyword = QStringLiteral("GWLDuplex");
const QString on = QStringLiteral("On");
const QString off = QStringLiteral("Off");
const QString title = QStringLiteral("Gatewell");

// Does nothing when no printer option set is current, so callers need not check.
void markChoice(const QString& keyword, const QString& choice)
{
    if (PrinterOptionSet* set = PrinterOptionSet::currentOptionSet())
        set->markOptionChoice(keyword, choice);
}

// The validator is parented to the edit and goes away with it; every pattern allows an empty
// field.
QLineEdit* lineEdit(QWidget* parent, const QString& name, const QString& pattern)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    Tab::refuseLineBreaks(edit);
    return edit;
}

// Object names are the look-up keys; screen readers hear the caption.
QLabel* label(QWidget* parent, const QString& name, const QString& text, QWidget* control)
{
    auto* caption = new QLabel(text + QLatin1Char(':'), parent);
    caption->setObjectName(name);
    SpokenName::link(caption, control);
    return caption;
}

// Modal: returns only once the user has pressed Ok.
void showBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

// buildWhen() either builds now or defers build() according to `building`.
GWLTab::GWLTab(QWidget* parent, Building building) : Tab(parent)
{
    // The strip shows the title before the widgets are made.
    setTabName();
    buildWhen(building);
}

// createWidgets() must run before the signals are connected and the widgets placed, since both use
// the pointers it sets.
void GWLTab::build()
{
    createWidgets();
    connectGatewellSignals();
    name = title;

    // Columns 0 to 9 hold the widgets; the stretch on column 10 and row 15 keeps them packed to
    // the top left.
    auto* grid = new QGridLayout(this);
    grid->addWidget(butGroupGWL, 0, 0, 1, 4);
    grid->addWidget(lblGWLServer, 1, 0, 1, 6);
    grid->addWidget(lnEditGWLServer, 2, 0, 1, 6);
    grid->addWidget(lblGWLPort, 1, 7, 1, 3);
    grid->addWidget(lnEditGWLPort, 2, 7, 1, 3);
    grid->addWidget(lblGWLUser, 3, 0, 1, 10);
    grid->addWidget(lnEditGWLUser, 4, 0, 1, 10);
    grid->addWidget(lblGWLPassword, 5, 0, 1, 10);
    grid->addWidget(lnEditGWLPassword, 6, 0, 1, 10);
    grid->addWidget(chkBxGWLConflict, 7, 0, 1, 5);
    grid->addWidget(rdButGWLContinue, 8, 1, 1, 3);
    grid->addWidget(rdButGWLCancel, 9, 1, 1, 3);
    grid->addWidget(butGWLVerify, 10, 0, 1, 2);
    grid->setColumnStretch(10, 1);
    grid->setRowStretch(15, 1);
}

void GWLTab::setTabName()
{
    name = title;
}

void GWLTab::createWidgets()
{
    // Index 0 is Off and index 1 is On; every check of the switch state in this file compares
    // checkedIndex() with these indices.
    butGroupGWL = new SolButtonGroup(this, QStringLiteral("Gatewell:"));
    butGroupGWL->setObjectName(QStringLiteral("butGroupGWL"));
    ChoiceButtonNames::addButton(butGroupGWL, tr("Off"), off, QStringLiteral(":/icons/gwl-off"));
    ChoiceButtonNames::addButton(butGroupGWL, tr("On"), on, QStringLiteral(":/icons/gwl-on"));
    butGroupGWL->setButtonKeyword(0, off);
    butGroupGWL->setButtonKeyword(1, on);
    butGroupGWL->setButton(0);

    // Any run of up to 260 non-blank characters; no host name syntax is checked.
    lnEditGWLServer =
        lineEdit(this, QStringLiteral("lnEditGWLServer"), QStringLiteral("\\S{0,260}"));
    lblGWLServer = label(this, QStringLiteral("lblGWLServer"), tr("Server"), lnEditGWLServer);
    // Up to 16 digits; the port's numeric range is not checked.
    lnEditGWLPort = lineEdit(this, QStringLiteral("lnEditGWLPort"), QStringLiteral("[0-9]{0,16}"));
    lblGWLPort = label(this, QStringLiteral("lblGWLPort"), tr("Port"), lnEditGWLPort);
    // A word character first, then word characters and blanks: 64 at most.
    lnEditGWLUser =
        lineEdit(this, QStringLiteral("lnEditGWLUser"), QStringLiteral("[\\w][\\w ]{0,63}"));
    lblGWLUser = label(this, QStringLiteral("lblGWLUser"), tr("Login user name"), lnEditGWLUser);
    // Any characters but a line break, up to 64; shown masked.
    lnEditGWLPassword =
        lineEdit(this, QStringLiteral("lnEditGWLPassword"), QStringLiteral(".{0,64}"));
    lblGWLPassword =
        label(this, QStringLiteral("lblGWLPassword"), tr("Password"), lnEditGWLPassword);
    lnEditGWLPassword->setEchoMode(QLineEdit::Password);

    chkBxGWLConflict =
        new QCheckBox(tr("No notifications for policy conflicts") + QLatin1Char(':'), this);
    chkBxGWLConflict->setObjectName(QStringLiteral("chkBxGWLConflict"));
    rdButGWLContinue = new QRadioButton(tr("Continue printing"), this);
    rdButGWLContinue->setObjectName(QStringLiteral("rdButGWLContinue"));
    rdButGWLCancel = new QRadioButton(tr("Cancel printing"), this);
    rdButGWLCancel->setObjectName(QStringLiteral("rdButGWLCancel"));
    butGWLVerify = new QPushButton(tr("Verify"), this);
    butGWLVerify->setObjectName(QStringLiteral("butGWLVerify"));

    for (QWidget* widget :
         {static_cast<QWidget*>(lnEditGWLServer), static_cast<QWidget*>(lnEditGWLPort),
          static_cast<QWidget*>(lnEditGWLUser), static_cast<QWidget*>(lnEditGWLPassword),
          static_cast<QWidget*>(chkBxGWLConflict), static_cast<QWidget*>(rdButGWLContinue),
          static_cast<QWidget*>(rdButGWLCancel)})
        registerSignalWidget(widget);

    // Lets the generic Tab code treat the switch as the GWLToggle option's widget.
    optionWidgets.insert(toggleKeyword, butGroupGWL);

    // Parented to the tab so it is deleted with it; certificate questions from the client are
    // answered by askTrust(), which may show a dialog.
    loginClient = new kcurl;
    loginClient->setParent(this);
    loginClient->confirmCertificate = [this](const kcurl::CertificateQuestion& question) {
        return askTrust(question);
    };
    // Until a reply says otherwise, all three policies are off.
    policies = {{colorKeyword, off}, {tonerKeyword, off}, {duplexKeyword, off}};
    // The entries stay disabled until the switch is turned on (toggleGWL or loadGatewellSettings).
    enableEntries(false);
}

void GWLTab::connectGatewellSignals()
{
    connect(butGroupGWL, qOverload<int>(&SolButtonGroup::buttonClicked), this, &GWLTab::toggleGWL);
    connectOptionWidgets();
    connect(butGWLVerify, &QPushButton::clicked, this, &GWLTab::verify);
    connect(chkBxGWLConflict, &QCheckBox::clicked, this, &GWLTab::toggleNotifications);
    // UniqueConnection keeps a second call of this method from connecting the reply handlers
    // twice.
    connect(loginClient, &kcurl::messageReady, this, &GWLTab::verifySuccess, Qt::UniqueConnection);
    connect(loginClient, &kcurl::errorReady, this, &GWLTab::verifyFailure, Qt::UniqueConnection);
    requestPassOn(loginClient, SIGNAL(messageReady(QString, quint64)));
    requestPassOn(loginClient, SIGNAL(errorReady(QString, quint64)));
    for (QLineEdit* edit : {lnEditGWLServer, lnEditGWLPort, lnEditGWLUser, lnEditGWLPassword})
        requestPassOn(edit, SIGNAL(textEdited(QString)));
    // The main dialog connects colorchanged() to its colour-mode handling.
}

QIcon GWLTab::tabIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-gwl"));
}

QIcon GWLTab::tabConstraintIcon() const
{
    return IconCache::icon(QStringLiteral(":/icons/tab-gwl-constraint"));
}

// Unavailable with no current option set, or with one that uses the SPSL filter.
bool GWLTab::isAvailable() const
{
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set && !set->usesSpslFilter();
}

// Option signals are blocked so the programmatic loads do not run the click handlers. Then the
// request state is reset, a silent login is sent for an enabled stored setup, and the policies
// held at that point, reset to off by autoVerify(), are marked.
void GWLTab::refresh()
{
    Tab::refresh();
    blockOptionSignals(true);
    loadGatewellSettings();
    replyReceived = false;
    // Requests for the previous queue or profile no longer count.
    newestRequest = 0;
    newestPassword.clear();
    autoVerify();
    applyPolicies();
    blockOptionSignals(false);
}

// Reverses collectValues(): decrypts, then turns each doubled backslash back into one. Example:
// the field "a\b" is saved encrypted as "a\\b" and comes back as "a\b". An empty stored value
// stays empty without decrypting.
QString GWLTab::storedPassword(const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    QString password = QString::fromUtf8(CredentialCipher::decryptCredential(stored));
    password.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return password;
}

// The switch group itself is not in the list, so it always stays usable.
void GWLTab::enableEntries(bool enabled)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(lblGWLServer), static_cast<QWidget*>(lnEditGWLServer),
          static_cast<QWidget*>(lblGWLPort), static_cast<QWidget*>(lnEditGWLPort),
          static_cast<QWidget*>(lblGWLUser), static_cast<QWidget*>(lnEditGWLUser),
          static_cast<QWidget*>(lblGWLPassword), static_cast<QWidget*>(lnEditGWLPassword),
          static_cast<QWidget*>(chkBxGWLConflict), static_cast<QWidget*>(rdButGWLContinue),
          static_cast<QWidget*>(rdButGWLCancel), static_cast<QWidget*>(butGWLVerify)})
        widget->setEnabled(enabled);
}

// Only the exact stored value "ON" counts as enabled; anything else, including a missing key,
// gives Off.
void GWLTab::loadGatewellSettings()
{
    const QString enabled = storedValue(QStringLiteral("GWL_enabled"));
    const QString notify = storedValue(QStringLiteral("GWL_notify"));
    const QString blocking = storedValue(QStringLiteral("GWL_blocking"));
    butGroupGWL->setButton(enabled == QLatin1String("ON") ? 1 : 0);
    // The last* values and verifiedOn become the baseline checkForChanges() compares the fields
    // with.
    verifiedOn = enabled == QLatin1String("ON");
    lastServer = storedValue(QStringLiteral("GWL_server"));
    lastPort = storedValue(QStringLiteral("GWL_port"));
    lastUser = storedValue(QStringLiteral("GWL_username"));
    lastPassword = storedPassword(storedValue(QStringLiteral("GWL_password")));
    lnEditGWLServer->setText(lastServer);
    lnEditGWLPort->setText(lastPort);
    lnEditGWLUser->setText(lastUser);
    lnEditGWLPassword->setText(lastPassword);
    chkBxGWLConflict->setChecked(notify == QLatin1String("ON"));
    // A blocking value that is neither "OFF" nor "ON" leaves the radio buttons as they were.
    if (blocking == QLatin1String("OFF"))
        rdButGWLContinue->setChecked(true);
    else if (blocking == QLatin1String("ON"))
        rdButGWLCancel->setChecked(true);

    const bool isOn = butGroupGWL->checkedIndex() == 1;
    enableEntries(isOn);
    markChoice(toggleKeyword, isOn ? on : off);
    // An enabled setup with no port gets 9094.
    if (isOn && lnEditGWLPort->text().isEmpty())
        lnEditGWLPort->setText(QStringLiteral("9094"));
    if (!isOn) {
        markChoice(colorKeyword, off);
        markChoice(tonerKeyword, off);
        markChoice(duplexKeyword, off);
    }
    // Brings the radio buttons' enabled state in line with the loaded check box.
    toggleNotifications();
}

// The password is kept so isStaleReply() can tell whether the field still holds what was sent; the
// returned id replaces any earlier one, so replies to older requests fail isNewest().
void GWLTab::send(const QString& server, const QString& port, const QString& user,
                  const QString& password, bool mayAsk)
{
    const QString baseUrl = QStringLiteral("https://") + server + QLatin1Char(':') + port;
    newestPassword = password;
    newestRequest = loginClient->postLogin(baseUrl, user, password, mayAsk);
}

// Uses the stored values, not the fields, and sends with mayAsk false; userInitiated false keeps a
// successful result silent in showVerifyResult().
void GWLTab::autoVerify()
{
    const QString enabled = storedValue(QStringLiteral("GWL_enabled"));
    userInitiated = false;
    if (enabled == QLatin1String("ON")) {
        verifyOk = false;
        // Never asks about a certificate: only a trusted or remembered one goes through.
        send(storedValue(QStringLiteral("GWL_server")), storedValue(QStringLiteral("GWL_port")),
             storedValue(QStringLiteral("GWL_username")),
             storedPassword(storedValue(QStringLiteral("GWL_password"))), false);
    }
    policies = {{colorKeyword, off}, {tonerKeyword, off}, {duplexKeyword, off}};
}

// A click on the switch resets the notification choice to checked with Continue, whatever was
// loaded.
void GWLTab::toggleGWL()
{
    const bool isOn = butGroupGWL->checkedIndex() == 1;
    enableEntries(isOn);
    markChoice(toggleKeyword, isOn ? on : off);
    chkBxGWLConflict->setChecked(true);
    rdButGWLContinue->setChecked(true);
    if (isOn && lnEditGWLPort->text().isEmpty())
        lnEditGWLPort->setText(QStringLiteral("9094"));
    if (!isOn) {
        markChoice(colorKeyword, off);
        markChoice(tonerKeyword, off);
        markChoice(duplexKeyword, off);
    } else {
        // Back on with the entries last verified: their policies hold again.
        checkForChanges();
        // Policies are marked again only if the entries match the last successful verification and
        // its reply was received.
        if (!settingsChanged && verifyOk && replyReceived)
            applyPolicies();
    }
    toggleNotifications();
}

// The radio buttons are usable only with the check box ticked and the switch on; otherwise
// Continue is forced, so collectValues() reports blocking OFF.
void GWLTab::toggleNotifications()
{
    const bool free = chkBxGWLConflict->isChecked() && butGroupGWL->checkedIndex() == 1;
    rdButGWLContinue->setEnabled(free);
    rdButGWLCancel->setEnabled(free);
    if (!free)
        rdButGWLContinue->setChecked(true);
}

// mayAsk true lets the client ask about an untrusted certificate through askTrust().
void GWLTab::verify()
{
    userInitiated = true;
    verifyOk = false;
    send(lnEditGWLServer->text(), lnEditGWLPort->text(), lnEditGWLUser->text(),
         lnEditGWLPassword->text(), true);
}

// A reply whose origin cannot be read is not treated as stale; one for another server, port or
// user is.
bool GWLTab::isStaleReply(const QString& message) const
{
    GatewellReply::Origin origin;
    if (!GatewellReply::readOrigin(message, &origin))
        return false;
    if (origin.server != lnEditGWLServer->text() || origin.port != lnEditGWLPort->text() ||
        origin.user != lnEditGWLUser->text())
        return true;
    // The password is no part of the tag: the one the newest request sent
    // must still be the one in the field.
    return newestPassword != lnEditGWLPassword->text();
}

// Zero is never newest, and the handlers reset newestRequest to 0, so a second reply for the same
// id is ignored.
bool GWLTab::isNewest(quint64 request) const
{
    return request != 0 && request == newestRequest;
}

void GWLTab::verifySuccess(QString message, quint64 request)
{
    if (!isNewest(request) || isStaleReply(message))
        return;
    newestRequest = 0;
    // Non-greedy and across line breaks, so "<b>x</b>" leaves "x" and a tag spanning lines is
    // removed whole.
    static const QRegularExpression tags(QStringLiteral("<.*?>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString body = QString(message).remove(tags);
    // A refused login never counts, whatever else the reply holds.
    verifyOk = GatewellReply::verifies(body, &policies);
    // The policies are marked whatever the outcome; GatewellReply::verifies() decides them.
    replyReceived = true;
    applyPolicies();
    // Only a success moves the baseline: the fields now count as verified and unchanged.
    if (verifyOk) {
        settingsChanged = false;
        verifiedOn = butGroupGWL->isEnabled();
        lastServer = lnEditGWLServer->text();
        lastPort = lnEditGWLPort->text();
        lastUser = lnEditGWLUser->text();
        lastPassword = lnEditGWLPassword->text();
        verifiedPolicies = policies;
    }
    showVerifyResult(body);
}

bool GWLTab::readPolicies(const QString& body)
{
    return GatewellReply::readPolicies(body, &policies);
}

// Marks only the keys present in policies; colour On also tells the main dialog through
// colorchanged().
void GWLTab::applyPolicies()
{
    if (!PrinterOptionSet::currentOptionSet())
        return;
    if (policies.contains(colorKeyword)) {
        markChoice(colorKeyword, policies.value(colorKeyword));
        if (policies.value(colorKeyword) == on)
            emit_colorchanged();
    }
    if (policies.contains(tonerKeyword))
        markChoice(tonerKeyword, policies.value(tonerKeyword));
    if (policies.contains(duplexKeyword))
        markChoice(duplexKeyword, policies.value(duplexKeyword));
}

// Later checks override earlier ones: a refused login beats the permission message, which beats
// success. After an automatic check the box appears only for a known outcome other than success;
// after Verify it always appears, with the unspecified text if no case matched.
void GWLTab::showVerifyResult(const QString& body)
{
    const QString unspecified = QStringLiteral("An unspecified error occured.");
    QString text = unspecified;
    // The text follows the verification: success only when it succeeded.
    if (verifyOk && userInitiated)
        text = tr("Server and user credentials have been authenticated and policies have been "
                  "applied.") +
               QStringLiteral("\n\n") +
               tr("Credentials and policies will be checked again during printing.") +
               QLatin1Char('\n');
    if (body.contains(QLatin1String("\"JE.MonoPrint\":\"ON\"")))
        text = tr("You do not have permission to print.");
    if (GatewellReply::refusesLogin(body))
        text = tr("Login failed. The user name or password you entered is incorrect.");
    if (text != unspecified || userInitiated)
        showBox(text);
}

// Failed connections are shown even after an automatic check; replyReceived false makes
// markCustomConstraints() report that the server could not be reached.
void GWLTab::verifyFailure(QString message, quint64 request)
{
    if (!isNewest(request) || isStaleReply(message))
        return;
    newestRequest = 0;
    replyReceived = false;
    applyPolicies();
    showBox(tr("Unable to connect to the server."));
}

// Returns true only when the user pressed Yes; a certificate the client says may not be trusted is
// reported and refused without a choice.
bool GWLTab::askTrust(const kcurl::CertificateQuestion& question)
{
    // An IPv6 address is shown as in an address: in brackets before the port.
    const QString host = question.server.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + question.server + QLatin1Char(']')
                             : question.server;
    const QString where = host + QLatin1Char(':') + QString::number(question.port);
    QString text;
    if (!question.mayTrust)
        text = tr("The certificate of %1 cannot be trusted.").arg(where);
    else if (question.changed)
        text = tr("The certificate of %1 has changed since you trusted it.").arg(where);
    else
        text = tr("The system does not trust the certificate of %1.").arg(where);
    // Why, each reason once, in a fixed order.
    QStringList reasons;
    // Each message appears once, in the order its first problem appears. Example: expired, host
    // mismatch, expired gives two lines.
    auto add = [&reasons](const QString& reason) {
        if (!reasons.contains(reason))
            reasons.append(reason);
    };
    for (QSslError::SslError problem : question.problems) {
        switch (problem) {
        case QSslError::CertificateExpired:
            add(tr("The certificate has expired."));
            break;
        case QSslError::CertificateNotYetValid:
            add(tr("The certificate is not valid yet."));
            break;
        case QSslError::HostNameMismatch:
            add(tr("The certificate was issued for another host name."));
            break;
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
            add(tr("The certificate is self-signed."));
            break;
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
            add(tr("The certificate was issued by an authority the system does not know."));
            break;
        // Any other SSL problem gets the general message.
        default:
            add(tr("The certificate is not valid."));
            break;
        }
    }
    for (const QString& reason : qAsConst(reasons))
        text += QLatin1Char('\n') + reason;
    text += QStringLiteral("\n\n") + tr("SHA-256 fingerprint:") + QLatin1Char('\n') +
            question.fingerprint;
    if (!question.mayTrust) {
        // Told, never offered: such a certificate is not pinned.
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box.exec();
        return false;
    }
    text += QStringLiteral("\n\n") +
            tr("Trust this certificate for this server and port? Compare the fingerprint with "
               "the one your administrator gave you.");
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No);
    // No is the default, so pressing Enter does not trust the certificate.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Any difference between the switch group's enabled state or the four fields and the baseline
// counts as a change that needs Verify.
void GWLTab::checkForChanges()
{
    settingsChanged = butGroupGWL->isEnabled() != verifiedOn ||
                      lnEditGWLServer->text() != lastServer || lnEditGWLPort->text() != lastPort ||
                      lnEditGWLUser->text() != lastUser ||
                      lnEditGWLPassword->text() != lastPassword;
}

// With the switch on, Verify stays disabled until all four fields are filled. Then the mark
// reports, in this order, unverified changes, no reply, or a refused login, and clears only after
// a successful verification. With the switch off the mark is cleared.
void GWLTab::markCustomConstraints()
{
    checkForChanges();
    constraintShown = true;
    if (butGroupGWL->checkedIndex() == 1) {
        butGWLVerify->setEnabled(false);
        if (lnEditGWLServer->text().isEmpty() || lnEditGWLPort->text().isEmpty() ||
            lnEditGWLUser->text().isEmpty() || lnEditGWLPassword->text().isEmpty()) {
            setErrorMark(butGroupGWL,
                         tr("Server, Port, and Login user information must be filled out."), true);
            return;
        }
        butGWLVerify->setEnabled(true);
        if (settingsChanged) {
            setErrorMark(butGroupGWL, tr("You must click Verify after making changes."), true);
        } else if (!replyReceived) {
            setErrorMark(butGroupGWL, tr("Unable to connect to the server."), true);
        } else if (verifyOk) {
            setErrorMark(butGroupGWL, QString(), false);
            constraintShown = false;
        } else {
            setErrorMark(butGroupGWL,
                         tr("Login failed. The user name or password you entered is incorrect."),
                         true);
        }
        return;
    }
    setErrorMark(butGroupGWL, QString(), false);
    constraintShown = false;
}

QHash<QString, QString> GWLTab::collectValues()
{
    collectedValues.clear();
    // Any index but 0 counts as on.
    const bool isOn = butGroupGWL->checkedIndex() != 0;
    const QString yes = QStringLiteral("ON");
    const QString no = QStringLiteral("OFF");
    collectedValues.insert(QStringLiteral("GWL_enabled"), isOn ? yes : no);
    collectedValues.insert(QStringLiteral("GWL_notify"), chkBxGWLConflict->isChecked() ? yes : no);
    collectedValues.insert(QStringLiteral("GWL_server"), lnEditGWLServer->text());
    collectedValues.insert(QStringLiteral("GWL_blocking"),
                           chkBxGWLConflict->isChecked() && rdButGWLCancel->isChecked() ? yes : no);
    collectedValues.insert(QStringLiteral("GWL_port"), lnEditGWLPort->text());
    collectedValues.insert(QStringLiteral("GWL_username"), lnEditGWLUser->text());
    QString password;
    // The password is stored only while the switch is on; off stores an empty value, which
    // storedPassword() reads back as empty.
    if (isOn) {
        QString doubled = lnEditGWLPassword->text();
        // Backslashes are doubled before encryption; storedPassword() undoes this after
        // decryption.
        doubled.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        password = CredentialCipher::encryptCredential(doubled.toUtf8());
    }
    collectedValues.insert(QStringLiteral("GWL_password"), password);
    return collectedValues;
}

void GWLTab::emit_colorchanged()
{
    emit colorchanged();
}
