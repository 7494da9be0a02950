#pragma once

#include <QDialog>
#include <QPixmap>

class LicenseDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class TelemetryDialog;

// The about window: the product picture with the version, and the way to the
// legal notices and to the data-collection consent.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The about picture with the version line and the notice lines painted on.
    static QPixmap aboutPicture();

private:
    QLabel* pictureLabel;
    QDialogButtonBox* buttonBox;
    QPushButton* closeButton;
    QPushButton* dataCollectionButton;
    QPushButton* legalNoticesButton;
    LicenseDialog* licenseDialog;
    TelemetryDialog* telemetryDialog;
};
