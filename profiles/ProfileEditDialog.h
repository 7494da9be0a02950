#pragma once

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;
class QLineEdit;
class QTextEdit;

// Changes the name and the description of a saved profile. OK is enabled
// only for an acceptable name that no other profile has.
class ProfileEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProfileEditDialog(QWidget* parent = nullptr);

    static bool isReservedName(const QString& name);
    void loadQueueNames();
    // Called by the profile list before exec(); the description is plain
    // text with real line breaks.
    void setProfile(const QString& name, const QString& description);

    QLineEdit* nameEdit = nullptr;
    QTextEdit* descriptionEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QStringList queueNames;
    bool nameValid = false;
    QString previousName;

public slots:
    void editProfile();
    void checkProfileName();
    void show();
    int exec() override;

protected:
    void showEvent(QShowEvent* event) override;
};
