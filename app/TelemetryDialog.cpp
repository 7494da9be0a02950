/*
 * Asks the consent question beside the privacy statement in the system language, and keeps the
 * answer as one line at the start of the global settings file. storedConsent reads that file only
 * when readOwnFile accepts it and otherwise defaults to Yes. storeConsent lays the new line over
 * the old content and replaces the file atomically. exec preselects a radio button from the stored
 * answer before the dialog runs, and accept stores the checked answer and warns only when the path
 * belongs to someone else.
 */
#include "app/TelemetryDialog.h"

#include "app/Startup.h"
#include "model/UserSettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

// The two lines differ by one byte (15 and 16), which decides how much old content storeConsent
// keeps.
static const char kConsentTrue[] = "Telemetry=True\n";
static const char kConsentFalse[] = "Telemetry=False\n";

// Creates only the last path level, since it uses mkdir rather than mkpath.
static void createUserDirectory()
{
    const QString directory = UserSettings::userDirectory();
    if (!QDir(directory).exists())
        QDir().mkdir(directory);
}

TelemetryDialog::TelemetryDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Data Collection"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(650, 450);

    introLabel = new QLabel(
        tr("We ask you to help improve our application and/or products by providing usage "
           "information."),
        this);
    introLabel->setObjectName(QStringLiteral("introLabel"));
    introLabel->setWordWrap(true);

    noPersonalDataLabel = new QLabel(this);
    noPersonalDataLabel->setObjectName(QStringLiteral("noPersonalDataLabel"));
    noPersonalDataLabel->setTextFormat(Qt::RichText);
    noPersonalDataLabel->setWordWrap(true);
    // The translation is escaped before being wrapped in bold, so a "<" in a translated sentence
    // shows as text.
    noPersonalDataLabel->setText(
        QStringLiteral("<b>%1</b>")
            .arg(tr("The application DOES NOT collect any personal data.").toHtmlEscaped()));

    auto* gap = new QSpacerItem(25, 25, QSizePolicy::Expanding, QSizePolicy::Fixed);

    policyLabel = new QLabel(
        tr("Regarding data collection, please read the PRIVACY POLICY as follows."), this);
    policyLabel->setObjectName(QStringLiteral("policyLabel"));
    policyLabel->setWordWrap(true);

    policyView = new QTextEdit(this);
    policyView->setObjectName(QStringLiteral("policyView"));
    policyView->setReadOnly(true);
    policyView->setAutoFormatting(QTextEdit::AutoNone);
    // An empty string, returned when the resource is missing, leaves the view blank.
    policyView->setText(privacyPolicyText());
    // The caption above names the policy text for screen readers.
    policyLabel->setBuddy(policyView);

    yesButton = new QRadioButton(tr("Yes, I want to help improve your products"), this);
    yesButton->setObjectName(QStringLiteral("yesButton"));
    noButton = new QRadioButton(tr("No, I do not wish to take part in this feature"), this);
    noButton->setObjectName(QStringLiteral("noButton"));

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introLabel);
    layout->addWidget(noPersonalDataLabel);
    layout->addItem(gap);
    layout->addWidget(policyLabel);
    layout->addWidget(policyView);
    layout->addWidget(yesButton);
    layout->addWidget(noButton);
    layout->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &TelemetryDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TelemetryDialog::policyResourceFor(const QString& localeName)
{
    // "de_AT" gives ":/strings/policy_de", while "en_US" and "ja_JP" both get ":/strings/policy".
    static const char* const translated[] = {"fr", "de", "it", "pt", "es"};
    const QString language = Startup::languageOf(localeName);
    for (const char* code : translated) {
        if (language == QLatin1String(code))
            return QStringLiteral(":/strings/policy_") + language;
    }
    return QStringLiteral(":/strings/policy");
}

QString TelemetryDialog::privacyPolicyText()
{
    QFile file(policyResourceFor(QLocale::system().name()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool TelemetryDialog::hasStoredAnswer()
{
    QByteArray content;
    // Only whether the read succeeds matters here; the content is discarded.
    return UserSettings::readOwnFile(UserSettings::globalSettingsPath(), &content);
}

bool TelemetryDialog::storedConsent()
{
    createUserDirectory();
    // Only a file of the user's own holds an answer: anybody can create the
    // user's folder first, and a FIFO or device is never waited for or read.
    QByteArray content;
    if (!UserSettings::readOwnFile(UserSettings::globalSettingsPath(), &content))
        return true;
    // Cutting at the first NUL means "Telemetry=False\n\0Telemetry=True" counts as no consent.
    const int end = content.indexOf('\0');
    if (end >= 0)
        content.truncate(end);
    // The text may appear anywhere before the cut, not only at the start of the first line.
    return QString::fromUtf8(content).contains(QLatin1String("Telemetry=True"));
}

bool TelemetryDialog::storeConsent(bool consent)
{
    const QByteArray line(consent ? kConsentTrue : kConsentFalse);
    createUserDirectory();

    // The line replaces the start of the file; whatever a longer earlier
    // content had beyond it stays (after "Telemetry=False\n" a True line
    // leaves an empty line behind). A file that exists but cannot be read
    // is left alone rather than replaced by a guess.
    const QString path = UserSettings::globalSettingsPath();
    QByteArray content = line;
    QByteArray old;
    // An old content no longer than the new line is dropped entirely, so a 15-byte True line
    // replaced by the 16-byte False line leaves only the False line.
    if (UserSettings::readOwnFile(path, &old)) {
        if (old.size() > line.size())
            content += old.mid(line.size());
    } else if (QFileInfo(path).exists() || QFileInfo(path).isSymLink()) {
        return false;
    }
    return UserSettings::writeFileAtomically(path, content);
}

void TelemetryDialog::preselectStoredAnswer()
{
    if (storedConsent())
        yesButton->setChecked(true);
    else
        noButton->setChecked(true);
}

int TelemetryDialog::exec()
{
    // Done on every exec, so a reopened dialog reflects the file rather than the last click.
    preselectStoredAnswer();
    return QDialog::exec();
}

void TelemetryDialog::accept()
{
    const QString path = UserSettings::globalSettingsPath();
    // Someone else's folder or file: the answer cannot be kept, and the user
    // is told why instead of being asked again at every start in silence.
    if (!storeConsent(yesButton->isChecked()) && UserSettings::isForeign(path)) {
        QMessageBox::warning(
            this, tr("Error"),
            tr("Your answer could not be saved: %1 does not belong to you. Please ask your "
               "administrator to remove it.")
                .arg(QDir::toNativeSeparators(
                    UserSettings::isTrustedLocation(path) ? path : UserSettings::userDirectory())));
    }
    // Runs even after a failed save, so the dialog never stays open on a write error.
    QDialog::accept();
}
