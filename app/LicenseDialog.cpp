#include "app/LicenseDialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QTextEdit>
#include <QVBoxLayout>

LicenseDialog::LicenseDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Legal Notices"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);

    noticesView = new QTextEdit(this);
    noticesView->setObjectName(QStringLiteral("noticesView"));
    noticesView->setReadOnly(true);
    // The licence texts are laid out for a fixed-width font (indented
    // clauses, 78 columns); a proportional font breaks their layout.
    noticesView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    noticesView->setLineWrapMode(QTextEdit::WidgetWidth);
    setFixedSize(650, 500);
    noticesView->setText(licenseText());

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(noticesView);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &LicenseDialog::accept);
}

QString LicenseDialog::licenseText()
{
    QFile file(QStringLiteral(":/strings/license"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
