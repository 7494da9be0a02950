#pragma once

#include <QDialog>
#include <QFont>

class QDialogButtonBox;
class QLayout;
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
    QFont noticesFont(const QString& text, const QLayout* layout) const;

    QTextEdit* noticesView;
    QDialogButtonBox* buttonBox;
};
