/*
 * Builds and holds one queue's options and the constraint network among their choices. Options are
 * owned in a hash keyed by keyword, and a file-level pointer holds the program-wide current set:
 * replacing it deletes the old set, and deleting a set clears it. Constraints come from several
 * sources, each adding through addConstraint or addConstraintGroup: PPD UIConstraints,
 * cupsUIConstraints groups plus fixed stapling groups, the panel's built-in pair tables with
 * meaning-based equivalents, and rules derived from conflicts already recorded. Group sorting and
 * derived rules both read option levels, so assignLevels has to run before them.
 */
#include "model/PrinterOptionSet.h"

#include "model/ChoiceMeaning.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The set returned by currentOptionSet(). Only setCurrentOptionSet() and the destructor change it,
// so it never points at a deleted set.
PrinterOptionSet* s_currentOptionSet = nullptr;

// One precedence level and the option keywords that assignLevels() gives it.
struct LevelRow
{
    int level;
    QStringList keywords;
};

// Constraint precedence: a smaller level is stronger. Options not listed keep
// level 99.
const QList<LevelRow>& levelTable()
{
    // Built once, on first use. assignLevels walks the rows in order, so a keyword listed in two
    // rows would end with the later row's level.
    static const QList<LevelRow> table = {
        {0, {"Option17", "GWLToggle"}},
        {1,
         {"GWLTonerlite", "GWLColorMode", "Option8", "Option18", "Option19", "Option20", "Option21",
          "Option22", "Option23", "Option24", "Option25", "Option26", "Option27", "Option28",
          "Option01"}},
        {2, {"InputSlot", "ColorModel", "Wren"}},
        {3, {"PageSize", "MediaType", "Crep", "Wclr", "Wang"}},
        {4, {"GWLDuplex", "SVBooklet"}},
        {5, {"Wflg", "Wtrans", "Cadj", "Duplex", "Tnlt", "Resolution", "RCM"}},
        {6,
         {"Wtyp",        "cBiFld",      "cTriFld", "cTriFldZ", "cEngrFld", "cHole", "KIR",  "GBTn",
          "SVGlossmode", "CaHueMaster", "CaHr",    "CaHy",     "CaHg",     "CaHc",  "CaHb", "CaHm",
          "Cast",        "Cabt",        "Cact",    "CaCR",     "CaMG",     "CaYB",  "Fold", "FldA",
          "Sep",         "Stpl",        "cStpl",   "Pnch",     "cPnch",    "Rotate"}},
        {7,
         {"cCovBut", "cIntBut", "cInsBut", "SVCollate1", "cJobAccount", "cUserLogin", "cJobStore"}},
        {8,
         {"cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI", "cInsPrnF",
          "cInsPrnB", "cIntPrn", "CvrM", "BackCvrM", "Pmed", "Tmed", "cSuper"}},
        {9, {"OutputBin", "SVSuperWatermark"}},
        {10, {"Coll"}},
    };
    return table;
}

// One pair rule as four literal strings: choice1 of keyword1 conflicts with choice2 of keyword2.
// addConstraint records it on both choices.
struct BuiltInRule
{
    const char* keyword1;
    const char* choice1;
    const char* keyword2;
    const char* choice2;
};

// The panel's own feature rules, in the order they are added. The MediaType
// rule (every media type but Transparency against interleaving) is added
// separately, in its place after the third row.
const BuiltInRule builtInRulesBeforeMedia[] = {
    {"cCovPOFI", "True", "Duplex", "None"},
    {"cCovPOBO", "True", "Duplex", "None"},
    {"cInsPrnB", "True", "Duplex", "None"},
};

