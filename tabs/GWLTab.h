#pragma once

#include "tabs/kcurl.h"
#include "ui/Tab.h"

#include <QHash>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SolButtonGroup;

// The "Gatewell" tab: the maker's network print-management service for the
// selected queue. The user switches it on, enters server, port, login user
// name and password and verifies them; the policies the server returns are
// marked on the synthetic policy options, whose constraints then take colour,
// toner-saving-off or one-sided printing away on the other tabs. While the
// service is on, OK, Apply and profile saving stay blocked until the entries
// as they stand have been verified.
class GWLTab : public Tab
{
    Q_OBJECT

public:
    explicit GWLTab(QWidget* parent, Building building = BuildNow);

    void setTabName() override;
    void createWidgets() override;
    QIcon tabIcon() const override;
    QIcon tabConstraintIcon() const override;
    bool isAvailable() const override;
    void refresh() override;
    QHash<QString, QString> collectValues() override;

    virtual void connectGatewellSignals();

    kcurl* client() const { return loginClient; }
    QHash<QString, QString> currentPolicies() const { return policies; }

signals:
    void colorchanged();

public slots:
    void verify();
    void markCustomConstraints() override;
    void toggleGWL();
    void toggleNotifications();
    void checkForChanges();
    // The outcome of login request number `request`; only the newest
    // request's outcome counts.
    void verifySuccess(QString message, quint64 request = 0);
    void verifyFailure(QString message, quint64 request = 0);
    void emit_colorchanged();

public:
    void loadGatewellSettings();
    void autoVerify();
    bool isStaleReply(const QString& message) const;
    bool readPolicies(const QString& body);
    void applyPolicies();
    void showVerifyResult(const QString& body);

protected:
    void build() override;

private:
    void enableEntries(bool on);
    void send(const QString& server, const QString& port, const QString& user,
              const QString& password, bool mayAsk);
    bool askTrust(const kcurl::CertificateQuestion& question);
    bool isNewest(quint64 request) const;
    static QString storedPassword(const QString& stored);

    SolButtonGroup* butGroupGWL = nullptr;
    QLabel* lblGWLServer = nullptr;
    QLineEdit* lnEditGWLServer = nullptr;
    QLabel* lblGWLPort = nullptr;
    QLineEdit* lnEditGWLPort = nullptr;
    QLabel* lblGWLUser = nullptr;
    QLineEdit* lnEditGWLUser = nullptr;
    QLabel* lblGWLPassword = nullptr;
    QLineEdit* lnEditGWLPassword = nullptr;
    QCheckBox* chkBxGWLConflict = nullptr;
    QRadioButton* rdButGWLContinue = nullptr;
    QRadioButton* rdButGWLCancel = nullptr;
    QPushButton* butGWLVerify = nullptr;

    kcurl* loginClient = nullptr;
    QHash<QString, QString> policies;
    // The newest login request (0 when none counts) and the password it
    // sent: its reply counts only while the password field still holds it.
    quint64 newestRequest = 0;
    QString newestPassword;
    bool settingsChanged = false;
    bool verifiedOn = false;
    QString lastServer;
    QString lastPort;
    QString lastUser;
    QString lastPassword;
    bool userInitiated = false;
    bool verifyOk = true;
    bool replyReceived = false;
    // The policies of the last successful verification, for switching the
    // service off and on again.
    QHash<QString, QString> verifiedPolicies;
};
