#include "ui/SolDialog.h"

#include "app/TelemetryDialog.h"
#include "model/UserSettings.h"

#include <QFile>
#include <QMessageBox>

#include <cstdlib>
#include <unistd.h>

SolDialog::SolDialog(QWidget* parent) : QDialog(parent)
{
    if (geteuid() == 0) {
        QMessageBox box(QMessageBox::Warning, tr("Optidesk"),
                        tr("Please do not run %1 as root.").arg(tr("Solvane Optidesk")),
                        QMessageBox::Ok);
        box.exec();
        std::exit(0);
    }

    // First run: ask for the usage-data consent before the window appears.
    // Cancel stores nothing, so the question comes back at the next start.
    if (!QFile::exists(UserSettings::globalSettingsPath())) {
        TelemetryDialog consentDialog;
        consentDialog.exec();
    }

    setFixedSize(800, 735);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Solvane Optidesk"));
}
