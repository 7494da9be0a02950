/*
 * Adds an error picture to QLabel captions and removes it while keeping the caption's own text
 * recoverable. mark() stores the own text, its format and the produced rich text as dynamic
 * properties on the label. holdsOurMark() checks whether the shown text is still that produced
 * text, and clear() and plainText() rely on this check. announce() and withdraw() keep the
 * accessible name and description in step with the mark.
 */
#include "ui/CaptionMark.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariant>

namespace {
// The label's own text and format while the mark is shown, and the rich text
// that was produced for it; if the tab replaces the text meanwhile, the new
// text counts as the label's own.
const char* const ownTextProperty = "solCaptionOwnText";
const char* const ownFormatProperty = "solCaptionOwnFormat";
const char* const markedTextProperty = "solCaptionMarkedText";
// Set while the mark gave an unnamed caption an accessible name of its own.
const char* const markNamedProperty = "solCaptionMarkNamed";

QString plainOf(const QString& text, Qt::TextFormat format)
{
    // AutoText counts as rich only when Qt's heuristic says so; a plain caption is returned
    // unchanged.
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// What screen readers get: the picture alone says nothing to them.
void announce(QLabel* label, const QString& own, Qt::TextFormat format)
{
    // Names the label only when it has no name or an earlier mark named it, so a name set
    // elsewhere is kept.
    if (label->accessibleName().isEmpty() || label->property(markNamedProperty).toBool()) {
        label->setAccessibleName(QCoreApplication::translate("CaptionMark", "%1 (error)")
                                     .arg(plainOf(own, format).trimmed()));
        label->setProperty(markNamedProperty, true);
    }
    // A description already present, such as one from setReason(), is left as it is.
    if (label->accessibleDescription().isEmpty())
        label->setAccessibleDescription(CaptionMark::errorText());
}

void withdraw(QLabel* label)
{
    if (label->property(markNamedProperty).toBool()) {
        label->setAccessibleName(QString());
        label->setProperty(markNamedProperty, QVariant());
    }
    label->setAccessibleDescription(QString());
}

bool holdsOurMark(const QLabel* label)
{
    const QVariant marked = label->property(markedTextProperty);
    // Any change to the text or format since mark() means the shown text no longer counts as our
    // mark.
    return marked.isValid() && label->textFormat() == Qt::RichText &&
           label->text() == marked.toString();
}
} // namespace

QString CaptionMark::errorText()
{
    return QCoreApplication::translate("CaptionMark", "Error");
}

void CaptionMark::setReason(QLabel* label, const QString& reason)
{
    if (!label || !isMarked(label))
        return;
    // Example: the reason "<b>Out   of paper</b>" becomes "Out of paper", giving "Error: Out of
    // paper"; a reason that is empty after simplifying gives just "Error".
    const QString plain = plainOf(reason, Qt::AutoText).simplified();
    label->setAccessibleDescription(
        plain.isEmpty() ? errorText()
                        : QCoreApplication::translate("CaptionMark", "Error: %1").arg(plain));
}

QString CaptionMark::markText()
{
    return QStringLiteral(" <img src=':/icons/error'> ");
}

QString CaptionMark::shortMarkText()
{
    return QStringLiteral("<img src=':/icons/error'> ");
}

void CaptionMark::mark(QLabel* label)
{
    if (!label)
        return;
    QString own;
    Qt::TextFormat format;
    // Re-marking a label that already carries our mark starts from its stored own text, so the
    // mark is appended only once.
    if (holdsOurMark(label)) {
        own = label->property(ownTextProperty).toString();
        format = Qt::TextFormat(label->property(ownFormatProperty).toInt());
    } else {
        own = label->text();
        format = label->textFormat();
    }

    // Rich text that the program wrote itself stays rich; anything else is
    // the literal caption and gets escaped.
    QString base;
    const bool ownIsRich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(own));
    if (ownIsRich) {
        base = own;
        base.remove(markText());
        base.remove(shortMarkText());
    } else {
        // Example: a PlainText caption "Size & Color" becomes "Size &amp; Color <img
        // src=':/icons/error'> ".
        base = own.toHtmlEscaped();
    }
    const QString marked = base + markText();

    label->setProperty(ownTextProperty, own);
    label->setProperty(ownFormatProperty, int(format));
    label->setProperty(markedTextProperty, marked);
    // The format is forced to RichText before the text is set, so the picture renders whatever the
    // own format was.
    label->setTextFormat(Qt::RichText);
    label->setText(marked);
    announce(label, own, format);
}

void CaptionMark::clear(QLabel* label)
{
    if (!label)
        return;
    if (holdsOurMark(label)) {
        const QString own = label->property(ownTextProperty).toString();
        const auto format = Qt::TextFormat(label->property(ownFormatProperty).toInt());
        label->setProperty(ownTextProperty, QVariant());
        label->setProperty(ownFormatProperty, QVariant());
        label->setProperty(markedTextProperty, QVariant());
        label->setTextFormat(format);
        label->setText(own);
        withdraw(label);
        return;
    }
    // The text did not come from mark(), so any mark is stripped from the text as it stands.
    label->setProperty(markedTextProperty, QVariant());
    QString text = label->text();
    if (text.contains(shortMarkText())) {
        // The full mark is removed first so its leading blank goes with it; the short form then
        // catches marks without that blank.
        text.remove(markText());
        text.remove(shortMarkText());
        label->setText(text);
    }
    withdraw(label);
}

bool CaptionMark::isMarked(const QLabel* label)
{
    // Searching for the short form also finds the full mark, which contains it.
    return label && label->text().contains(shortMarkText());
}

QString CaptionMark::plainText(const QLabel* label)
{
    if (!label)
        return QString();
    if (holdsOurMark(label))
        return label->property(ownTextProperty).toString();
    return label->text();
}
