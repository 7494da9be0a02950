/*
 * Runs the profile list dialog: a table with "Factory Default" in row 0 and the saved profiles
 * after it, a tree with the chosen row's settings, and buttons to save, edit, delete and load
 * profiles. Choosing a row goes through loadDetailsFromCell() and showProfileDetails(). That path
 * builds a key-to-text hash, from factoryDefaultDetails() or from loadProfileDetails() with
 * displayValue(), and hands it to showDetails(), which groups it into sections. OK and Apply call
 * loadProfile() and then emit profileLoaded(). Save, Edit and Delete each run their action first
 * and then fillProfileTable(), which rebuilds the table and picks the row to select. The
 * printer-model option sets read during this work are cached in modelSets.
 */
#include "profiles/ProfileDialog.h"

#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "profiles/ProfileEditDialog.h"
#include "profiles/ProfileSaveDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// These serve as substrings looked for in a profile's model line and as detail keys. showDetails()
// stops early when either key is present.
const QString genericKey = QStringLiteral("Generic");
const QString spslKey = QStringLiteral("SPSL");

// The smallest size of the list; its content may make it larger.
constexpr int smallestWidth = 450;
constexpr int smallestHeight = 500;
// Rows of the details tree shown without scrolling.
constexpr int detailRows = 16;
// The width of the details tree: room for a caption and a value.
constexpr int detailsWidth = 500;
// The caption column is never narrower than this.
constexpr int captionWidth = 190;

} // namespace

const QString ProfileDialog::modelDetailKey = QStringLiteral("=Model");

