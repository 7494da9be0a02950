// The Job tab's stored values: an arbitrary settings file is read for every
// key the tab loads (secrets through the cipher, account ID list entries,
// the storage mode and the rest). Reading never crashes or hangs, an account
// ID entry splits at its first "=" only, and a secret read back from what
// the tab would write is the secret itself.
#include "FuzzFiles.h"

#include "model/JobStoredValues.h"
#include "model/PrinterOptionSet.h"
#include "model/SecretFileMode.h"
#include "model/UserSettings.h"

#include <cstdint>
#include <cstdlib>

namespace {
QString settingsPath()
{
    static const QString path = [] {
        qputenv("SOLVANE_DATA_DIR", QFile::encodeName(fuzzScratchDirectory() + "/data"));
        qputenv("USER", "fuzz");
        auto* set = new PrinterOptionSet;
        set->setPpdDefault(QStringLiteral("SVCollate1"), QStringLiteral("None"));
        set->setPpdDefault(QStringLiteral("VrManagment"), QStringLiteral("Default"));
        set->setPpdDefault(QStringLiteral("JobDate"), QStringLiteral("true"));
        PrinterOptionSet::setCurrentOptionSet(set);
        return fuzzScratchDirectory() + QStringLiteral("/Job.cfg");
    }();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = settingsPath();
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    writeFuzzFile(path, input);
    UserSettings::setPrinterSettingsPath(path);

    const JobStoredValues::Loaded loaded = JobStoredValues::load();
    for (const auto& entry : loaded.accountIds) {
        if (entry.first.contains(QLatin1Char('=')))
            std::abort();
    }
    const QStringList ids = JobStoredValues::sortedAccountIds([&loaded] {
        QStringList list;
        for (const auto& entry : loaded.accountIds)
            list << entry.first;
        return list;
    }());
    for (int i = 1; i < ids.size(); ++i) {
        if (JobStoredValues::accountIdLess(ids.at(i), ids.at(i - 1)))
            std::abort();
    }
    JobStoredValues::boxNumberValue(loaded.customBox);
    JobStoredValues::paddedBoxNumber(loaded.customBox);
    JobStoredValues::accountIdFromDefault(loaded.accounting);

    // Whatever a stored secret decrypted to comes back unchanged.
    for (const QString& secret : {loaded.userName, loaded.userPassword, loaded.boxPassword}) {
        if (JobStoredValues::decryptSecret(JobStoredValues::encryptSecret(secret), true) != secret)
            std::abort();
    }
    // The same text as CUPS's cups-files.conf.
    const QString user = SecretFileMode::userFromCupsFilesConf(input);
    if (user.isEmpty())
        std::abort();
    return 0;
}
