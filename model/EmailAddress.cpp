/*
 * Sorts an address into a Verdict. The double quote is tested first, then the check works on the
 * UTF-8 bytes, so any non-ASCII character appears as a byte of 128 or more.
 */
#include "model/EmailAddress.h"

#include <QByteArray>

#include <algorithm>

EmailAddress::Verdict EmailAddress::check(const QString& address)
{
    if (address.contains(QLatin1Char('"')))
        return Verdict::DoubleQuote;
    const QByteArray bytes = address.toUtf8();
    const int at = bytes.indexOf('@');
    const QByteArray local = at < 0 ? QByteArray() : bytes.left(at);
    const QByteArray domain = at < 0 ? QByteArray() : bytes.mid(at + 1);
    const bool nonAscii = std::any_of(bytes.cbegin(), bytes.cend(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 128; });
    if (bytes.isEmpty())
        return Verdict::Empty;
    if (at < 0)
        return Verdict::NoAt;
    if (bytes.contains(' '))
        return Verdict::Spaces;
    if (nonAscii)
        return Verdict::NonAscii;
    if (at == 0 || at == bytes.size() - 1 || bytes.indexOf('@', at + 1) >= 0 ||
        local.endsWith('.') || local.startsWith('.') || bytes.contains("..") ||
        !domain.contains('.') || bytes.endsWith('.'))
        return Verdict::Malformed;
    return Verdict::Valid;
}
