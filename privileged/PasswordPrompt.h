#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class SolDialog;

// Asks for the password that lets the panel run its root tool, which writes
// the changed installable options into the queue's PPD. The password goes
// into the authorisation command's standard input and nowhere else; the queue
// name and the option words reach the tool as separate arguments that no
// shell reads.
//
// After the tool succeeded the prompt emits authorized(): the main dialog
// then writes the ordinary settings and reports the result. Whatever the
// outcome of OK, the prompt closes itself (accepted on success, rejected
// otherwise).
class PasswordPrompt : public QDialog
{
    Q_OBJECT

public:
    // How the tool is run as root: through "sudo" or "su".
    enum class Method
    {
        Sudo,
        Su
    };

    // arguments: the installable option settings as Apply builds them,
    // keyword=choice words each followed by a blank.
    PasswordPrompt(SolDialog* mainDialog, const QString& queueName, const QString& arguments);
    ~PasswordPrompt() override;

    SolDialog* mainDialog() const { return m_mainDialog; }

    // Runs the root tool for the queue with the given option words as root,
    // authorised by the password; returns its exit status (0 = success). A
    // command that cannot be started, does not finish or ends by a signal
    // gives 1, and so does a password with a line break in it (only its first
    // line would be read).
    static int runPpdWriter(const QString& password, Method method, const QString& queueName,
                            const QStringList& arguments);
    // The root tool: SOL_PPD_TOOL when set, else the installed one.
    static QString toolPath();
    // The program and arguments that run the tool as root; the password is
    // not part of them.
    static QStringList authorizationCommand(Method method, const QString& queueName,
                                            const QStringList& arguments);
    // Drops cached sudo credentials, so that every attempt asks again.
    static void dropCachedCredentials();

signals:
    // The root tool updated the PPD.
    void authorized();

public slots:
    void okButtonSlot();
    void reject() override;

private:
    void forgetPassword();

    QLineEdit* passwordEdit = nullptr;
    QComboBox* methodCombo = nullptr;
    SolDialog* m_mainDialog = nullptr; // not owned
    QString m_queueName;
    QStringList m_arguments;
};
