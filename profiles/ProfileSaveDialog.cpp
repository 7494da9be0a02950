/*
 * Asks for a profile name and description, then writes the collector's settings to that profile's
 * file. Each show or exec first runs prepare, which removes stale temporary files, refuses to open
 * at the profile limit, empties both fields, snapshots the queue names and re-evaluates OK. Every
 * edit reruns checkProfileNameAndDescription, which enables OK only for an acceptable name and
 * description whose path is free. OK runs saveProfile, which repeats those checks against the same
 * snapshot and accepts only when the write succeeds.
 */
#include "profiles/ProfileSaveDialog.h"

#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/UserSettings.h"
#include "profiles/ProfileNameValidator.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

namespace {

// The smallest size of the dialog; its content may make it larger.
constexpr int smallestWidth = 350;
constexpr int smallestHeight = 200;

} // namespace

// The collector is moved in and called only when OK saves; it may be empty.
ProfileSaveDialog::ProfileSaveDialog(Collector collector, QWidget* parent)
    : QDialog(parent), collectSettings(std::move(collector))
{
    setWindowTitle(tr("Save Profile"));
    setWindowModality(Qt::WindowModal);
    // Removes only the context help button hint from the flags and keeps the rest.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    nameEdit = new QLineEdit(this);
    // The name with ".cfg" must fit a file name: 255 bytes, not characters.
    nameEdit->setValidator(new ProfileNameValidator(nameEdit));
    descriptionEdit = new QTextEdit(this);
    // Pasted rich text arrives as plain text, which is what toPlainText saves.
    descriptionEdit->setAcceptRichText(false);
    descriptionEdit->setMaximumSize(400, 50);
    // Tab moves focus to the next widget instead of typing a tab into the description.
    descriptionEdit->setTabChangesFocus(true);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK starts disabled; prepare's check decides it before the dialog is seen.
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* layout = new QGridLayout(this);
    // The captions name their fields for screen readers too.
    auto* nameLabel = new QLabel(tr("Name:"), this);
    nameLabel->setBuddy(nameEdit);
    auto* descriptionLabel = new QLabel(tr("Description") + QLatin1Char(':'), this);
    descriptionLabel->setBuddy(descriptionEdit);
    layout->addWidget(nameLabel, 1, 1);
    layout->addWidget(nameEdit, 2, 1);
    layout->addWidget(descriptionLabel, 7, 1);
    layout->addWidget(descriptionEdit, 8, 1);
    layout->addWidget(buttonBox, 10, 1);
    setMinimumSize(smallestWidth, smallestHeight);

    // OK goes to saveProfile rather than accept, so a failed check or a failed write keeps the
    // dialog open.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Both fields feed the check, because the description's length gates OK as well as the name.
    connect(nameEdit, &QLineEdit::textChanged, this,
            &ProfileSaveDialog::checkProfileNameAndDescription);
    connect(descriptionEdit, &QTextEdit::textChanged, this,
            &ProfileSaveDialog::checkProfileNameAndDescription);
}

void ProfileSaveDialog::showEvent(QShowEvent* event)
{
    // A fixed size, but never below the minimum size: the layout alone
    // would shrink the window to its content.
    setFixedSize(sizeHint().expandedTo(QSize(smallestWidth, smallestHeight)));
    QDialog::showEvent(event);
}

bool ProfileSaveDialog::isReservedName(const QString& name)
{
    return ProfileFile::isReservedName(name);
}

bool ProfileSaveDialog::isAcceptable(const QString& name, const QString& description,
                                     const QStringList& queueNames)
{
    // QString::size counts UTF-16 code units, so a description of 1024 units passes and one of
    // 1025 fails.
    return ProfileFile::isAcceptableName(name, queueNames) && description.size() <= maxDescription;
}

void ProfileSaveDialog::loadQueueNames()
{
    queueNames = ProfileFile::queueNames();
}

int ProfileSaveDialog::profileCount() const
{
    return ProfileFile::profileCount();
}

bool ProfileSaveDialog::isFreeForProfile(const QString& name)
{
    // Only Occupant::Other refuses; any other result for the path, an existing profile among them,
    // lets saving go ahead.
    return ProfileFile::occupant(ProfileFile::profilePath(name)) != ProfileFile::Occupant::Other;
}

void ProfileSaveDialog::checkProfileNameAndDescription()
{
    const QString name = nameEdit->text();
    nameValid =
        isAcceptable(name, descriptionEdit->toPlainText(), queueNames) && isFreeForProfile(name);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(nameValid);
}

bool ProfileSaveDialog::prepare()
{
    // A write interrupted long ago may have left its temporary file.
    ProfileFile::removeStaleTemporaryFiles();
    if (profileCount() >= ProfileFile::maxProfiles) {
        QMessageBox box(QMessageBox::Information, tr("Save Profile"),
                        tr("The profile could not be added. A maximum profile count of 25 has "
                           "been reached."),
                        QMessageBox::Ok);
        box.exec();
        return false;
    }
    // Clearing fires textChanged, which checks against the previous snapshot; the explicit check
    // below runs after the fresh queue names are loaded.
    nameEdit->clear();
    descriptionEdit->clear();
    loadQueueNames();
    checkProfileNameAndDescription();
    return true;
}

void ProfileSaveDialog::show()
{
    if (prepare())
        QDialog::show();
}

int ProfileSaveDialog::exec()
{
    // At the limit the dialog is never shown, and the caller gets Rejected.
    if (!prepare())
        return QDialog::Rejected;
    return QDialog::exec();
}

void ProfileSaveDialog::saveProfile()
{
    const QString name = nameEdit->text();
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // With no current option set this printer-name check is skipped; the comparison is exact and
    // case-sensitive.
    if (set && name == set->printerName()) {
        QMessageBox::warning(this, tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    if (name.isEmpty()) {
        QMessageBox::warning(this, tr("Save Profile"), tr("You must enter a profile name"));
        return;
    }
    // The check may be stale when a queue appeared since the dialog opened.
    if (!isAcceptable(name, descriptionEdit->toPlainText(), queueNames) || !isFreeForProfile(name))
        return;
    // Without a collector an empty set of values is written, leaving only the description.
    const QMultiHash<QString, QString> values =
        collectSettings ? collectSettings() : QMultiHash<QString, QString>();
    if (!UserSettings::writeProfileFile(ProfileFile::profilePath(name), values,
                                        descriptionEdit->toPlainText())) {
        // Nothing is lost: the dialog stays open with what was typed.
        QMessageBox::critical(this, tr("Save Profile"), tr("The profile could not be saved."));
        return;
    }
    // accept() closes the dialog only after the file was written.
    accept();
}
