#pragma once

#include <QDialog>

// The panel's main window.
class SolDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SolDialog(QWidget* parent = nullptr);
};
