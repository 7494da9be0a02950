#pragma once

#include <QByteArray>
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QTextEdit;

// Asks whether usage data may be collected and keeps the answer in the
// global settings file of the per-user directory.
class TelemetryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TelemetryDialog(QWidget* parent = nullptr);

    // The privacy statement in the language of the system locale.
    static QString privacyPolicyText();
    // The privacy statement resource for a locale name ("fr_CA" -> French);
    // English for every language without a statement of its own.
    static QString policyResourceFor(const QString& localeName);
    // Whether an answer is stored: the global settings file is a regular
    // file of the user's own in the user's own folder. Never blocks.
    static bool hasStoredAnswer();
    // True when the global settings file holds "Telemetry=True", or when no
    // answer is stored (nothing decided yet: the first run offers Yes).
    static bool storedConsent();
    // Writes the consent line over the start of the global settings file
    // (the rest of a longer file stays) in one atomic replacement.
    static bool storeConsent(bool consent);

    // Checks Yes or No after the stored answer; exec() does this first.
    void preselectStoredAnswer();

public slots:
    int exec() override;
    void accept() override;

private:
    QLabel* introLabel;
    QLabel* noPersonalDataLabel;
    QLabel* policyLabel;
    QTextEdit* policyView;
    QRadioButton* yesButton;
    QRadioButton* noButton;
    QDialogButtonBox* buttonBox;
};
