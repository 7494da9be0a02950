#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPageSize>
#include <QPair>
#include <QString>

// The test page: a PDF drawn with Qt's painter when the user asks for it.
// It shows the maker's logo, the queue, the date and time, the settings sent
// with the job (keyword=choice), colour and grey bars, a frame along the
// printable area and a corner mark that tells which way is up and which side
// of the sheet is which. With duplex on it has two pages, front and back.
class TestPageDrawing
{
    Q_DECLARE_TR_FUNCTIONS(TestPageDrawing)

public:
    struct Content
    {
        QString queueName;
        // The printer model (the PPD's), shown under the queue name.
        QString modelName;
        QDateTime time;
        // The job options, (keyword, choice), in the order they are listed.
        QList<QPair<QString, QString>> options;
    };

    // The distance of the frame from the sheet's edges, in points: most
    // printers cannot print closer to the edge than this.
    static constexpr qreal printableMargin = 14.0;

    // The PDF of the page.
    static QByteArray pdf(const Content& content);

    // The sheet for a PageSize choice keyword: Qt's size of that PPD name,
    // else A4.
    static QPageSize pageSizeFor(const QString& keyword);
    // Whether the options print on both sides: a Duplex choice that is not
    // an off choice.
    static bool printsBothSides(const QList<QPair<QString, QString>>& options);
};
