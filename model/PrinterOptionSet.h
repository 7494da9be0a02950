#pragma once

#include "model/kOption.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <cups/ppd.h>

// Every option of one printer queue, keyed by keyword, plus the facts about
// its PPD that the tabs need. Also builds the constraint network: levels,
// two-way constraints and three-way groups. Owns its options.
class PrinterOptionSet
{
public:
    using KeywordChoice = QPair<QString, QString>;

    PrinterOptionSet() = default;
    ~PrinterOptionSet();
    PrinterOptionSet(const PrinterOptionSet&) = delete;
    PrinterOptionSet& operator=(const PrinterOptionSet&) = delete;

    // The set of the selected queue, shared by the whole program; null while
    // no queue is selected. Setting a new one deletes the previous set (setting
    // the same set again keeps it); deleting the current set clears it.
    static PrinterOptionSet* currentOptionSet();
    static void setCurrentOptionSet(PrinterOptionSet* set);

    kOption* option(const QString& keyword) const;
    // Takes ownership; an option with the same keyword is replaced and deleted,
    // and the other options' constraint lists forget its choices.
    void insertOption(kOption* option);
    QList<kOption*> allOptions() const;
    // The installable hardware options that exist, in the Printer tab's order.
    QList<kOption*> installedOptions() const;

    void markOptionChoice(const QString& keyword, const QString& choiceKeyword);
    void setOptionLevel(const QString& keyword, int level);
    void assignLevels();

    void addConstraint(const QString& keyword1, const QString& choice1, const QString& keyword2,
                       const QString& choice2);
    void addConstraintGroup(const QList<KeywordChoice>& pairs);
    void withdrawAllConstraints();

    // Constraint sources, run once each by the builder in this order. A
    // constraint between two choices of one option is ignored. Without a PPD,
    // importConstraintGroups only adds the panel's fixed groups.
    void importPpdConstraints(ppd_file_t* ppd);
    void importConstraintGroups(ppd_file_t* ppd);
    void addBuiltInConstraints();
    void addDerivedConstraints();

    // "Bifold" -> cBiFld, "Trifold" -> cTriFld, "Zfold" -> cTriFldZ,
    // "EngrFold" -> cEngrFld, "Stpl" -> cStpl, "Pnch" -> cHole; else empty.
    static QString syntheticKeywordFor(const QString& ppdWord);

    void setPpdDefault(const QString& keyword, const QString& choiceKeyword);
    QHash<QString, QString> ppdDefaults() const { return m_ppdDefaults; }

    QString printerName() const { return m_printerName; }
    void setPrinterName(const QString& name) { m_printerName = name; }
    QString modelName() const { return m_modelName; }
    void setModelName(const QString& name) { m_modelName = name; }
    bool usesRasterOrPdfFilter() const { return m_usesRasterOrPdfFilter; }
    void setUsesRasterOrPdfFilter(bool uses) { m_usesRasterOrPdfFilter = uses; }
    bool usesSpslFilter() const { return m_usesSpslFilter; }
    void setUsesSpslFilter(bool uses) { m_usesSpslFilter = uses; }

private:
    // The print-management and watermark-colour rules for toner savers and
    // colour models keyed otherwise than the maker's PPDs.
    void addPolicyConstraintsByMeaning();

    bool m_usesRasterOrPdfFilter = false;
    bool m_usesSpslFilter = false;
    QString m_printerName;
    QString m_modelName;
    QHash<QString, kOption*> m_options;
    QHash<QString, QString> m_ppdDefaults;
};
