#include "model/ModelPpd.h"

#include "model/OwnFiles.h"

ModelPpd::ModelPpd(const QString& path)
{
    const int fd = OwnFiles::openInstalledFile(path, maxFileSize);
    // ppdOpenFd() closes the descriptor in every case.
    if (fd >= 0)
        m_ppd.reset(ppdOpenFd(fd));
}
