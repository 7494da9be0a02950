#pragma once

#include <QDialog>

class QDialogButtonBox;
class QTextEdit;

// The legal notices of the panel and of the open-source libraries it uses.
class LicenseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LicenseDialog(QWidget* parent = nullptr);

    // The whole embedded notices text; empty when the resource is missing.
    static QString licenseText();

private:
    QTextEdit* noticesView;
    QDialogButtonBox* buttonBox;
};
