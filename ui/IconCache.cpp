#include "ui/IconCache.h"

#include <QCoreApplication>
#include <QHash>

namespace {
QHash<QString, QIcon>* s_icons = nullptr;

// Icons are not to outlive the application object that their pictures
// belong to.
void dropIcons()
{
    delete s_icons;
    s_icons = nullptr;
}
} // namespace

QIcon IconCache::icon(const QString& path)
{
    if (!s_icons) {
        s_icons = new QHash<QString, QIcon>;
        qAddPostRoutine(dropIcons);
    }
    auto it = s_icons->constFind(path);
    if (it == s_icons->constEnd())
        it = s_icons->insert(path, QIcon(path));
    return *it;
}
