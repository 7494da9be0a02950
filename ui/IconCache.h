#pragma once

#include <QIcon>
#include <QString>

// Our icons (resources under ":/icons/"), each made once per run.
//
// A resource path without a file suffix makes QIcon look into the file to
// find which engine draws it, every time an icon is made from it; tab icons
// and caption marks are set again in every constraint pass. The first icon
// made for a path is handed out from then on: QIcon is implicitly shared, so
// the copies share their engine and the pictures it has drawn. GUI thread
// only; the icons go with the application object.
class IconCache
{
public:
    static QIcon icon(const QString& path);
};
