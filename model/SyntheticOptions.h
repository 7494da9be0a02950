#pragma once

#include <QString>

#include <cups/ppd.h>

class PrinterOptionSet;

// The panel's own feature switches (fold, punch and staple modes, covers and
// inserts, job features, super watermark, print management) and the
// constraints created with them. The builder adds the five groups in the
// order below.
class SyntheticOptions
{
public:
    static void addFinishingOptions(ppd_file_t* ppd, PrinterOptionSet* set);
    static void addPublishingOptions(ppd_file_t* ppd, PrinterOptionSet* set);
    static void addJobOptions(ppd_file_t* ppd, PrinterOptionSet* set);
    static void addSuperWatermarkOption(ppd_file_t* ppd, PrinterOptionSet* set);
    static void addGatewellOptions(PrinterOptionSet* set);

private:
    // A "False"/"True" switch without default and mark.
    static void addSwitch(PrinterOptionSet* set, const QString& keyword, const QString& text);
    // Adds `keyword` "True" against every conflict that all choices of
    // `ppdKeyword` except "None" have in common.
    static void copySharedConflicts(PrinterOptionSet* set, const QString& ppdKeyword,
                                    const QString& keyword);
};
