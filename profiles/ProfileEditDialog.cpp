#include "profiles/ProfileEditDialog.h"

#include "model/ProfileFile.h"
#include "profiles/ProfileNameValidator.h"
#include "profiles/ProfileSaveDialog.h"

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

ProfileEditDialog::ProfileEditDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Edit Profile"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    nameEdit = new QLineEdit(this);
    // The name with ".cfg" must fit a file name: 255 bytes, not characters.
    nameEdit->setValidator(new ProfileNameValidator(nameEdit));
    descriptionEdit = new QTextEdit(this);
    descriptionEdit->setAcceptRichText(false);
    descriptionEdit->setMaximumSize(400, 50);
    descriptionEdit->setTabChangesFocus(true);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* layout = new QGridLayout(this);
    // The captions name their fields for screen readers too.
    auto* nameLabel = new QLabel(tr("Name:"), this);
    nameLabel->setBuddy(nameEdit);
    auto* descriptionLabel = new QLabel(tr("Description:"), this);
    descriptionLabel->setBuddy(descriptionEdit);
    layout->addWidget(nameLabel, 1, 1);
    layout->addWidget(nameEdit, 2, 1);
    layout->addWidget(descriptionLabel, 7, 1);
    layout->addWidget(descriptionEdit, 8, 1);
    layout->addWidget(buttonBox, 10, 1);
    setMinimumSize(smallestWidth, smallestHeight);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileEditDialog::editProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(nameEdit, &QLineEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
    connect(descriptionEdit, &QTextEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
}

void ProfileEditDialog::showEvent(QShowEvent* event)
{
    // A fixed size, but never below the minimum size: the layout alone
    // would shrink the window to its content.
    setFixedSize(sizeHint().expandedTo(QSize(smallestWidth, smallestHeight)));
    QDialog::showEvent(event);
}

bool ProfileEditDialog::isReservedName(const QString& name)
{
    return ProfileSaveDialog::isReservedName(name);
}

void ProfileEditDialog::loadQueueNames()
{
    queueNames = ProfileFile::queueNames();
}

void ProfileEditDialog::setProfile(const QString& name, const QString& description)
{
    previousName = name;
    nameEdit->setText(name);
    descriptionEdit->setPlainText(description);
}

void ProfileEditDialog::checkProfileName()
{
    const QString name = nameEdit->text();
    // Nothing that has the name already is overwritten by a rename: another
    // profile, a queue's settings file, a link (even a dangling one).
    const bool taken =
        name != previousName &&
        ProfileFile::occupant(ProfileFile::profilePath(name)) != ProfileFile::Occupant::Nothing;
    nameValid =
        !taken && ProfileSaveDialog::isAcceptable(name, descriptionEdit->toPlainText(), queueNames);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(nameValid);
}

void ProfileEditDialog::show()
{
    loadQueueNames();
    checkProfileName();
    QDialog::show();
}

int ProfileEditDialog::exec()
{
    loadQueueNames();
    checkProfileName();
    return QDialog::exec();
}

void ProfileEditDialog::editProfile()
{
    checkProfileName();
    if (!nameValid)
        return;
    if (!ProfileFile::rename(previousName, nameEdit->text(), descriptionEdit->toPlainText())) {
        // The profile is kept as it was; the dialog stays open.
        QMessageBox::critical(this, tr("Edit Profile"), tr("The profile could not be changed."));
        return;
    }
    accept();
}