ProfileDialog::ProfileDialog(ProfileSaveDialog::Collector collectSettings,
                             std::function<bool()> validity, QWidget* parent)
    : QDialog(parent), settingsValid(std::move(validity))
{
    setWindowTitle(tr("Profiles"));
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setWindowModality(Qt::WindowModal);

    profileTable = new QTableWidget(0, 1, this);
    profileTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    profileTable->setSelectionMode(QAbstractItemView::SingleSelection);
    profileTable->horizontalHeader()->hide();
    profileTable->verticalHeader()->hide();
    profileTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    profileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    profileTable->setTabKeyNavigation(false);

    detailsTree = new QTreeWidget(this);
    detailsTree->setColumnCount(2);
    detailsTree->setHeaderLabels({tr("Item"), tr("Detail")});
    detailsTree->setColumnWidth(0, captionWidth);
    detailsTree->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    detailsTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Columns as wide as their texts (see fitDetailColumns()): long values
    // (a model name, an e-mail address) scroll instead of being cut off.
    detailsTree->header()->setStretchLastSection(false);
    // The height fits detailRows lines, each the font height plus 4 pixels. With a 16-pixel font
    // that is 16 * 20 = 320 pixels.
    detailsTree->setMinimumSize(detailsWidth,
                                detailRows * (detailsTree->fontMetrics().height() + 4));

    saveButton = new QPushButton(tr("Save") + QStringLiteral("..."), this);
    editButton = new QPushButton(tr("Edit..."), this);
    deleteButton = new QPushButton(tr("Delete"), this);

    buttonBox = new QDialogButtonBox(this);
    buttonBox->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    buttonBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    // The Apply button is kept because the box emits accepted() and rejected() only for the accept
    // and reject roles, not for ApplyRole. Its clicked() signal is therefore wired on its own
    // below.
    QPushButton* applyButton = buttonBox->addButton(tr("Apply"), QDialogButtonBox::ApplyRole);

    profileSaveDialog = new ProfileSaveDialog(std::move(collectSettings), this);
    profileSaveDialog->setWindowTitle(tr("Save Profiles"));
    profileEditDialog = new ProfileEditDialog(this);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QGridLayout(this);
    auto* tableLabel = new QLabel(tr("Select profile:"), this);
    tableLabel->setBuddy(profileTable);
    // A table takes no name from its caption by itself.
    profileTable->setAccessibleName(tableLabel->text());
    layout->addWidget(tableLabel, 1, 1);
    // The table spans rows 2 to 7 of column 1. The three action buttons sit in column 2 beside its
    // first rows.
    layout->addWidget(profileTable, 2, 1, 6, 1);
    layout->addWidget(saveButton, 2, 2);
    layout->addWidget(editButton, 3, 2);
    layout->addWidget(deleteButton, 4, 2);
    layout->addWidget(detailsTree, 8, 1, 1, 2);
    layout->addWidget(line, 9, 1, 1, 2);
    layout->addWidget(buttonBox, 10, 1, 1, 2, Qt::AlignRight);
    // Height beyond the content's goes to the details.
    layout->setRowStretch(8, 1);
    setMinimumSize(smallestWidth, smallestHeight);

    // currentCellChanged passes the new row and column, then the old ones. The slot reads only the
    // new row.
    connect(profileTable, &QTableWidget::currentCellChanged, this,
            &ProfileDialog::loadDetailsFromCell);
    // Slots run in the order they were connected. The settings path is set before profileLoaded()
    // reaches the tabs, and the dialog closes only after that.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileDialog::loadProfile);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ProfileDialog::profileLoaded);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::close);
    connect(applyButton, &QPushButton::clicked, this, &ProfileDialog::loadProfile);
    connect(applyButton, &QPushButton::clicked, this, &ProfileDialog::profileLoaded);
    // exec() blocks until the save dialog ends. The table is then refilled, whether or not
    // something was saved, so a new profile shows up and becomes current.
    connect(saveButton, &QPushButton::clicked, profileSaveDialog, &ProfileSaveDialog::exec);
    connect(saveButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(editButton, &QPushButton::clicked, this, &ProfileDialog::launchProfileEditDialog);
    connect(editButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(deleteButton, &QPushButton::clicked, this, &ProfileDialog::deleteProfile);
    connect(deleteButton, &QPushButton::clicked, this, &ProfileDialog::fillProfileTable);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ProfileDialog::profilePath(int row) const
{
    const QTableWidgetItem* item = profileTable->item(row, 0);
    // A missing item stands for no selection: currentRow() gives -1 and item(-1, 0) gives null.
    // Both that case and row 0 give the per-user directory, so loading with nothing selected loads
    // the factory default.
    if (row == 0 || !item)
        return UserSettings::userDirectory();
    return ProfileFile::profilePath(item->text());
}

bool ProfileDialog::isProfileFile(const QString& path)
{
    return ProfileFile::isProfileFile(path);
}

void ProfileDialog::showEvent(QShowEvent* event)
{
    // A fixed size, but never below the minimum size: the layout alone
    // would shrink the window to its content.
    setFixedSize(sizeHint().expandedTo(QSize(smallestWidth, smallestHeight)));
    QDialog::showEvent(event);
    // The tree has its final width only now.
    fitDetailColumns();
}

void ProfileDialog::fitDetailColumns()
{
    // Every caption whole, in any language; the values at least as wide as
    // their longest text, and else to the tree's right edge.
    detailsTree->resizeColumnToContents(0);
    // The caption column is the wider of its text and captionWidth. For example, 120-pixel
    // captions give 190, and 230-pixel captions give 230.
    const int captions = qMax(captionWidth, detailsTree->columnWidth(0));
    detailsTree->setColumnWidth(0, captions);
    detailsTree->resizeColumnToContents(1);
    // The value column is the wider of its text and the room left in the viewport. With a
    // 480-pixel viewport and 190-pixel captions, 200-pixel values are stretched to 290. Values of
    // 400 pixels stay at 400 and scroll sideways.
    detailsTree->setColumnWidth(
        1, qMax(detailsTree->columnWidth(1), detailsTree->viewport()->width() - captions));
}

void ProfileDialog::show()
{
    // Without a validity callback, saving stays disabled.
    saveButton->setEnabled(settingsValid && settingsValid());
    QDialog::show();
}

void ProfileDialog::addProfileRow(const QString& name)
{
    const int row = profileTable->rowCount();
    profileTable->insertRow(row);
    profileTable->setItem(row, 0, new QTableWidgetItem(name));
}

void ProfileDialog::fillProfileTable()
{
    const QTableWidgetItem* current = profileTable->currentItem();
    // The text of the current row and every old name are kept so that the right row can be
    // selected after the rebuild. previousNames is empty on the first fill.
    const QString previous = current ? current->text() : QString();
    QStringList previousNames;
    for (int row = 0; row < profileTable->rowCount(); ++row) {
        if (const QTableWidgetItem* item = profileTable->item(row, 0))
            previousNames.append(item->text());
    }

    // Models are looked up afresh every time the list opens.
    if (!isVisible())
        modelSets.clear();

    // Signals are blocked so that clearing and refilling the table and setting the current cell
    // don't fire loadDetailsFromCell for every step. The details are loaded once, by hand, below.
    profileTable->blockSignals(true);
    profileTable->setRowCount(0);
    addProfileRow(tr("Factory Default"));
    for (const QString& name : ProfileFile::profileNames())
        addProfileRow(name);

    // A new (or renamed) profile becomes current; else the previous one stays.
    int chosen = -1;
    for (int row = 0; row < profileTable->rowCount(); ++row) {
        const QString text = profileTable->item(row, 0)->text();
        // The first name that wasn't there before wins, which is what a save or rename produces.
        // For example, [Factory Default, A, B] becoming [Factory Default, A, C] after B is renamed
        // selects row 2. When the list had no names yet, nothing counts as new.
        if (!previousNames.isEmpty() && !previousNames.contains(text)) {
            chosen = row;
            break;
        }
        if (text == previous && chosen < 0)
            chosen = row;
    }
    // When the previous row is gone (deleted) and nothing is new, Factory Default is selected.
    if (chosen < 0)
        chosen = 0;
    profileTable->setCurrentCell(chosen, 0);
    loadDetailsFromCell(chosen, 0, -1, -1);
    profileTable->blockSignals(false);
}

void ProfileDialog::loadDetailsFromCell(int row_end, int, int, int)
{
    // There is no item for row -1, which currentCellChanged can report when the table has no
    // current cell. The details are then cleared and both row actions are disabled.
    if (profileTable->item(row_end, 0)) {
        showProfileDetails(row_end);
        // Factory Default can't be edited or deleted.
        editButton->setEnabled(row_end != 0);
        deleteButton->setEnabled(row_end != 0);
    } else {
        detailsTree->clear();
        editButton->setEnabled(false);
        deleteButton->setEnabled(false);
    }
}

void ProfileDialog::showProfileDetails(int row)
{
    detailsTree->clear();
    showDetails(row == 0 ? factoryDefaultDetails() : loadProfileDetails(profilePath(row)));
    fitDetailColumns();
}

QHash<QString, QString> ProfileDialog::loadProfileDetails(const QString& path) const
{
    QHash<QString, QString> details;
    ProfileFile::Contents contents;
    // An unreadable file gives an empty hash. showDetails() then shows only the Gatewell group,
    // set to Off.
    if (!ProfileFile::read(path, &contents))
        return details;
    // The Generic and SPSL flags are set only for a known model. An unknown model's profile
    // therefore shows every section.
    const PrinterOptionSet* model = modelSets.setFor(contents.modelLine);
    if (model) {
        if (contents.modelLine.contains(genericKey))
            details.insert(genericKey, QStringLiteral("True"));
        if (contents.modelLine.contains(spslKey))
            details.insert(spslKey, QStringLiteral("True"));
    }
    const QString modelName = ProfileFile::modelNameOf(contents.modelLine);
    if (model)
        details.insert(modelDetailKey, modelName);
    else
        details.insert(
            modelDetailKey,
            tr("%1 (not installed)").arg(modelName.isEmpty() ? tr("Unknown") : modelName));
    details.insert(QStringLiteral("ProfileDescription"), contents.description);
    // QHash::insert replaces earlier values, so an entry whose key equals an earlier detail key
    // overwrites it.
    for (const auto& entry : qAsConst(contents.entries))
        details.insert(entry.first, displayValue(entry.first, entry.second, model));
    return details;
}

QString ProfileDialog::displayValue(const QString& key, const QString& value,
                                    const PrinterOptionSet* set)
{
    const QString on = tr("On");
    const QString off = tr("Off");
    // With an option for the key in the model's set, the stored keyword is turned into the text of
    // its choice. The special keys below are tried only when no choice has that keyword, and any
    // other value gives the fixed "ERROR 1" text.
    if (const kOption* option = set ? set->option(key) : nullptr) {
        if (const OptionChoice* choice = option->choiceByKeyword(value))
            return choice->text();
        if (key == QLatin1String("SVCollate1") && value == QLatin1String("Custom1"))
            return tr("Private print");
        if (key == QLatin1String("SVCollate1") && value == QLatin1String("Custom2"))
            return tr("Custom box");
        if (key == QLatin1String("VrManagment") && value != QLatin1String("Default"))
            return on;
        if (key == QLatin1String("JobName") && value != QLatin1String("off"))
            return on;
        if (key == QLatin1String("Wtxt"))
            return tr("Custom watermark");
        return QStringLiteral("ERROR 1");
    }
    // These keys are reached when there is no option set or the set has no option for the key.
    // They are shown the same way in both cases: for example, UserLogin with "True" gives "On",
    // and anything else gives "Off".
    if (key == QLatin1String("VrCoverModeEnabled") || key == QLatin1String("VrPageInsertEnabled") ||
        key == QLatin1String("VrIntLvEnabled") || key == QLatin1String("UserLogin"))
        return value == QLatin1String("True") ? on : off;
    if (key == QLatin1String("ProfileDescription"))
        return value;
    if (key == QLatin1String("EMailNotification"))
        return value == QLatin1String("off") ? off : value;
    // A stored custom job name is shown only as "On", whatever its text.
    if (key == QLatin1String("CustomJobName"))
        return on;
    if (key == QLatin1String("GWL_enabled"))
        return value == QLatin1String("ON") ? on : off;
    // Without the printer model nothing tells what a value means: it is
    // shown as it was stored.
    if (!set)
        return value;
    // With a model set but no option for ColorModel, any value shows as "Black & white".
    if (key == QLatin1String("ColorModel"))
        return tr("Black & white");
    return QStringLiteral("ERROR 2");
}

QHash<QString, QString> ProfileDialog::factoryDefaultDetails() const
{
    QHash<QString, QString> details;
    const PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // Without a current printer set, the hash is empty and the tree shows only the Gatewell group.
    if (!set)
        return details;
    for (const kOption* option : set->allOptions()) {
        // Only options that come from the PPD and have a default choice are listed, keyed by
        // keyword like stored profile entries.
        if (option->isFromPpd() && option->defaultChoice())
            details.insert(option->keyword(), option->defaultChoice()->text());
    }
    if (set->usesRasterOrPdfFilter())
        details.insert(genericKey, QStringLiteral("True"));
    if (set->usesSpslFilter())
        details.insert(spslKey, QStringLiteral("True"));
    // These four settings are always Off in the factory default.
    for (const char* key :
         {"VrCoverModeEnabled", "VrPageInsertEnabled", "VrIntLvEnabled", "UserLogin"})
        details.insert(QLatin1String(key), tr("Off"));
    return details;
}

void ProfileDialog::showDetails(const QHash<QString, QString>& details)
{
    using Captions = QList<QPair<QString, QString>>;
    // A section is added only when at least one of its keys is present, and it lists only those
    // keys in the order given. For example, a profile holding just Duplex gets a Basic section
    // with one row.
    auto section = [&](const QString& title, const Captions& captions, bool always = false) {
        bool any = always;
        for (const auto& caption : captions)
            any = any || details.contains(caption.first);
        if (!any)
            return;
        auto* top = new QTreeWidgetItem(detailsTree, {title, QString()});
        for (const auto& caption : captions) {
            if (details.contains(caption.first))
                new QTreeWidgetItem(top, {caption.second, details.value(caption.first)});
        }
        top->setExpanded(true);
    };
    auto key = [](const char* k, const QString& caption) {
        return qMakePair(QString::fromLatin1(k), caption);
    };

    // The description arrives with its line breaks already restored.
    if (details.contains(QStringLiteral("ProfileDescription"))) {
        auto* top = new QTreeWidgetItem(detailsTree, {tr("Profiles"), QString()});
        new QTreeWidgetItem(
            top, {tr("Description"), details.value(QStringLiteral("ProfileDescription"))});
        if (details.contains(modelDetailKey))
            new QTreeWidgetItem(top, {tr("Printer model"), details.value(modelDetailKey)});
        top->setExpanded(true);
    }
    section(tr("Basic"), {key("PageSize", tr("Print size")), key("MediaType", tr("Media type")),
                          key("InputSlot", tr("Source")), key("OutputBin", tr("Destination")),
                          key("Coll", tr("Collate")), key("Duplex", tr("Duplex"))});
    section(tr("Imaging"),
            {key("Trap", tr("Trapping")), key("SVGlossmode", tr("Gloss mode")),
             key("CIE", tr("CIE optimization")), key("KSCREENMODE", tr("Halftone screen")),
             key("Resolution", tr("Resolution")), key("Tnlt", tr("TonerLite")),
             key("CaColorSpace", tr("HSL/Color Balance")), key("Cadj", tr("Color adjustment")),
             key("Madj", tr("Monochrome adjustment")), key("ColorModel", tr("Color mode")),
             key("Crep", tr("Color reproduction")), key("RCM", tr("Color conversion")),
             key("Smoothing", tr("KIR")), key("GBTn", tr("Print grays with black toner")),
             key("KMoirePrevention", tr("Moire Prevention"))});
    // For SPSL the tree ends after Imaging: Layout, Finishing, Job, Watermark, Gatewell and
    // Publishing are left out.
    if (details.contains(spslKey))
        return;
    section(tr("Layout"), {key("SVBooklet", tr("Booklet"))});
    section(tr("Finishing"),
            {key("Sep", tr("Separation")), key("FldA", tr("Folding mode")),
             key("FldB", tr("Folding side")), key("FldC", tr("Folding direction")),
             key("FldD", tr("Folding method")), key("BiFldB", tr("Bi-Folding side")),
             key("BFpS", tr("Bi-Fold folding method")), key("Stpl", tr("Staple")),
             key("Scnt", tr("Staple method")), key("Pnch", tr("Punch")),
             key("Rotate", UserSettings::rotate180Text())});
    section(tr("Job"),
            {key("SVCollate1", tr("Job settings")), key("VrManagment", tr("Job accounting")),
             key("CustomJobName", tr("Job name")),
             key("EMailNotification", tr("Job e-mail notification")),
             key("UserLogin", tr("User login"))});
    section(tr("Watermark"), {key("Wren", tr("Watermark")), key("Wtxt", tr("Text"))});
    {
        // The Gatewell group is always present, past the SPSL check, and shows Off when the key is
        // absent.
        auto* top = new QTreeWidgetItem(detailsTree, {QStringLiteral("Gatewell"), QString()});
        new QTreeWidgetItem(top, {QStringLiteral("Gatewell"),
                                  details.value(QStringLiteral("GWL_enabled"), tr("Off"))});
        top->setExpanded(true);
    }
    // For Generic the Publishing section is left out.
    if (details.contains(genericKey))
        return;
    section(tr("Publishing"), {key("VrCoverModeEnabled", tr("Cover mode")),
                               key("VrPageInsertEnabled", tr("Page insert")),
                               key("VrIntLvEnabled", tr("Transparency interleaving"))});
}

void ProfileDialog::loadProfile()
{
    // With no current row this points the reader at the per-user directory (see profilePath()).
    UserSettings::setPrinterSettingsPath(profilePath(profileTable->currentRow()));
}

void ProfileDialog::deleteProfile()
{
    const int row = profileTable->currentRow();
    // Row 0 (Factory Default) and -1 (no selection) have no file to remove.
    if (row <= 0)
        return;
    const QString path = profilePath(row);
    // After a failure the setting is left alone. fillProfileTable() still runs through its own
    // connection.
    if (!ProfileFile::remove(path)) {
        QMessageBox::critical(this, tr("Delete Profile"), tr("The profile could not be deleted."));
        return;
    }
    // The stored-value reader must not keep reading a file that is gone.
    if (UserSettings::printerSettingsPath() == path)
        UserSettings::setPrinterSettingsPath(UserSettings::userDirectory());
}

QString ProfileDialog::profileDescription(const QString& name) const
{
    ProfileFile::Contents contents;
    // A profile that can't be read gives an empty description.
    if (!ProfileFile::read(ProfileFile::profilePath(name), &contents))
        return QString();
    return contents.description;
}

void ProfileDialog::launchProfileEditDialog()
{
    const QTableWidgetItem* item = profileTable->currentItem();
    // Factory Default, no selection and an empty name don't open the editor.
    if (!item || profileTable->currentRow() == 0 || item->text().isEmpty())
        return;
    profileEditDialog->setProfile(item->text(), profileDescription(item->text()));
    // exec() blocks. The fillProfileTable() connected after this slot then sees a renamed profile
    // as a new name and selects it.
    profileEditDialog->exec();
}
