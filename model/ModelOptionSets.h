#pragma once

#include <QHash>
#include <QString>

#include <memory>

class PrinterOptionSet;

// The option sets that turn a profile's stored values into the texts of its
// printer model, found by the profile's model line ("[<PPD ModelName>]"):
//   1. the current printer's own set, when it is of that model;
//   2. else the model's PPD installed in the data folder, when it may be
//      trusted (see ModelPpd);
//   3. else the PPD of a scheduler queue of the maker that is of that model.
// Sets found in 2 and 3, and models found nowhere, are remembered until
// clear(): the scheduler is asked at most once per model.
class ModelOptionSets
{
public:
    ModelOptionSets();
    ~ModelOptionSets();
    ModelOptionSets(const ModelOptionSets&) = delete;
    ModelOptionSets& operator=(const ModelOptionSets&) = delete;

    // Null when no printer of that model is installed. The set stays valid
    // until clear(), the next change of the current set, or the destructor.
    const PrinterOptionSet* setFor(const QString& modelLine);
    void clear();

private:
    static std::shared_ptr<PrinterOptionSet> installedModelSet(const QString& modelLine);
    static std::shared_ptr<PrinterOptionSet> schedulerQueueSet(const QString& modelLine);

    // Model line -> its set, or null for a model found nowhere.
    QHash<QString, std::shared_ptr<PrinterOptionSet>> m_sets;
};
