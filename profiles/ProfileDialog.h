#pragma once

#include <QDialog>
#include <QDir>
#include <QHash>
#include <QList>
#include <QString>

#include "model/ModelOptionSets.h"
#include "profiles/ProfileSaveDialog.h"

#include <functional>

class PrinterOptionSet;
class ProfileEditDialog;
class QDialogButtonBox;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// The profile list: "Factory Default" and the saved profiles, a read-only
// tree of the selected one's main settings, and the buttons that save, edit,
// delete and load profiles. Loading points the stored-value reader at the
// profile file; the main window then refreshes its tabs (profileLoaded()).
class ProfileDialog : public QDialog
{
    Q_OBJECT

public:
    // `collectSettings` gives what a profile saved from the list stores;
    // `settingsValid` tells whether the current settings may be saved (the
    // last constraint pass found no conflict). Both stay valid as long as
    // the dialog.
    ProfileDialog(ProfileSaveDialog::Collector collectSettings, std::function<bool()> settingsValid,
                  QWidget* parent = nullptr);

    // Row 0 gives the per-user directory (nothing stored); a profile row its file.
    QString profilePath(int row) const;
    static bool isProfileFile(const QString& path);
    // The details of a profile file: key -> display text. The stored values
    // are explained by an option set of the profile's printer model (see
    // ModelOptionSets); without one they are shown as stored, and
    // modelDetailKey tells that the model is not installed.
    QHash<QString, QString> loadProfileDetails(const QString& path) const;
    // The details key of the printer model's row; no stored key holds "=".
    static const QString modelDetailKey;
    // The PPD defaults of the current printer as details.
    QHash<QString, QString> factoryDefaultDetails() const;
    static QString displayValue(const QString& key, const QString& value,
                                const PrinterOptionSet* set);
    QString profileDescription(const QString& name) const;

    QTableWidget* profileTable = nullptr;
    QTreeWidget* detailsTree = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    ProfileSaveDialog* profileSaveDialog = nullptr;
    ProfileEditDialog* profileEditDialog = nullptr;

signals:
    // A profile (or the factory default) was loaded: the tabs must reload
    // their stored values and run a constraint pass.
    void profileLoaded();

public slots:
    void fillProfileTable();
    void show();
    void launchProfileEditDialog();
    void loadDetailsFromCell(int row_end, int col_end, int row_start, int col_start);
    void loadProfile();
    void deleteProfile();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addProfileRow(const QString& name);
    void showProfileDetails(int row);
    void showDetails(const QHash<QString, QString>& details);
    void fitDetailColumns();

    // The option sets of the profiles' printer models while the list is open.
    mutable ModelOptionSets modelSets;
    std::function<bool()> settingsValid;
};
