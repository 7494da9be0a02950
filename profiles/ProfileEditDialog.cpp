#include "profiles/ProfileEditDialog.h"

#include "model/ProfileFile.h"
#include "profiles/ProfileSaveDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

ProfileEditDialog::ProfileEditDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Edit Profile"));
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    nameEdit = new QLineEdit(this);
    // At most 251 characters, so that the name with ".cfg" fits a file name.
    // (PCRE reads "{,n}" as plain text, hence "{0,n}".)
    nameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".{0,251}")), nameEdit));
    descriptionEdit = new QTextEdit(this);
    descriptionEdit->setAcceptRichText(false);
    descriptionEdit->setMaximumSize(400, 50);
    descriptionEdit->setTabChangesFocus(true);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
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
    setMinimumSize(350, 200);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileEditDialog::editProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(nameEdit, &QLineEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
    connect(descriptionEdit, &QTextEdit::textChanged, this, &ProfileEditDialog::checkProfileName);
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
    descriptionEdit->setPlainText(ProfileFile::unescapeDescription(description));
}

void ProfileEditDialog::checkProfileName()
{
    const QString name = nameEdit->text();
    // Another existing profile is never overwritten by a rename.
    const bool taken = name != previousName && QFileInfo::exists(ProfileFile::profilePath(name));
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
