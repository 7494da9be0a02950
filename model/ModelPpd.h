#pragma once

#include "model/CupsHandles.h"

#include <QString>

// A printer model's PPD installed in the panel's shared data folder
// ("<data folder>/ppd9/<model>.ppd"), opened only when nobody but root or
// the user could have put it there (see OwnFiles::openInstalledFile): the
// folder and the file belong to root or the user and no one else may write
// them, the file is a regular file (no link, FIFO or device) of sensible
// size, and nothing waits while it is opened. The PPD is closed in the
// destructor.
class ModelPpd
{
public:
    explicit ModelPpd(const QString& path);
    ModelPpd(const ModelPpd&) = delete;
    ModelPpd& operator=(const ModelPpd&) = delete;

    // Null when the file was refused or could not be read as a PPD.
    ppd_file_t* ppd() const { return m_ppd.get(); }
    bool isOpen() const { return m_ppd != nullptr; }

    // The largest PPD read (a maker's PPD is a few hundred kilobytes).
    static constexpr long long maxFileSize = 16 * 1024 * 1024;

private:
    PpdFilePtr m_ppd;
};
