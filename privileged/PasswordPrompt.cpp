/*
 * Builds the password dialog, turns the chosen method into an argument list that runs the root
 * tool, and runs that list with the password on standard input. okButtonSlot drives one attempt:
 * drop sudo's cached credentials, run the tool, blank the password copies, report failure or emit
 * authorized(), drop the credentials again, then accept or reject. The static helpers keep no
 * state and work without a dialog.
 */
#include "privileged/PasswordPrompt.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// sudo waits a few seconds after a refused password; the tool itself may
// wait up to 30 s for lpadmin.
constexpr int kRootRunLimitMs = 120000;
// Limit for the "sudo -k" run in dropCachedCredentials, after which it is killed.
constexpr int kSudoResetLimitMs = 30000;

QString systemProgram(const QString& name)
{
    // Only the fixed system folders are searched, not PATH. When nothing is found the result is
    // "/usr/bin/" plus the name, which then fails to start in runPpdWriter.
    const QString found = QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/bin"), QStringLiteral("/bin"), QStringLiteral("/usr/sbin"),
               QStringLiteral("/sbin")});
    return found.isEmpty() ? QStringLiteral("/usr/bin/") + name : found;
}

} // namespace

PasswordPrompt::PasswordPrompt(SolDialog* mainDialog, const QString& queueName,
                               const QString& arguments)
    : QDialog(nullptr), m_mainDialog(mainDialog), m_queueName(queueName),
      m_arguments(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
{
    setWindowTitle(tr("Password Prompt"));
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto* label = new QLabel(tr("Please enter the root password."), this);
    methodCombo = new QComboBox(this);
    methodCombo->setAccessibleName(QStringLiteral("cmbBxMethod"));
    methodCombo->addItem(QStringLiteral("sudo"));
    methodCombo->addItem(QStringLiteral("su"));
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &PasswordPrompt::okButtonSlot);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setAccessibleName(QStringLiteral("lnEditPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData |
                                      Qt::ImhNoPredictiveText);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 1, 1, 1, 3, Qt::AlignCenter);
    layout->addWidget(methodCombo, 2, 1, 1, 1, Qt::AlignRight);
    layout->addWidget(passwordEdit, 2, 2, 1, 1, Qt::AlignLeft);
    layout->addWidget(okButton, 3, 2, 1, 1, Qt::AlignRight);
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    passwordEdit->setFocus();
}

PasswordPrompt::~PasswordPrompt()
{
    forgetPassword();
}

QString PasswordPrompt::toolPath()
{
    // Any non-empty value is used as it stands, without a check that the file exists.
    const QString overridden = qEnvironmentVariable("SOL_PPD_TOOL");
    if (!overridden.isEmpty())
        return overridden;
    // SOL_TOOL_DIR is a build-time string literal joined to the file name.
    return QStringLiteral(SOL_TOOL_DIR "/solPPDWrite_H");
}

QStringList PasswordPrompt::authorizationCommand(Method method, const QString& queueName,
                                                 const QStringList& arguments)
{
    QStringList command;
    if (method == Method::Sudo) {
        // -S: the password is the first line of standard input; -p "": no
        // prompt; -k: cached credentials are not used.
        command << systemProgram(QStringLiteral("sudo")) << QStringLiteral("-S")
                << QStringLiteral("-k") << QStringLiteral("-p") << QString()
                << QStringLiteral("--");
    } else {
        // su hands the words after the user name to root's shell, whose fixed
        // command runs them as one program with its arguments: "$0" is the
        // tool, "$@" the rest, and the shell interprets none of them.
        command << systemProgram(QStringLiteral("su")) << QStringLiteral("-c")
                << QStringLiteral("exec \"$0\" \"$@\"") << QStringLiteral("--")
                << QStringLiteral("root");
    }
    // Each entry stays one argument. Example for Sudo: sudo -S -k -p "" -- <tool> Office
    // Duplexer=True. For su the tool becomes "$0" and the rest "$@".
    command << toolPath() << queueName << arguments;
    return command;
}

int PasswordPrompt::runPpdWriter(const QString& password, Method method, const QString& queueName,
                                 const QStringList& arguments)
{
    // The command reads exactly the first line as the password.
    if (password.contains(QLatin1Char('\n')) || password.contains(QLatin1Char('\r')) ||
        password.contains(QChar(0)))
        return 1;

    QStringList command = authorizationCommand(method, queueName, arguments);
    QProcess process;
    // The first entry is the program, the rest its arguments; QProcess starts it directly, with no
    // shell.
    process.setProgram(command.takeFirst());
    process.setArguments(command);
    // The tool's output is discarded, so only the exit code reaches the caller.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted())
        return 1;

    QByteArray line = password.toUtf8();
    line.append('\n');
    process.write(line);
    // Overwrites this copy of the encoded password once it has been handed to write().
    line.fill('\0');
    // End of input, so a reader that wants more than the first line does not wait.
    process.closeWriteChannel();

    if (!process.waitForFinished(kRootRunLimitMs)) {
        process.kill();
        // Waits without a limit so the killed process is reaped before returning.
        process.waitForFinished();
        return 1;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return 1;
    // This is the tool's status (2 for refused arguments) or the authorising program's own
    // non-zero code, for example after a wrong password.
    return process.exitCode();
}

void PasswordPrompt::dropCachedCredentials()
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(systemProgram(QStringLiteral("sudo")), {QStringLiteral("-k")});
    // A process that never started needs no waiting.
    if (process.waitForStarted() && !process.waitForFinished(kSudoResetLimitMs)) {
        process.kill();
        process.waitForFinished();
    }
}

void PasswordPrompt::okButtonSlot()
{
    // Any text other than "su" selects sudo.
    const Method method =
        methodCombo->currentText() == QLatin1String("su") ? Method::Su : Method::Sudo;
    QString password = passwordEdit->text();

    // Dropped before and after the run, so no sudo timestamp outlives the attempt.
    dropCachedCredentials();
    const int status = runPpdWriter(password, method, m_queueName, m_arguments);
    // Overwrites this QString's characters with blanks.
    password.fill(QLatin1Char(' '));
    forgetPassword();

    // Every non-zero status, whatever its cause, shows the same message.
    if (status != 0) {
        QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Could not authorize."),
                        QMessageBox::Ok, this);
        box.exec();
    } else {
        // Emitted while the prompt is still open; connected slots run before accept() closes it.
        emit authorized();
    }

    dropCachedCredentials();
    if (status == 0)
        QDialog::accept();
    else
        QDialog::reject();
}

void PasswordPrompt::reject()
{
    // Escape or the close button also clears the field.
    forgetPassword();
    QDialog::reject();
}

void PasswordPrompt::forgetPassword()
{
    if (passwordEdit)
        passwordEdit->clear();
}
