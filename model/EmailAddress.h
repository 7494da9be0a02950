#pragma once

#include <QString>

// The address for the Job tab's e-mail notification, as the user types it.
// check() tells whether it can be stored and, if not, what is wrong; the
// tab words the verdict. The address must be ASCII, without blanks, with one
// "@" that neither starts nor ends it, a local part that neither starts nor
// ends with ".", no "..", and a domain with a "." that does not end the
// address.
class EmailAddress
{
public:
    enum class Verdict
    {
        Valid,
        Empty,       // "Enter a valid e-mail address."
        DoubleQuote, // holds '"': "Value cannot contain the double quote..."
        NoAt,        // no "@": the format message
        Spaces,      // "E-mail address cannot contain any spaces."
        NonAscii,    // "E-mail address should use only ASCII characters."
        Malformed    // any other fault of form: the format message
    };

    // Checked in this order: double quote, empty, no "@", blanks, non-ASCII,
    // form.
    static Verdict check(const QString& address);
};
