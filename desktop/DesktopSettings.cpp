#include "desktop/DesktopSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

enum class Kind
{
    GeditPrintSettings,
    GeditPageSetup,
    EvincePrintSettings,
    EogPrintSettings,
    LibreOfficeRegistry
};

// A kind is recognised by the last components of a path: its file name,
// and for some kinds the name of the folder that holds it. The first kind in
// this order wins. A path with ".tmp" in it is never matched.
struct KindName
{
    Kind kind;
    const char* folder; // null: any folder
    const char* file;
};

const KindName kKinds[] = {
    {Kind::GeditPrintSettings, nullptr, "gedit-print-settings"},
    {Kind::GeditPageSetup, nullptr, "gedit-page-setup"},
    {Kind::EvincePrintSettings, "evince", "print-settings"},
    {Kind::EogPrintSettings, nullptr, "eog-print-settings.ini"},
    {Kind::LibreOfficeRegistry, "user", "registrymodifications.xcu"},
};
const char kTemporary[] = ".tmp";

struct PageSetup
{
    const char* ppdName;
    const char* displayName;
    const char* width;
    const char* height;
    const char* marginTop;
    const char* marginBottom;
    const char* marginLeft;
    const char* marginRight;
};

// clang-format off
const PageSetup kPageSetups[] = {
    {"A3", "A3", "297", "420", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"SRA3", "SRA3", "319.96944444444443", "449.79166666666663", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A4", "A4", "210", "297", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A5", "A5", "148", "210", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"A6", "A6", "105", "148", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"B4", "JB4", "257", "364", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"B5", "JB5", "182", "257", "3.5277777777777777", "3.5277777777777777", "7.4083333333333323", "7.4083333333333323"},
    {"ISOB5", "B5", "176", "250", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"B6", "JB6", "128", "182", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"OficioII", "Oficio II", "215.89999999999998", "330.19999999999999", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"Folio", "Folio", "210", "330", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"Statement", "Invoice", "139.69999694824219", "215.89999389648438", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"P8K", "8K", "273.04999999999995", "393.69999999999999", "3.8805555555555551", "4.2333333333333325", "4.2333333333333325", "3.8805555555555551"},
    {"P16K", "16K", "196.84999999999999", "273.04999999999995", "3.8805555555555551", "4.2333333333333325", "4.2333333333333325", "3.8805555555555551"},
    {"OficioMX", "216 x 340 mm", "215.89999999999998", "340.07777777777773", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
    {"P12X18", "12 x 18", "304.79999999999995", "457.19999999999993", "12.699999999999999", "12.699999999999999", "3.8805555555555551", "3.8805555555555551"},
    {"Letter", "US Letter", "215.89999389648438", "279.39999389648438", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Legal", "US Legal", "215.89999389648438", "355.60000610351562", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Executive", "Executive", "184.14999389648438", "266.70001220703125", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Tabloid", "Ledger 11x17", "279.39999999999998", "431.79999999999995", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvPersonal", "Personal Envelope", "92.074996948242188", "165.10000610351562", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Env9", "#9 Envelope", "98.425003051757812", "225.42500305175781", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"Env10", "#10 Envelope", "104.77500152587891", "241.30000305175781", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvMonarch", "Monarch Envelope", "98.425003051757812", "190.5", "2.822222222222222", "2.822222222222222", "4.2333333333333325", "4.2333333333333325"},
    {"EnvDL", "DL Envelope", "110", "220", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"EnvC5", "C5", "162", "229", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"EnvC4", "C4", "229", "324", "3.5277777777777777", "3.5277777777777777", "4.2333333333333325", "4.2333333333333325"},
    {"OficioI", "8.5x13.5", "215.89999999999998", "342.89999999999998", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325", "4.2333333333333325"},
};
// clang-format on

struct Found
{
    Kind kind;
    QString path;
};

bool containsText(const QByteArray& text, const char* part, size_t length)
{
    return ::memmem(text.constData(), size_t(text.size()), part, length) != nullptr;
}

// The kind whose names are the last components of `relative` ("/a/b/c").
const KindName* kindOf(const QByteArray& relative)
{
    const int fileStart = relative.lastIndexOf('/') + 1;
    const QByteArray file = relative.mid(fileStart);
    // The folder below the home directory, if any ("" for the home itself).
    QByteArray folder;
    if (fileStart >= 2) {
        const int folderStart = relative.lastIndexOf('/', fileStart - 2) + 1;
        folder = relative.mid(folderStart, fileStart - 1 - folderStart);
    }
    for (const KindName& kind : kKinds) {
        if (file == kind.file && (!kind.folder || folder == kind.folder))
            return &kind;
    }
    return nullptr;
}

// What the walk and the changes share with the caller, who may stop waiting
// for them.
struct SyncJob
{
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finishedCondition;
    bool finished = false;
};

// Collects the matching entries below the open directory `directoryFd`
// (which it closes). `relative` is the directory's path below the home
// directory ("" for the home itself, else starting with "/"). Only real
// directories are entered: a symbolic link is never followed, even if it is
// swapped in while we walk.
void collect(int directoryFd, const QByteArray& home, QByteArray& relative, QVector<Found>& found,
             const std::atomic<bool>& stop)
{
    DIR* directory = ::fdopendir(directoryFd);
    if (!directory) {
        ::close(directoryFd);
        return;
    }
    const int parentLength = relative.size();
    while (const dirent* entry = ::readdir(directory)) {
        if (stop)
            break;
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        relative.resize(parentLength);
        relative += '/';
        relative += name;
        // Everything below a ".tmp" name has ".tmp" in its path as well.
        if (containsText(relative, kTemporary, sizeof(kTemporary) - 1))
            continue;
        if (const KindName* kind = kindOf(relative))
            found.append({kind->kind, QFile::decodeName(home + relative)});
        bool isDirectory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status;
            isDirectory = ::fstatat(::dirfd(directory), name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                          S_ISDIR(status.st_mode);
        }
        if (isDirectory) {
            const int childFd =
                ::openat(::dirfd(directory), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd >= 0)
                collect(childFd, home, relative, found, stop);
        }
    }
    relative.resize(parentLength);
    ::closedir(directory);
}

// Replaces the file's content in one step, never through a symbolic link: a
// link (to anywhere) is left alone, and a hard link's other names keep the old
// content because the file is replaced, not rewritten in place. A file that
// already holds `content` is left as it is.
void replaceContent(const QString& path, const QByteArray& content, const std::atomic<bool>& stop)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return;
    if (info.size() == content.size()) {
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
            return;
    }
    QSaveFile file(path);
    if (stop || !file.open(QIODevice::WriteOnly))
        return;
    if (file.write(content) != content.size() || stop) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

// Removes the directory entry itself: a symbolic link goes, its target stays.
void removeEntry(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && info.isDir())
        return;
    QFile::remove(path);
}

void switchCollateOff(const QString& path, const std::atomic<bool>& stop)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isFile())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray original = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    file.close();

    QList<QByteArray> lines = original.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QByteArray content;
    content.reserve(original.size() + 1);
    for (QByteArray& line : lines) {
        if (line.contains("name=\"Collate\""))
            line.replace("true", "false");
        content += line;
        content += '\n';
    }
    if (content != original)
        replaceContent(path, content, stop);
}