// Added after the MediaType rules. A row naming an option or choice this queue lacks is dropped
// without error by addConstraint. Example: the two GWLColorMode rows make managed colour mode
// forbid both CMYK and RGB of ColorModel.
const BuiltInRule builtInRulesAfterMedia[] = {
    {"cCovBut", "True", "Coll", "False"},
    {"cInsBut", "True", "Coll", "False"},
    {"cIntBut", "True", "Coll", "False"},
    {"cJobStore", "True", "Coll", "False"},
    {"cSuper", "True", "Coll", "False"},
    {"GWLToggle", "Off", "GWLDuplex", "On"},
    {"GWLToggle", "Off", "GWLTonerlite", "On"},
    {"GWLToggle", "Off", "GWLColorMode", "On"},
    {"GWLDuplex", "On", "Duplex", "None"},
    {"GWLTonerlite", "On", "Tnlt", "Off"},
    {"GWLColorMode", "On", "ColorModel", "CMYK"},
    {"GWLColorMode", "On", "ColorModel", "RGB"},
    {"GWLToggle", "On", "cJobAccount", "True"},
    {"GWLToggle", "On", "cUserLogin", "True"},
    {"GWLToggle", "On", "cJobStore", "True"},
    {"GWLToggle", "On", "cCovBut", "True"},
    {"GWLToggle", "On", "cInsBut", "True"},
    {"GWLToggle", "On", "cIntBut", "True"},
    {"Wren", "False", "Wflg", "True"},
    {"ColorModel", "Gray", "Wclr", "Red"},
    {"ColorModel", "Gray", "Wclr", "Green"},
    {"ColorModel", "Gray", "Wclr", "Blue"},
};

} // namespace

// The shared pointer is cleared first, so currentOptionSet() cannot hand out this set once its
// options are gone.
PrinterOptionSet::~PrinterOptionSet()
{
    if (s_currentOptionSet == this)
        s_currentOptionSet = nullptr;
    qDeleteAll(m_options);
}

PrinterOptionSet* PrinterOptionSet::currentOptionSet()
{
    return s_currentOptionSet;
}

// Passing the current set again does nothing instead of deleting it, and passing null deletes the
// current set and leaves none. The pointer is switched before the delete, so the old set's
// destructor no longer matches it and leaves the new value alone.
void PrinterOptionSet::setCurrentOptionSet(PrinterOptionSet* set)
{
    if (set == s_currentOptionSet)
        return;
    PrinterOptionSet* previous = s_currentOptionSet;
    s_currentOptionSet = set;
    delete previous;
}

// Returns null for an unknown keyword; most methods below rely on that to skip rules whose options
// this queue does not have.
kOption* PrinterOptionSet::option(const QString& keyword) const
{
    return m_options.value(keyword, nullptr);
}

// A null option is ignored, and inserting the pointer already stored changes nothing, so an option
// is never deleted while it is still in the hash.
void PrinterOptionSet::insertOption(kOption* option)
{
    if (!option)
        return;
    kOption* previous = m_options.value(option->keyword(), nullptr);
    if (previous == option)
        return;
    if (previous) {
        // The other options may still refer to the replaced option's choices
        // in their constraint lists; drop those references before deleting.
        for (kOption* other : qAsConst(m_options)) {
            if (other == previous)
                continue;
            const QList<OptionChoice*> choices = other->choices();
            for (OptionChoice* choice : choices)
                choice->forgetOption(previous);
        }
        delete previous;
    }
    // Overwrites the entry that still points at the replaced option, which was deleted just above.
    m_options.insert(option->keyword(), option);
}

QList<kOption*> PrinterOptionSet::allOptions() const
{
    // Comes in hash order, not PPD or level order.
    return m_options.values();
}

QList<kOption*> PrinterOptionSet::installedOptions() const
{
    // Keywords missing from the set are skipped, so the list holds only the options present, in
    // this fixed order.
    static const char* const order[] = {"Option17", "Option8",  "Option18", "Option19", "Option20",
                                        "Option01", "Option21", "Option22", "Option23", "Option24",
                                        "Option25", "Option26", "Option27", "Option28"};
    QList<kOption*> result;
    for (const char* keyword : order) {
        if (kOption* found = option(QLatin1String(keyword)))
            result.append(found);
    }
    return result;
}

// Does nothing when either the option or its choice keyword is unknown.
void PrinterOptionSet::markOptionChoice(const QString& keyword, const QString& choiceKeyword)
{
    kOption* found = option(keyword);
    if (!found)
        return;
    if (OptionChoice* choice = found->choiceByKeyword(choiceKeyword))
        found->markChoice(choice);
}

void PrinterOptionSet::setOptionLevel(const QString& keyword, int level)
{
    if (kOption* found = option(keyword))
        found->setLevel(level);
}

