/*
 * Turns a caption into the name a screen reader speaks for its control. of() takes the label's
 * text as it was before any mark, makes rich text plain and drops the trailing colon through
 * ofText(). link() joins one caption to its control. refresh() walks every label under a widget
 * and names each label's buddy again.
 */
#include "ui/SpokenName.h"

#include "ui/CaptionMark.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QWidget>

QString SpokenName::ofText(const QString& text)
{
    QString spoken = text.trimmed();
    // Every trailing colon goes, not just one. For example " Size : " trims to "Size :", loses the
    // colon to "Size ", and the last trim gives "Size".
    while (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken.trimmed();
}

QString SpokenName::of(const QLabel* caption)
{
    if (!caption)
        return QString();
    // The caption's own text, as it was before any mark; plain unless the
    // program wrote rich text itself.
    QString text = CaptionMark::plainText(caption);
    // Only labels that may render rich text are converted, so a plain caption that merely contains
    // markup-like characters is spoken as written.
    if (caption->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    return ofText(text.simplified());
}

void SpokenName::link(QLabel* caption, QWidget* control)
{
    if (!caption || !control)
        return;
    caption->setBuddy(control);
    const QString name = of(caption);
    // The name is set only when it differs, so repeated refreshes leave unchanged controls alone.
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void SpokenName::refresh(QWidget* root)
{
    if (!root)
        return;
    // findChildren searches recursively, so captions inside nested layouts and group widgets are
    // reached too.
    const auto captions = root->findChildren<QLabel*>();
    for (QLabel* caption : captions) {
        QWidget* control = caption->buddy();
        if (!control)
            continue;
        const QString name = of(caption);
        if (control->accessibleName() != name)
            control->setAccessibleName(name);
    }
}
