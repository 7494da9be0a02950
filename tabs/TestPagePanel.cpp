/*
 * Builds the test page button, a menu action for the same command and a status line, and drives
 * test-page sends through a TestPageJob. printTestPage draws a PDF from the selected option set
 * and the window's merged settings and keeps the request number that send returns; sendFinished
 * and jobProgressed act only on signals carrying that number, so answers about an earlier page
 * change nothing. The phase (Idle, Sending, Sent, Failed), together with the last result and
 * progress, decides both whether the command is enabled and what the status line says. Every
 * change ends in showStatus, which also refits the label's height.
 */
#include "tabs/TestPagePanel.h"

#include "model/PrinterOptionSet.h"
#include "model/SettingsApplier.h"
#include "ui/TestPageDrawing.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TestPagePanel::TestPagePanel(QWidget* parent) : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);

    // The object name is the look-up key; screen readers hear the caption.
    printButton = new QPushButton(this);
    printButton->setObjectName(QStringLiteral("butTestPage"));
    printButton->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(printButton);
    row->addStretch(1);
    box->addLayout(row);

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("lblTestPageStatus"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    // Hidden until statusText() has something to say; showStatus() toggles it.
    status->hide();
    // A layout gives a wrapped text the height of a width guess: the line
    // takes the height its text needs at the width it got.
    status->installEventFilter(this);
    box->addWidget(status);

    printAction = new QAction(this);
    printAction->setObjectName(QStringLiteral("actTestPage"));

    testPageJob = new TestPageJob(this);
    connect(testPageJob, &TestPageJob::finished, this, &TestPagePanel::sendFinished);
    connect(testPageJob, &TestPageJob::progressed, this, &TestPagePanel::jobProgressed);
    connect(printButton, &QPushButton::clicked, this, &TestPagePanel::printTestPage);
    connect(printAction, &QAction::triggered, this, &TestPagePanel::printTestPage);

    // Sets the texts and also runs the first availability and status pass, so it has to come after
    // every widget and connection exists.
    retranslateUi();
}

void TestPagePanel::retranslateUi()
{
    printButton->setText(tr("Print Test Page"));
    printAction->setText(tr("Print Test Page"));
    updateAvailability();
    showStatus();
}

void TestPagePanel::setSettingsAllowed(bool allowed)
{
    settingsAllowed = allowed;
    updateAvailability();
}

QString TestPagePanel::disabledReason() const
{
    // The first failing check wins: with no printer selected and a conflict shown, the reason is
    // "Select a printer first."
    if (!PrinterOptionSet::currentOptionSet())
        return tr("Select a printer first.");
    if (!settingsAllowed)
        return tr("Some settings are in conflict; resolve them first.");
    // Only Sending disables the command; once an answer arrives (Sent or Failed) another page can
    // be sent while the status still tracks the last one.
    if (phase == Phase::Sending)
        return tr("A test page is being sent.");
    return QString();
}

void TestPagePanel::updateAvailability()
{
    const QString reason = disabledReason();
    const bool enabled = reason.isEmpty();
    printButton->setEnabled(enabled);
    printAction->setEnabled(enabled);
    // The reason is shown as the tabs show theirs: tool tip and description.
    printButton->setToolTip(reason);
    printButton->setAccessibleDescription(reason);
    // Unlike the button, whose tool tip is empty while enabled, the action falls back to its own
    // text.
    printAction->setToolTip(enabled ? printAction->text() : reason);
}

void TestPagePanel::printTestPage()
{
    // A shortcut or a menu may still reach here after the button went grey.
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set || !disabledReason().isEmpty())
        return;

    const QMultiHash<QString, QString> settings =
        settingsSource ? settingsSource() : QMultiHash<QString, QString>();
    TestPageDrawing::Content content;
    content.queueName = set->printerName();
    content.modelName = set->modelName();
    content.time = QDateTime::currentDateTime();
    content.options = SettingsApplier::ppdOptionValues(*set, settings);
    const QByteArray pdf = TestPageDrawing::pdf(content);

    queueName = content.queueName;
    // Result and progress are cleared before anything is shown, so a new page never reports the
    // state of the previous job.
    result = TestPageJob::Result();
    progress = TestPageJob::Progress();
    // A page that could not be drawn counts as a failed send with no error text, so the line reads
    // "The test page could not be sent."
    if (pdf.isEmpty()) {
        phase = Phase::Failed;
        result.outcome = TestPageJob::Outcome::Failed;
        showStatus();
        return;
    }
    phase = Phase::Sending;
    // The returned number identifies this send; answers about other numbers are dropped.
    request = testPageJob->send(queueName, tr("Test page"), content.options, pdf);
    updateAvailability();
    showStatus();
}