// Options named in no row keep the level they already have. Must run before addConstraintGroup and
// addDerivedConstraints, which both compare levels.
void PrinterOptionSet::assignLevels()
{
    for (const LevelRow& row : levelTable()) {
        for (const QString& keyword : row.keywords)
            setOptionLevel(keyword, row.level);
    }
}

// Records the conflict on both choices, so either side can find the other. Rules naming an option
// absent from this queue, or a choice its option lacks, are dropped quietly; on a queue without
// GWLToggle, for example, every built-in GWLToggle row adds nothing.
void PrinterOptionSet::addConstraint(const QString& keyword1, const QString& choice1,
                                     const QString& keyword2, const QString& choice2)
{
    kOption* option1 = option(keyword1);
    kOption* option2 = option(keyword2);
    // Two choices of one option are never marked together; a conflict between
    // them would only make the marked choice forbid the user's way out.
    if (!option1 || !option2 || option1 == option2)
        return;
    // An empty choice, such as a PPD constraint on a whole option, is refused before any lookup.
    if (choice1.isEmpty() || choice2.isEmpty())
        return;
    OptionChoice* first = option1->choiceByKeyword(choice1);
    OptionChoice* second = option2->choiceByKeyword(choice2);
    if (!first || !second)
        return;
    first->addConflict(option2, second);
    second->addConflict(option1, first);
}

// A group is only added when every pair resolves and there are exactly three. One unresolved pair
// abandons the whole rule; the other two never become a pair constraint.
void PrinterOptionSet::addConstraintGroup(const QList<KeywordChoice>& pairs)
{
    ConstraintGroup group;
    for (const KeywordChoice& pair : pairs) {
        kOption* member = option(pair.first);
        OptionChoice* choice =
            member && !pair.second.isEmpty() ? member->choiceByKeyword(pair.second) : nullptr;
        if (!choice)
            return;
        group.append(OptionChoicePair{member, choice});
    }
    if (group.size() != 3)
        return;
    // Strongest first; the weakest member is the target. Equal levels keep
    // the order in which the rule named them.
    std::stable_sort(group.begin(), group.end(),
                     [](const OptionChoicePair& a, const OptionChoicePair& b) {
                         return a.option->level() < b.option->level();
                     });
    // Each member's choice receives the same sorted group, so any of the three can check the whole
    // condition.
    for (const OptionChoicePair& member : qAsConst(group))
        member.choice->addConditionGroup(group);
}

// Every choice of every option is asked to withdraw its constraints; the options themselves stay
// in the set.
void PrinterOptionSet::withdrawAllConstraints()
{
    for (kOption* each : qAsConst(m_options)) {
        const QList<OptionChoice*> choices = each->choices();
        for (OptionChoice* choice : choices)
            choice->withdrawConstraints();
    }
}

// Each UIConstraints entry becomes one two-way constraint through addConstraint, with the same
// dropping of unknown options, unknown choices and empty choices.
void PrinterOptionSet::importPpdConstraints(ppd_file_t* ppd)
{
    if (!ppd || !ppd->consts)
        return;
    for (int i = 0; i < ppd->num_consts; ++i) {
        const ppd_const_t& entry = ppd->consts[i];
        const QString keyword1 = QString::fromUtf8(entry.option1);
        const QString keyword2 = QString::fromUtf8(entry.option2);
        // Collation is handled by the panel's own rules between the two.
        if ((keyword1 == QLatin1String("Coll") && keyword2 == QLatin1String("SVCollate1")) ||
            (keyword1 == QLatin1String("SVCollate1") && keyword2 == QLatin1String("Coll")))
            continue;
        addConstraint(keyword1, QString::fromUtf8(entry.choice1), keyword2,
                      QString::fromUtf8(entry.choice2));
    }
}

