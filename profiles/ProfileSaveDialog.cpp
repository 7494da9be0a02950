#include "profiles/ProfileSaveDialog.h"

#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/UserSettings.h"
#include "ui/SolDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextEdit>

ProfileSaveDialog::ProfileSaveDialog(const QList<Tab*>& tabList, QWidget* parent)
    : QDialog(parent), tabs(tabList)
{
    setWindowTitle(tr("Save Profile"));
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
    auto* descriptionLabel = new QLabel(tr("Description") + QLatin1Char(':'), this);
    descriptionLabel->setBuddy(descriptionEdit);
    layout->addWidget(nameLabel, 1, 1);
    layout->addWidget(nameEdit, 2, 1);
    layout->addWidget(descriptionLabel, 7, 1);
    layout->addWidget(descriptionEdit, 8, 1);
    layout->addWidget(buttonBox, 10, 1);
    setMinimumSize(350, 200);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileSaveDialog::saveProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(nameEdit, &QLineEdit::textChanged, this,
            &ProfileSaveDialog::checkProfileNameAndDescription);
    connect(descriptionEdit, &QTextEdit::textChanged, this,
            &ProfileSaveDialog::checkProfileNameAndDescription);
}

bool ProfileSaveDialog::isReservedName(const QString& name)
{
    static const QStringList reserved = {
        QStringLiteral("Factory Default"),
        QStringLiteral("Paramètres du fabricant"),
        QStringLiteral("Werkseinstellung"),
        QStringLiteral("Impostazioni fabbrica"),
        QStringLiteral("Valor predeterminado de fábrica"),
        QStringLiteral("Padrão de fábrica"),
    };
    return reserved.contains(name.simplified(), Qt::CaseInsensitive);
}

bool ProfileSaveDialog::isAcceptable(const QString& name, const QString& description,
                                     const QStringList& queueNames)
{
    if (name.isEmpty() || isReservedName(name) || queueNames.contains(name, Qt::CaseInsensitive) ||
        name.startsWith(QLatin1Char('.')))
        return false;
    for (const QChar c : name) {
        // A control character (a pasted line break) would break the file's
        // name or a line of the list.
        if (c == QLatin1Char('/') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return description.size() <= maxDescription;
}

void ProfileSaveDialog::loadQueueNames()
{
    queueNames = ProfileFile::queueNames();
}

int ProfileSaveDialog::profileCount() const
{
    return ProfileFile::profileCount();
}

void ProfileSaveDialog::checkProfileNameAndDescription()
{
    nameValid = isAcceptable(nameEdit->text(), descriptionEdit->toPlainText(), queueNames);
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(nameValid);
}

bool ProfileSaveDialog::prepare()
{
    if (profileCount() >= ProfileFile::maxProfiles) {
        QMessageBox box(QMessageBox::Information, tr("Save Profile"),
                        tr("The profile could not be added. A maximum profile count of 25 has "
                           "been reached."),
                        QMessageBox::Ok);
        box.exec();
        return false;
    }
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
    if (!prepare())
        return QDialog::Rejected;
    return QDialog::exec();
}

void ProfileSaveDialog::saveProfile()
{
    const QString name = nameEdit->text();
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (set && name == set->printerName()) {
        QMessageBox::warning(this, tr("Save Profile"), tr("This name is reserved"));
        return;
    }
    if (name.isEmpty()) {
        QMessageBox::warning(this, tr("Save Profile"), tr("You must enter a profile name"));
        return;
    }
    // The check may be stale when a queue appeared since the dialog opened.
    if (!isAcceptable(name, descriptionEdit->toPlainText(), queueNames))
        return;
    const QMultiHash<QString, QString> values = SolDialog::collectAllSettings(tabs);
    if (!UserSettings::writeProfileFile(ProfileFile::profilePath(name), values,
                                        descriptionEdit->toPlainText())) {
        // Nothing is lost: the dialog stays open with what was typed.
        QMessageBox::critical(this, tr("Save Profile"), tr("The profile could not be saved."));
        return;
    }
    accept();
}
