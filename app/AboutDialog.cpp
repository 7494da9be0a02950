/*
 * Builds a fixed-size about window: one picture, which is a background image with the version and
 * notice lines painted on it, above a row of buttons. The constructor creates the two child
 * dialogs before it wires their exec slots to the buttons. The picture comes from the static
 * aboutPicture, which returns an empty pixmap when the image cannot be loaded.
 */
#include "app/AboutDialog.h"

#include "app/LicenseDialog.h"
#include "app/TelemetryDialog.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

static const char kVersion[] = SOL_VERSION;

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QGridLayout(this);
    layout->setColumnStretch(1, 1);
    // Column 1 and row 2 hold no widget. Giving them the stretch keeps the picture and the buttons
    // at their natural size in the top-left cells.
    layout->setRowStretch(2, 1);

    // Both child dialogs are parented to this window, so they are deleted with it. They must exist
    // before the connects at the end.
    licenseDialog = new LicenseDialog(this);
    telemetryDialog = new TelemetryDialog(this);

    pictureLabel = new QLabel(this);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setMinimumSize(480, 300);
    closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    dataCollectionButton = new QPushButton(tr("Data collection") + QStringLiteral("..."), this);
    dataCollectionButton->setObjectName(QStringLiteral("dataCollectionButton"));
    legalNoticesButton = new QPushButton(tr("Legal notices") + QStringLiteral("..."), this);
    legalNoticesButton->setObjectName(QStringLiteral("legalNoticesButton"));
    buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->addButton(legalNoticesButton, QDialogButtonBox::HelpRole);
    buttonBox->addButton(dataCollectionButton, QDialogButtonBox::HelpRole);
    // The box's rejected signal is never connected. The explicit clicked connection below is what
    // closes the window.
    buttonBox->addButton(closeButton, QDialogButtonBox::RejectRole);

    pictureLabel->setPixmap(aboutPicture());

    layout->addWidget(pictureLabel, 0, 0, 1, 1);
    layout->addWidget(buttonBox, 1, 0, 1, 1);

    // This has to come after the pixmap and buttons are in place, because the fixed size is taken
    // from the hint they produce.
    setFixedSize(sizeHint());

    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    connect(legalNoticesButton, &QPushButton::clicked, licenseDialog, &QDialog::exec);
    connect(dataCollectionButton, &QPushButton::clicked, telemetryDialog, &TelemetryDialog::exec);
}

QPixmap AboutDialog::aboutPicture()
{
    QImage image(QStringLiteral(":/icons/about-background"));
    if (image.isNull())
        return QPixmap();
    // Converting gives QPainter a format it can always draw on, whatever format the stored image
    // has.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    QFont versionFont(QStringLiteral("Tahoma"));
    versionFont.setPointSize(10);
    painter.setFont(versionFont);
    // The QPoint is the left end of the text baseline, in the image's pixel coordinates, so the
    // text positions are tied to the background's size.
    painter.drawText(QPoint(20, 175), tr("Version") + QLatin1Char(' ') + QLatin1String(kVersion));

    QFont noticeFont(QStringLiteral("Tahoma"));
    noticeFont.setPointSize(7);
    painter.setFont(noticeFont);
    painter.drawText(QPoint(20, 280), tr("Copyright \u00a9 Solvane. All rights reserved."));
    painter.drawText(QPoint(20, 295), tr("Solvane and Optidesk are trademarks of Solvane."));
    // Painting must end before the image is turned into a pixmap.
    painter.end();
    return QPixmap::fromImage(image);
}