// The walk and the changes; they end early once `stop` is set.
void runSync(const QByteArray& home, const QByteArray& pageSetup, const std::atomic<bool>& stop)
{
    // Walk the whole home directory in-process, without following symbolic
    // links, so every name reaches us whole (blanks, quotes, line breaks).
    QVector<Found> found;
    const int homeFd = ::open(home.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (homeFd < 0)
        return;
    QByteArray relative;
    relative.reserve(4096);
    collect(homeFd, home, relative, found, stop);

    for (const Found& entry : qAsConst(found)) {
        if (stop)
            return;
        switch (entry.kind) {
        case Kind::GeditPageSetup:
            replaceContent(entry.path, pageSetup, stop);
            break;
        case Kind::LibreOfficeRegistry:
            switchCollateOff(entry.path, stop);
            break;
        case Kind::GeditPrintSettings:
        case Kind::EvincePrintSettings:
        case Kind::EogPrintSettings:
            removeEntry(entry.path);
            break;
        }
    }
}

} // namespace

QString DesktopSettings::pageSetupText(const QString& pageSize)
{
    for (const PageSetup& setup : kPageSetups) {
        if (pageSize != QLatin1String(setup.ppdName))
            continue;
        return QStringLiteral("[Page Setup]\n"
                              "PPDName=%1\n"
                              "DisplayName=%2\n"
                              "Width=%3\n"
                              "Height=%4\n"
                              "MarginTop=%5\n"
                              "MarginBottom=%6\n"
                              "MarginLeft=%7\n"
                              "MarginRight=%8\n"
                              "Orientation=portrait\n")
            .arg(QLatin1String(setup.ppdName), QLatin1String(setup.displayName),
                 QLatin1String(setup.width), QLatin1String(setup.height),
                 QLatin1String(setup.marginTop), QLatin1String(setup.marginBottom),
                 QLatin1String(setup.marginLeft), QLatin1String(setup.marginRight));
    }
    return QString();
}

QString DesktopSettings::homeDirectory()
{
    QString home = QString::fromUtf8(qgetenv("HOME"));
    if (home.isEmpty()) {
        if (const passwd* entry = ::getpwuid(::getuid()))
            home = QFile::decodeName(entry->pw_dir);
    }
    return home;
}

void DesktopSettings::syncDesktopSettings(const QString& pageSize)
{
    syncDesktopSettings(pageSize, kTimeLimitMs);
}

bool DesktopSettings::syncDesktopSettings(const QString& pageSize, int limitMs)
{
    const QString home = QDir::cleanPath(homeDirectory());
    // Without a home directory there is nothing to bring in line; the root
    // directory is never walked as a home.
    if (home.isEmpty() || !QDir::isAbsolutePath(home) || home == QLatin1String("/"))
        return true;

    // The work runs beside the window's thread, which waits for it at most
    // `limitMs`: a hung mount or a file held by another program under the
    // home directory can keep a system call waiting for good. After the limit
    // the work is told to stop and changes nothing more; a call that is stuck
    // finishes on its own later.
    auto job = std::make_shared<SyncJob>();
    const QByteArray homeBytes = QFile::encodeName(home);
    const QByteArray pageSetup = pageSetupText(pageSize).toUtf8();
    try {
        std::thread([job, homeBytes, pageSetup] {
            runSync(homeBytes, pageSetup, job->stop);
            const std::lock_guard<std::mutex> lock(job->mutex);
            job->finished = true;
            job->finishedCondition.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> lock(job->mutex);
    if (job->finishedCondition.wait_for(lock, std::chrono::milliseconds(limitMs),
                                        [&job] { return job->finished; }))
        return true;
    job->stop = true;
    return false;
}