void TestPagePanel::sendFinished(const TestPageJob::Result& sent)
{
    if (sent.request != request)
        return;
    result = sent;
    // Any outcome other than Sent becomes Failed; statusText() then picks the message by outcome.
    phase = sent.outcome == TestPageJob::Outcome::Sent ? Phase::Sent : Phase::Failed;
    updateAvailability();
    showStatus();
}

void TestPagePanel::jobProgressed(const TestPageJob::Progress& changed)
{
    // Progress only counts after the send was confirmed; progress arriving while still Sending, or
    // after a failure, is dropped.
    if (changed.request != request || phase != Phase::Sent)
        return;
    progress = changed;
    showStatus();
}

void TestPagePanel::showStatus()
{
    const QString text = statusText();
    status->setText(text);
    status->setVisible(!text.isEmpty());
    fitStatusHeight();
}

void TestPagePanel::fitStatusHeight()
{
    // Exactly that height: the size hint of a wrapped label is made for a
    // narrower guess, and the layout would keep room for it. A label's
    // height for a width is never less than its minimum height, which is
    // let go first.
    const int fixed = status->minimumHeight();
    // Trace: a minimum of 40 is saved, cleared to 0 for the measurement, then put back, so a text
    // needing 18 at this width measures 18 and not 40.
    status->setMinimumHeight(0);
    const int height = status->heightForWidth(status->width());
    status->setMinimumHeight(fixed);
    // The check ends the loop through eventFilter(): setFixedHeight resizes the label, the resize
    // runs this again, and then minimum, maximum and measured height are equal, so nothing is set.
    // A non-positive measurement leaves the height alone.
    if (height > 0 && (fixed != height || status->maximumHeight() != height))
        status->setFixedHeight(height);
}

bool TestPagePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == status && event->type() == QEvent::Resize)
        fitStatusHeight();
    return QWidget::eventFilter(watched, event);
}

QString TestPagePanel::stateText() const
{
    using State = TestPageJob::State;
    // Until the first progress report the pause flag comes from the send's result.
    const bool paused =
        progress.state == State::Unknown ? result.queuePaused : progress.queuePaused;
    switch (progress.state) {
    case State::Unknown:
    case State::Pending:
        if (paused)
            return tr("The printer is paused: the job waits until it is resumed.");
        // Unknown and not paused gives no state text, so the line shows only "Test page sent (job
        // N)."
        return progress.state == State::Pending ? tr("Waiting to print.") : QString();
    case State::Held:
        return tr("Held: the job waits to be released.");
    case State::Processing:
        return tr("Printing.");
    case State::Stopped: {
        QString reason = progress.message;
        // The printer's message is preferred; otherwise the reasons are joined, e.g. {"a", "b"}
        // gives "Stopped: a, b".
        if (reason.isEmpty())
            reason = progress.reasons.join(QStringLiteral(", "));
        return reason.isEmpty() ? tr("Stopped.") : tr("Stopped: %1").arg(reason);
    }
    case State::Cancelled:
        return tr("Cancelled.");
    case State::Aborted:
        return tr("Aborted by the print system.");
    case State::Completed:
        return tr("Completed.");
    case State::Gone:
        return tr("Finished: the print system no longer lists the job.");
    }
    // Reached only for a value outside the listed states.
    return QString();
}

QString TestPagePanel::statusText() const
{
    using Outcome = TestPageJob::Outcome;
    switch (phase) {
    case Phase::Idle:
        return QString();
    case Phase::Sending:
        return tr("Sending the test page to %1...").arg(queueName);
    case Phase::Sent: {
        const QString sent = tr("Test page sent (job %1).").arg(result.jobId);
        const QString state = stateText();
        return state.isEmpty() ? sent : sent + QLatin1Char(' ') + state;
    }
    case Phase::Failed:
        break;
    }
    // Only the Failed phase gets here; the outcome picks the message, and Failed or Sent fall
    // through to the generic one with the error text when there is one.
    switch (result.outcome) {
    case Outcome::NotAccepting:
        return tr("The printer %1 does not accept jobs now; the test page was not sent.")
            .arg(queueName);
    case Outcome::NoSuchQueue:
        return tr("The printer %1 no longer exists; the test page was not sent.").arg(queueName);
    case Outcome::NoAnswer:
        return tr("The print system did not answer in time; the test page was not sent.");
    case Outcome::Failed:
    case Outcome::Sent:
        break;
    }
    if (result.error.isEmpty())
        return tr("The test page could not be sent.");
    return tr("The test page could not be sent: %1").arg(result.error);
}