void PrinterOptionSet::importConstraintGroups(ppd_file_t* ppd)
{
    // With a null PPD the loop is skipped, but the four fixed stapling groups at the end are still
    // added.
    if (ppd) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        const QString trueChoice = QStringLiteral("True");
        // Walks every cupsUIConstraints attribute. Splitting on '*' gives one part per condition;
        // its first word is the keyword and its second the choice. Example: "*Fold Trifold *Stpl
        // Single *PageSize A5" gives {cTriFld, True}, {cStpl, True}, {PageSize, A5}.
        for (ppd_attr_t* attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
             attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
            // A null value is read as empty text, which yields no pairs; addConstraintGroup then
            // rejects the empty list.
            const QStringList parts =
                QString::fromUtf8(attr->value ? attr->value : "").split(QLatin1Char('*'));
            QList<KeywordChoice> pairs;
            for (const QString& part : parts) {
                const QStringList pieces = part.split(blanks, Qt::SkipEmptyParts);
                if (pieces.isEmpty())
                    continue; // the text before the first "*"
                const QString keyword = pieces.at(0);
                // A keyword without a choice stays in the group with an empty
                // choice, which never resolves: the rule then has no effect
                // instead of losing one of its conditions.
                const QString choice = pieces.size() > 1 ? pieces.at(1) : QString();
                static const QStringList foldWords = {"Bifold", "Trifold", "Zfold", "EngrFold"};
                // A fold choice is rewritten whatever option carries it, and this check comes
                // before the Stpl/Pnch keyword check.
                if (foldWords.contains(choice))
                    pairs.append({syntheticKeywordFor(choice), trueChoice});
                else if (keyword == QLatin1String("Stpl") || keyword == QLatin1String("Pnch"))
                    pairs.append({syntheticKeywordFor(keyword), trueChoice});
                else
                    pairs.append({keyword, choice});
            }
            // Only groups with exactly three resolvable conditions survive this call.
            addConstraintGroup(pairs);
        }
    }

    // Stapling is not possible with left or right booklet binding when
    // Option22 is False, nor with booklet off on Statement or A5 paper.
    addConstraintGroup({{"SVBooklet", "Left"}, {"Option22", "False"}, {"cStpl", "True"}});
    addConstraintGroup({{"SVBooklet", "Right"}, {"Option22", "False"}, {"cStpl", "True"}});
    addConstraintGroup({{"SVBooklet", "None"}, {"PageSize", "Statement"}, {"cStpl", "True"}});
    addConstraintGroup({{"SVBooklet", "None"}, {"PageSize", "A5"}, {"cStpl", "True"}});
}

// Adds the first table, then the MediaType rules, then the second table, then the meaning-based
// equivalents.
void PrinterOptionSet::addBuiltInConstraints()
{
    auto add = [this](const BuiltInRule& rule) {
        addConstraint(QLatin1String(rule.keyword1), QLatin1String(rule.choice1),
                      QLatin1String(rule.keyword2), QLatin1String(rule.choice2));
    };
    for (const BuiltInRule& rule : builtInRulesBeforeMedia)
        add(rule);
    // Interleaving transparencies needs the media type Transparency.
    if (kOption* mediaType = option(QStringLiteral("MediaType"))) {
        const QList<OptionChoice*> media = mediaType->choices();
        // Example: with media Plain, Transparency and Labels, Plain and Labels each conflict with
        // cIntBut True, and Transparency does not.
        for (OptionChoice* choice : media) {
            if (choice->keyword() != QLatin1String("Transparency"))
                addConstraint(QStringLiteral("MediaType"), choice->keyword(),
                              QStringLiteral("cIntBut"), QStringLiteral("True"));
        }
    }
    for (const BuiltInRule& rule : builtInRulesAfterMedia)
        add(rule);
    addPolicyConstraintsByMeaning();
}

void PrinterOptionSet::addPolicyConstraintsByMeaning()
{
    // The rules above name the keywords of the maker's own PPDs; another
    // author's PPD says the same with other keywords (a True/False toner
    // saver, KCMY or Mono colour models). The same rules follow what each
    // choice means.
    if (kOption* toner = option(QStringLiteral("Tnlt"))) {
        // When ChoiceMeaning finds no off choice for the toner saver, the rule is skipped.
        if (OptionChoice* off = ChoiceMeaning::offChoice(toner))
            addConstraint(QStringLiteral("GWLTonerlite"), QStringLiteral("On"),
                          QStringLiteral("Tnlt"), off->keyword());
    }
    if (kOption* colorModel = option(QStringLiteral("ColorModel"))) {
        const QList<OptionChoice*> modes = colorModel->choices();
        for (OptionChoice* mode : modes) {
            // Colour modes are forbidden while managed colour mode is On. Grey modes forbid the
            // three coloured watermark inks. Modes of any other meaning add nothing.
            const ChoiceMeaning::Colour colour = ChoiceMeaning::colourOf(mode->keyword());
            if (colour == ChoiceMeaning::Colour::Colour) {
                addConstraint(QStringLiteral("GWLColorMode"), QStringLiteral("On"),
                              QStringLiteral("ColorModel"), mode->keyword());
            } else if (colour == ChoiceMeaning::Colour::Grey) {
                for (const char* ink : {"Red", "Green", "Blue"})
                    addConstraint(QStringLiteral("ColorModel"), mode->keyword(),
                                  QStringLiteral("Wclr"), QLatin1String(ink));
            }
        }
    }
}

