// PPD text through libcups' ppdOpenFile into the feature model builder, then
// every choice of every option marked in turn, which applies and withdraws
// all constraints of the network.
#include "FuzzFiles.h"

#include "model/CupsHandles.h"
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = fuzzScratchDirectory() + QStringLiteral("/fuzz.ppd");
    writeFuzzFile(path, QByteArray(reinterpret_cast<const char*>(data), int(size)));

    PpdFilePtr ppd(ppdOpenFile(QFile::encodeName(path).constData()));
    if (!ppd)
        return 0;
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd.get(), set);
    ppd.reset();

    for (kOption* option : set->allOptions()) {
        for (OptionChoice* choice : option->choices())
            option->markChoice(choice);
        if (OptionChoice* fallback = option->defaultChoice())
            set->markOptionChoice(option->keyword(), fallback->keyword());
    }
    set->withdrawAllConstraints();
    delete set;
    return 0;
}
