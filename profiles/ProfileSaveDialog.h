#pragma once

#include <QDialog>
#include <QMultiHash>
#include <QString>
#include <QStringList>

#include <functional>

class QDialogButtonBox;
class QLineEdit;
class QTextEdit;

// Saves the current state of all tabs as a new profile under a name and an
// optional description. OK is enabled only for an acceptable name.
class ProfileSaveDialog : public QDialog
{
    Q_OBJECT

public:
    // What a profile stores: the settings of the main window's tabs, as
    // Apply would write them.
    using Collector = std::function<QMultiHash<QString, QString>()>;

    // `collectSettings` gives the values to save; it stays valid as long as
    // the dialog.
    explicit ProfileSaveDialog(Collector collectSettings, QWidget* parent = nullptr);

    // "Factory Default" in any of the panel's languages, ignoring case and
    // surplus white space.
    static bool isReservedName(const QString& name);
    // The checks made while the user types: not empty, not reserved, no
    // queue's name (ignoring case), no leading ".", none of / " ` ; and no
    // line break in the name, a name that fits a file name with ".cfg"; a
    // description of at most 1024 characters.
    static bool isAcceptable(const QString& name, const QString& description,
                             const QStringList& queueNames);
    // Whether the name is free or an existing profile's, which saving
    // replaces. A link (even a dangling one), a FIFO, a folder or a queue's
    // own settings file makes the name unusable.
    static bool isFreeForProfile(const QString& name);
    // The most characters a description may hold.
    static constexpr int maxDescription = 1024;

    void loadQueueNames();
    int profileCount() const;

    QLineEdit* nameEdit = nullptr;
    QTextEdit* descriptionEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QStringList queueNames;
    bool nameValid = false;

public slots:
    void saveProfile();
    void checkProfileNameAndDescription();
    void show();
    int exec() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // False when the limit message was shown instead.
    bool prepare();

    Collector collectSettings;
};
