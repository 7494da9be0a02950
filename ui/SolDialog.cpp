#include "ui/SolDialog.h"

#include "model/UserSettings.h"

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

    setFixedSize(800, 735);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Solvane Optidesk"));
}
