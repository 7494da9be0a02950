#pragma once

#include <QString>

#include <cups/ppd.h>

class PrinterOptionSet;

// Turns an opened PPD into the complete option model of a queue: the PPD's
// options with their defaults marked, the panel's own feature switches and
// the constraint network, in a fixed order of steps.
class FeatureModelBuilder
{
public:
    // Fills the new, empty `set` from the opened `ppd`. The caller sets the
    // printer name, closes the PPD and deletes its temporary copy.
    static void buildOptionSet(ppd_file_t* ppd, PrinterOptionSet* set);

    // The whole queue selection path: looks the destination up, fetches and
    // opens its PPD, builds a set named after the queue and cleans up. Null
    // (and no temporary file left) when the queue does not exist or its PPD
    // cannot be fetched or opened. The caller owns the result.
    static PrinterOptionSet* buildForQueue(const QString& queueName);

    // The steps of buildOptionSet() that work on the PPD itself.
    static void readPpdFacts(ppd_file_t* ppd, PrinterOptionSet* set);
    static void readPpdOptions(ppd_file_t* ppd, PrinterOptionSet* set);
    static void markDefaults(PrinterOptionSet* set);
};
