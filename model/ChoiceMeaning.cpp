/*
 * Gives PPD choice keywords a meaning: off or on, colour or grey, or a numeric level. It also
 * picks the choice of an option that has a given meaning. Keyword tests compare case-insensitively
 * against fixed lists or prefixes. The pickers walk kOption::choices() and return the first match,
 * either in the order of a preference list (off, on) or in the option's own choice order (colour,
 * grey, level). A null option gives null or an empty list, and the returned choices belong to the
 * option.
 */
#include "model/ChoiceMeaning.h"

#include "model/OptionChoice.h"
#include "model/kOption.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The list is searched linearly and case-insensitively. No list holds an empty entry, so an empty
// keyword is always false.
bool inList(const QString& keyword, const QStringList& list)
{
    for (const QString& entry : list) {
        if (keyword.compare(entry, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// In order of preference: a PPD that offers both None and Off means None.
const QStringList& offKeywords()
{
    // "False" is also a grey keyword, so colourOf("False") is Grey while isOffKeyword("False") is
    // true.
    static const QStringList list = {
        QStringLiteral("None"),      QStringLiteral("Off"),       QStringLiteral("False"),
        QStringLiteral("No"),        QStringLiteral("Disabled"),  QStringLiteral("Disable"),
        QStringLiteral("NoFold"),    QStringLiteral("NoStaple"),  QStringLiteral("NoPunch"),
        QStringLiteral("NoHole"),    QStringLiteral("NoHoles"),   QStringLiteral("NoStapling"),
        QStringLiteral("NoFolding"), QStringLiteral("NoPunching")};
    return list;
}

const QStringList& onKeywords()
{
    static const QStringList list = {QStringLiteral("On"), QStringLiteral("True"),
                                     QStringLiteral("Yes"), QStringLiteral("Enabled"),
                                     QStringLiteral("Enable")};
    return list;
}

const QStringList& colourKeywords()
{
    static const QStringList list = {
        QStringLiteral("CMYK"),      QStringLiteral("RGB"),       QStringLiteral("KCMY"),
        QStringLiteral("CMY"),       QStringLiteral("RGBW"),      QStringLiteral("RGBA"),
        QStringLiteral("RGBK"),      QStringLiteral("RGB16"),     QStringLiteral("CMYK16"),
        QStringLiteral("KCMYcm"),    QStringLiteral("CMYKcm"),    QStringLiteral("Color"),
        QStringLiteral("Colour"),    QStringLiteral("FullColor"), QStringLiteral("FullColour"),
        QStringLiteral("AutoColor"), QStringLiteral("sRGB"),      QStringLiteral("AdobeRGB"),
        QStringLiteral("DeviceN"),   QStringLiteral("True")};
    return list;
}

const QStringList& greyKeywords()
{
    static const QStringList list = {
        QStringLiteral("Gray"),       QStringLiteral("Grey"),   QStringLiteral("Grayscale"),
        QStringLiteral("Greyscale"),  QStringLiteral("Gray16"), QStringLiteral("Mono"),
        QStringLiteral("Monochrome"), QStringLiteral("Black"),  QStringLiteral("BlackWhite"),
        QStringLiteral("BW"),         QStringLiteral("K"),      QStringLiteral("KOnly"),
        QStringLiteral("False")};
    return list;
}

// The option's choice with the first keyword of `preference` it has.
OptionChoice* firstOf(const kOption* option, const QStringList& preference)
{
    if (!option)
        return nullptr;
    // The preference list is the outer loop, so its order decides, not the PPD's. With choices
    // {Off, None}, None is returned.
    const QList<OptionChoice*> choices = option->choices();
    for (const QString& wanted : preference) {
        for (OptionChoice* choice : choices) {
            if (choice->keyword().compare(wanted, Qt::CaseInsensitive) == 0)
                return choice;
        }
    }
    return nullptr;
}

} // namespace

bool ChoiceMeaning::isOffKeyword(const QString& keyword)
{
    return inList(keyword, offKeywords());
}

bool ChoiceMeaning::isOnKeyword(const QString& keyword)
{
    return inList(keyword, onKeywords());
}

OptionChoice* ChoiceMeaning::offChoice(const kOption* option)
{
    return firstOf(option, offKeywords());
}

QString ChoiceMeaning::offKeyword(const kOption* option, const QString& fallback)
{
    const OptionChoice* off = offChoice(option);
    return off ? off->keyword() : fallback;
}

bool ChoiceMeaning::isOff(const OptionChoice* choice)
{
    // A choice counts as off only if it is the option's preferred off choice. In an option with
    // both None and Off, the Off choice is not off here, even though isOffKeyword("Off") is true.
    return choice && offChoice(choice->option()) == choice;
}

OptionChoice* ChoiceMeaning::onChoice(const kOption* option)
{
    return firstOf(option, onKeywords());
}

ChoiceMeaning::Colour ChoiceMeaning::colourOf(const QString& keyword)
{
    // The grey checks come first at both stages. "GrayRGB" lowercases to "grayrgb", matches the
    // stem "gray" and is Grey, though it also contains "rgb".
    if (inList(keyword, greyKeywords()))
        return Colour::Grey;
    if (inList(keyword, colourKeywords()))
        return Colour::Colour;
    // Keywords made of a known word and a suffix ("Gray8", "CMYK_HiFi",
    // "Color_Photo", "Mono-Draft").
    const QString lower = keyword.toLower();
    static const QStringList greyStems = {QStringLiteral("gray"), QStringLiteral("grey"),
                                          QStringLiteral("mono"), QStringLiteral("black")};
    static const QStringList colourStems = {QStringLiteral("cmyk"),   QStringLiteral("kcmy"),
                                            QStringLiteral("rgb"),    QStringLiteral("color"),
                                            QStringLiteral("colour"), QStringLiteral("cmy")};
    for (const QString& stem : greyStems) {
        if (lower.startsWith(stem))
            return Colour::Grey;
    }
    for (const QString& stem : colourStems) {
        if (lower.startsWith(stem))
            return Colour::Colour;
    }
    return Colour::Unknown;
}

OptionChoice* ChoiceMeaning::colourChoice(const kOption* option)
{
    if (!option)
        return nullptr;
    // Choices are tried in the option's own order, and the first one classed as Colour wins.
    for (OptionChoice* choice : option->choices()) {
        if (colourOf(choice->keyword()) == Colour::Colour)
            return choice;
    }
    return nullptr;
}

OptionChoice* ChoiceMeaning::greyChoice(const kOption* option)
{
    if (!option)
        return nullptr;
    for (OptionChoice* choice : option->choices()) {
        if (colourOf(choice->keyword()) == Colour::Grey)
            return choice;
    }
    return nullptr;
}

int ChoiceMeaning::levelOf(const QString& keyword)
{
    // The number at the end of the keyword: "Level3", "Toner_5", "L2", "4".
    static const QRegularExpression trailing(QStringLiteral("(\\d{1,4})$"));
    const QRegularExpressionMatch match = trailing.match(keyword);
    if (!match.hasMatch())
        return -1;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    return ok ? value : -1;
}

OptionChoice* ChoiceMeaning::choiceOfLevel(const kOption* option, int level)
{
    // A negative level is refused because levelOf returns -1 for keywords without a trailing
    // number. Without this check, -1 would match such a choice.
    if (!option || level < 0)
        return nullptr;
    for (OptionChoice* choice : option->choices()) {
        // A choice whose keyword is an off or on keyword is never returned as a level.
        if (isOffKeyword(choice->keyword()) || isOnKeyword(choice->keyword()))
            continue;
        if (levelOf(choice->keyword()) == level)
            return choice;
    }
    return nullptr;
}

QList<int> ChoiceMeaning::levels(const kOption* option)
{
    QList<int> result;
    if (!option)
        return result;
    for (OptionChoice* choice : option->choices()) {
        if (isOffKeyword(choice->keyword()) || isOnKeyword(choice->keyword()))
            continue;
        const int level = levelOf(choice->keyword());
        // Duplicates are dropped and the result is sorted ascending. Choices {L3, Off, L1,
        // Toner_3} give [1, 3].
        if (level >= 0 && !result.contains(level))
            result.append(level);
    }
    std::sort(result.begin(), result.end());
    return result;
}