// Copies conflicts already recorded onto a stronger option, so it has to run after every other
// source. Only conflicts with options weaker than the finisher or managed duplex are copied.
// Example: Coll False conflicts with cCovBut True (level 7, above Option18's 1), so Option18 None
// gains a conflict with cCovBut True.
void PrinterOptionSet::addDerivedConstraints()
{
    const QString option18 = QStringLiteral("Option18");
    const QString none = QStringLiteral("None");

    // Without the finisher (Option18 None) everything that uncollated output
    // rules out is ruled out as well.
    kOption* coll = option(QStringLiteral("Coll"));
    kOption* finisher = option(option18);
    if (coll && finisher) {
        if (OptionChoice* uncollated = coll->choiceByKeyword(QStringLiteral("False"))) {
            const QList<OptionChoicePair> conflicts = uncollated->conflicts();
            for (const OptionChoicePair& conflict : conflicts) {
                if (conflict.option->level() > finisher->level())
                    addConstraint(option18, none, conflict.option->keyword(),
                                  conflict.choice->keyword());
            }
        }
    }

    // Managed duplex printing rules out whatever two-sided printing rules out.
    kOption* duplex = option(QStringLiteral("Duplex"));
    kOption* managedDuplex = option(QStringLiteral("GWLDuplex"));
    if (duplex && managedDuplex) {
        // Both two-sided choices are read; a missing one is skipped and the other still counts.
        for (const char* sided : {"DuplexTumble", "DuplexNoTumble"}) {
            OptionChoice* choice = duplex->choiceByKeyword(QLatin1String(sided));
            if (!choice)
                continue;
            const QList<OptionChoicePair> conflicts = choice->conflicts();
            for (const OptionChoicePair& conflict : conflicts) {
                if (conflict.option->level() > managedDuplex->level())
                    addConstraint(QStringLiteral("GWLDuplex"), QStringLiteral("On"),
                                  conflict.option->keyword(), conflict.choice->keyword());
            }
        }
    }

    // Without the finisher, every SVCollate1 choice except None is ruled out.
    if (kOption* collate = option(QStringLiteral("SVCollate1"))) {
        const QList<OptionChoice*> choices = collate->choices();
        for (OptionChoice* choice : choices) {
            if (choice->keyword() != none)
                addConstraint(option18, none, collate->keyword(), choice->keyword());
        }
    }

    // Added whether or not these options exist; addConstraint drops them on queues that lack them.
    addConstraint(option18, none, QStringLiteral("cPrivatePrint"), QStringLiteral("True"));
    addConstraint(option18, none, QStringLiteral("cCustomBox"), QStringLiteral("True"));
}

QString PrinterOptionSet::syntheticKeywordFor(const QString& ppdWord)
{
    // Built once. Its keys mix choice words (the fold kinds) with option keywords (Stpl, Pnch),
    // matching the two ways importConstraintGroups calls it.
    static const QHash<QString, QString> mapping = {
        {QStringLiteral("Bifold"), QStringLiteral("cBiFld")},
        {QStringLiteral("Trifold"), QStringLiteral("cTriFld")},
        {QStringLiteral("Zfold"), QStringLiteral("cTriFldZ")},
        {QStringLiteral("EngrFold"), QStringLiteral("cEngrFld")},
        {QStringLiteral("Stpl"), QStringLiteral("cStpl")},
        {QStringLiteral("Pnch"), QStringLiteral("cHole")},
    };
    return mapping.value(ppdWord);
}

void PrinterOptionSet::setPpdDefault(const QString& keyword, const QString& choiceKeyword)
{
    // A repeated keyword keeps the last choice given.
    m_ppdDefaults.insert(keyword, choiceKeyword);
}
