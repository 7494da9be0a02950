/*
 * Finds and caches a PrinterOptionSet for each profile model line. setFor returns the current
 * printer's set directly when its model matches, without caching it. Otherwise it builds a set
 * from the installed model PPD, or else from the first maker queue of that model. It then stores
 * the result in m_sets, even when that result is null.
 */
#include "model/ModelOptionSets.h"

#include "model/FeatureModelBuilder.h"
#include "model/ModelPpd.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/QueuePpd.h"

#include <QSet>

ModelOptionSets::ModelOptionSets() = default;
ModelOptionSets::~ModelOptionSets() = default;

const PrinterOptionSet* ModelOptionSets::setFor(const QString& modelLine)
{
    if (modelLine.isEmpty())
        return nullptr;
    const PrinterOptionSet* current = PrinterOptionSet::currentOptionSet();
    if (current && ProfileFile::modelLineFor(current->modelName()) == modelLine)
        return current;
    auto found = m_sets.constFind(modelLine);
    if (found == m_sets.constEnd()) {
        std::shared_ptr<PrinterOptionSet> set = installedModelSet(modelLine);
        if (!set)
            set = schedulerQueueSet(modelLine);
        // A null result is cached too, so later calls for a model found nowhere skip the queue
        // scan, and get() returns null.
        found = m_sets.insert(modelLine, set);
    }
    return found->get();
}

void ModelOptionSets::clear()
{
    m_sets.clear();
}

std::shared_ptr<PrinterOptionSet> ModelOptionSets::installedModelSet(const QString& modelLine)
{
    const QString path = ProfileFile::modelPpdPath(modelLine);
    if (path.isEmpty())
        return nullptr;
    const ModelPpd ppd(path);
    if (!ppd.isOpen())
        return nullptr;
    auto set = std::make_shared<PrinterOptionSet>();
    FeatureModelBuilder::buildOptionSet(ppd.ppd(), set.get());
    return set;
}

std::shared_ptr<PrinterOptionSet> ModelOptionSets::schedulerQueueSet(const QString& modelLine)
{
    QSet<QString> seen;
    for (const PrintQueues::QueueInfo& queue : PrintQueues::queueInfos()) {
        // A queue name listed more than once is opened only once.
        if (seen.contains(queue.name))
            continue;
        seen.insert(queue.name);
        const QueuePpd ppd(queue.name);
        // Queues are skipped when their PPD fails to open, has no ModelName, or is not the
        // maker's.
        if (!ppd.isOpen() || !ppd.ppd()->modelname || !PrintQueues::isMakerPpd(ppd.ppd()))
            continue;
        if (ProfileFile::modelLineFor(QString::fromUtf8(ppd.ppd()->modelname)) != modelLine)
            continue;
        auto set = std::make_shared<PrinterOptionSet>();
        FeatureModelBuilder::buildOptionSet(ppd.ppd(), set.get());
        // Only a set built from a scheduler queue gets a printer name; one built from an installed
        // model PPD gets none.
        set->setPrinterName(queue.name);
        return set;
    }
    return nullptr;
}
